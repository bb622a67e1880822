// The interface language of a test program that compares the interface's texts: HALVICAP_TEST_LANG names
// it ("en" or "zh_CN"), Chinese when unset, so that a suite's expectations do not follow the machine's
// locale. Each test starts in it again: a test that runs the program's start-up installs the language
// start-up picks.
#include <gtest/gtest.h>

#include "TestLanguage.h"
#include "platform/Language.h"
#include "res/Translations.h"

platform::Language SuiteLanguage() {
    const QString code = qEnvironmentVariable("HALVICAP_TEST_LANG", QStringLiteral("zh_CN"));
    return platform::LanguageFromCode(code).value_or(platform::Language::Chinese);
}

QString InSuiteLanguage(const char* english, const char* chinese) {
    return QString::fromUtf8(SuiteLanguage() == platform::Language::Chinese ? chinese : english);
}

namespace {

class PinLanguage : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { res::InstallLanguage(SuiteLanguage()); }
};

class RegisterPin : public ::testing::Environment {
public:
    void SetUp() override {
        res::InstallLanguage(SuiteLanguage());
        ::testing::UnitTest::GetInstance()->listeners().Append(new PinLanguage);
    }
};

[[maybe_unused]] const ::testing::Environment* const kRegistered =
    ::testing::AddGlobalTestEnvironment(new RegisterPin);

}  // namespace
