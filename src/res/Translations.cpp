#include "res/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace res {
namespace {

platform::Language installed = platform::Language::English;

// One translator for our texts and one for Qt's own (the standard buttons of a message box).
QTranslator& OwnTranslator() {
    static QTranslator translator;
    return translator;
}
QTranslator& QtTranslator() {
    static QTranslator translator;
    return translator;
}

}  // namespace

bool InstallLanguage(platform::Language language) {
    QCoreApplication::removeTranslator(&OwnTranslator());
    QCoreApplication::removeTranslator(&QtTranslator());
    installed = language;
    if (language == platform::Language::English)
        return true;
    const QString code = platform::LanguageCode(language);
    // Qt's catalogue is optional: without it the standard buttons stay English.
    if (QtTranslator().load(QStringLiteral("qtbase_") + code,
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&QtTranslator());
    if (!OwnTranslator().load(QStringLiteral(":/i18n/halvicap_") + code + QStringLiteral(".qm")))
        return false;
    QCoreApplication::installTranslator(&OwnTranslator());
    return true;
}

platform::Language CurrentLanguage() {
    return installed;
}

}  // namespace res
