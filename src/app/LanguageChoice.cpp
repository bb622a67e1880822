/*
 * Offers the one of two languages not now shown and stores a choice without touching the running
 * interface. The menu text and the offer both derive from the current language, while KeepLanguage
 * writes through a settings object opened for that call alone.
 */
#include "app/LanguageChoice.h"

#include <QCoreApplication>

#include "res/StringIds.h"
#include "res/Strings.h"
#include "res/Translations.h"

namespace app {

// Both names come from string resources, so editing either string moves the settings file and
// leaves earlier settings behind.
std::unique_ptr<platform::Settings> OpenProgramSettings(int recentFiles) {
    // Folder and file names in lower case, as Linux programs name theirs (Qt's INI settings are
    // <config>/<organisation>/<application>.ini).
    return std::make_unique<platform::Settings>(res::LoadString(res::kStrCompanyName).toLower(),
                                                res::LoadString(res::kStrAppTitle).toLower(), recentFiles);
}

platform::Language OfferedLanguage() {
    return res::CurrentLanguage() == platform::Language::Chinese ? platform::Language::English
                                                                 : platform::Language::Chinese;
}

QString LanguageMenuText() {
    const QString name = OfferedLanguage() == platform::Language::Chinese
                             ? QCoreApplication::translate("app", "Chinese")
                             : QCoreApplication::translate("app", "English");
    return QCoreApplication::translate("app", "%1 (next start)").arg(name);
}

bool KeepLanguage(platform::Language language) {
    const std::unique_ptr<platform::Settings> settings = OpenProgramSettings();
    settings->SetValue(QString::fromLatin1(platform::kLanguageSetting), platform::LanguageCode(language));
    // Asked after SetValue, so that the answer can reflect this write and not just the opening.
    return settings->IsHealthy();
}

}  // namespace app
