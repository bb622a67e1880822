/*
 * Settles on Chinese or English from the option, then the saved code, then the desktop's
 * environment. A code that is empty or matches neither language passes the choice on to the next
 * source, and English is the last resort.
 */
#include "platform/Language.h"

#include <QtGlobal>

namespace platform {

QString LanguageCode(Language language) {
    return language == Language::Chinese ? QStringLiteral("zh_CN") : QStringLiteral("en");
}

std::optional<Language> LanguageFromCode(const QString& code) {
    // Only the prefix counts, in either case: "zh_TW" and "ZH" both give Chinese.
    if (code.startsWith(QLatin1String("zh"), Qt::CaseInsensitive))
        return Language::Chinese;
    if (code.startsWith(QLatin1String("en"), Qt::CaseInsensitive))
        return Language::English;
    return std::nullopt;
}

Language DesktopLanguage(const EnvironmentReader& environment) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = environment(name);
        if (value.isEmpty())
            continue;
        // LANGUAGE may list several ("zh_CN:en"); the first is the one preferred.
        const QString first = value.section(u':', 0, 0);
        // The first variable that is not empty decides alone: LC_ALL "de_DE" gives English even if
        // LANG is "zh_CN".
        return first.startsWith(QLatin1String("zh"), Qt::CaseInsensitive) ? Language::Chinese
                                                                          : Language::English;
    }
    return Language::English;
}

Language ChooseLanguage(const QString& option, const QString& saved, const EnvironmentReader& environment) {
    if (const auto chosen = LanguageFromCode(option))
        return *chosen;
    if (const auto kept = LanguageFromCode(saved))
        return *kept;
    return DesktopLanguage(environment);
}

QString ReadEnvironment(const char* name) {
    return qEnvironmentVariable(name);
}

}  // namespace platform
