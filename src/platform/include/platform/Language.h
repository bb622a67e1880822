// The interface language: the desktop's locale decides, a choice kept in the settings or the --lang option
// overrides it.
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace platform {

enum class Language { English, Chinese };

// The settings key of the language chosen in the help menu (a code), read at the next start.
inline constexpr char kLanguageSetting[] = "Settings/Language";

// The code the --lang option and the settings use: "en" or "zh_CN".
QString LanguageCode(Language language);
// The language of a code: "en..." is English and "zh..." Chinese; nothing for any other code.
std::optional<Language> LanguageFromCode(const QString& code);

// Reads an environment variable; empty when it is not set.
using EnvironmentReader = std::function<QString(const char* name)>;

// The language of the desktop: the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set; a Chinese
// locale (zh...) gives Chinese, every other (and none) English.
Language DesktopLanguage(const EnvironmentReader& environment);

// The --lang option wins, then the choice kept in the settings, then the desktop. An empty or unknown
// option or saved code counts as not given.
Language ChooseLanguage(const QString& option, const QString& saved, const EnvironmentReader& environment);

// The process's own environment.
QString ReadEnvironment(const char* name);

}  // namespace platform
