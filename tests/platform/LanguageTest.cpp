// The interface language chosen from the option, the kept choice and the desktop's locale variables.
#include <gtest/gtest.h>

#include <QMap>

#include "platform/Language.h"

namespace {

using platform::Language;

// The map is captured by value, so the reader stays valid after the call that made it. An unset
// name yields a null string.
platform::EnvironmentReader Environment(QMap<QString, QString> variables) {
    return [variables](const char* name) { return variables.value(QString::fromLatin1(name)); };
}

// Precedence is tested by giving two variables that disagree: LANGUAGE wins over LC_ALL, and both
// LC_ALL and LC_MESSAGES win over LANG.
TEST(LanguageTest, DesktopLanguageTakesTheFirstVariableSet) {
    struct Case {
        const char* what;
        QMap<QString, QString> variables;
        Language expected;
    };
    // The region does not matter, so zh_CN and zh_TW both give Chinese, while a language that is
    // not offered, such as de_DE, gives English. LANGUAGE may hold a list split by colons:
    // "zh_CN:en_US" gives Chinese from its first entry. A variable set to nothing is passed over,
    // so LANG decides in the last case.
    const Case cases[] = {
        {"nothing set", {}, Language::English},
        {"LANG Chinese", {{"LANG", "zh_CN.UTF-8"}}, Language::Chinese},
        {"LANG Taiwanese Chinese", {{"LANG", "zh_TW.UTF-8"}}, Language::Chinese},
        {"LANG English", {{"LANG", "en_US.UTF-8"}}, Language::English},
        {"C locale", {{"LANG", "C.UTF-8"}}, Language::English},
        {"another language", {{"LANG", "de_DE.UTF-8"}}, Language::English},
        {"LC_ALL over LANG", {{"LC_ALL", "en_GB.UTF-8"}, {"LANG", "zh_CN.UTF-8"}}, Language::English},
        {"LC_MESSAGES over LANG",
         {{"LC_MESSAGES", "zh_CN.UTF-8"}, {"LANG", "en_US.UTF-8"}},
         Language::Chinese},
        {"LANGUAGE over all", {{"LANGUAGE", "en"}, {"LC_ALL", "zh_CN.UTF-8"}}, Language::English},
        {"LANGUAGE list, first wins", {{"LANGUAGE", "zh_CN:en_US"}}, Language::Chinese},
        {"empty variable is not set", {{"LANGUAGE", ""}, {"LANG", "zh_CN.UTF-8"}}, Language::Chinese},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::DesktopLanguage(Environment(c.variables)), c.expected) << c.what;
}

TEST(LanguageTest, OptionBeatsKeptChoiceBeatsDesktop) {
    const auto chinese = Environment({{"LANG", "zh_CN.UTF-8"}});
    const auto english = Environment({{"LANG", "en_US.UTF-8"}});
    // The winner here disagrees with both lower sources, so English can come from nowhere but the
    // option.
    EXPECT_EQ(platform::ChooseLanguage("en", "zh_CN", chinese), Language::English);
    EXPECT_EQ(platform::ChooseLanguage("zh_CN", "en", english), Language::Chinese);
    // A null option hands the choice to the kept code, which wins over the English desktop.
    EXPECT_EQ(platform::ChooseLanguage({}, "zh_CN", english), Language::Chinese);
    EXPECT_EQ(platform::ChooseLanguage({}, "en", chinese), Language::English);
    EXPECT_EQ(platform::ChooseLanguage({}, {}, chinese), Language::Chinese);
    // A code nobody knows is as good as none.
    EXPECT_EQ(platform::ChooseLanguage("fr", "xx", chinese), Language::Chinese);
}

TEST(LanguageTest, CodesRoundTrip) {
    for (Language language : {Language::English, Language::Chinese})
        EXPECT_EQ(platform::LanguageFromCode(platform::LanguageCode(language)), language);
    // The bare "zh" is read as Chinese, just as "zh_CN" is in the test above.
    EXPECT_EQ(platform::LanguageFromCode("zh"), Language::Chinese);
    // An empty code yields no language rather than a default, so a caller can tell that no choice
    // was made.
    EXPECT_FALSE(platform::LanguageFromCode("").has_value());
}

}  // namespace
