#include "platform/ProfileFile.h"

#include <QCoreApplication>
#include <QFile>

#include "platform/IniFile.h"

namespace platform {
namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("platform", text);
}

// Windows compares profile names without regard to case in every script, not only in ASCII.
bool UnicodeCaseInsensitiveEquals(std::string_view a, std::string_view b) {
    return QString::fromUtf8(a.data(), qsizetype(a.size()))
               .compare(QString::fromUtf8(b.data(), qsizetype(b.size())), Qt::CaseInsensitive) == 0;
}

// A name as the file holds it; Qt trims blanks of every script.
std::string Name(const QString& text) {
    return text.trimmed().toStdString();
}

std::filesystem::path NativePath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// The Windows reader's rule: blanks around the value dropped, then the first line only and at most 259
// characters, never half of a surrogate pair.
QString ProfileValue(const std::string& stored) {
    QString value =
        QString::fromStdString(IniFile::Unescape(QString::fromStdString(stored).trimmed().toStdString()));
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'\n' || value[i] == u'\r') {
            value.truncate(i);
            break;
        }
    }
    if (value.size() > kProfileValueMaxLength) {
        const bool splitsPair = value[kProfileValueMaxLength - 1].isHighSurrogate();
        value.truncate(kProfileValueMaxLength - (splitsPair ? 1 : 0));
    }
    return value;
}

}  // namespace

QString GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                const QString& path) {
    IniFile file(&UnicodeCaseInsensitiveEquals);
    if (!IniFile::IsValidSection(Name(section)) || !IniFile::IsValidKey(Name(key)) ||
        !file.Load(NativePath(path))) {
        return defaultValue;
    }
    const std::optional<std::string> stored = file.Stored(Name(section), Name(key));
    return stored ? ProfileValue(*stored) : defaultValue;
}

bool WritePrivateProfileString(const QString& section, const std::optional<QString>& key,
                               const std::optional<QString>& value, const QString& path, QString* error) {
    const auto fail = [&](const QString& text) {
        if (error != nullptr) {
            *error = text;
        }
        return false;
    };
    if (!IniFile::IsValidSection(Name(section))) {
        return fail(Tr("The section name \"%1\" cannot be stored.").arg(section));
    }
    if (key && !IniFile::IsValidKey(Name(*key))) {
        return fail(Tr("The key name \"%1\" cannot be stored.").arg(*key));
    }
    IniFile file(&UnicodeCaseInsensitiveEquals);
    std::string reason;
    if (!file.Load(NativePath(path), &reason)) {
        return fail(QString::fromStdString(reason));  // never replace a file we could not read
    }
    bool changed = false;
    if (!key) {
        changed = file.RemoveSection(Name(section));
    } else if (!value) {
        changed = file.RemoveKey(Name(section), Name(*key));
    } else {
        changed = file.Set(Name(section), Name(*key), value->toStdString());
    }
    return !changed || file.Save(NativePath(path), &reason) || fail(QString::fromStdString(reason));
}

}  // namespace platform
