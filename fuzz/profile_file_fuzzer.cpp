// Profile-string files (picture notes, the program's own INI files): the first line of the input names the
// section and key (separated by a tab), the rest is the file. A value written into any file reads back.
#include <QString>

#include "FuzzInput.h"
#include "platform/ProfileFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const size_t lineEnd = std::min(text.find('\n'), text.size());
    const std::string_view names = text.substr(0, lineEnd);
    const size_t tab = std::min(names.find('\t'), names.size());
    const QString section = QString::fromUtf8(names.substr(0, tab));
    const QString key = QString::fromUtf8(names.substr(std::min(tab + 1, names.size())));
    const std::string_view file = text.substr(std::min(lineEnd + 1, text.size()));
    const QString path = QString::fromStdString(fuzz::WriteScratchFile(
        "profile.ini", {reinterpret_cast<const std::uint8_t*>(file.data()), file.size()}));

    platform::GetPrivateProfileString(section, key, QStringLiteral("default"), path);
    const QString value = QStringLiteral("written value");
    if (platform::WritePrivateProfileString(section, key, value, path) &&
        platform::GetPrivateProfileString(section, key, QString(), path) != value) {
        std::abort();  // what was written is lost
    }
    return 0;
}
