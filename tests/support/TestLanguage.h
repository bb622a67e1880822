// The language a test program that compares the interface's texts runs in (see TestLanguage.cpp).
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include "platform/Language.h"

platform::Language SuiteLanguage();

// A text the test expects, as the interface shows it in the suite's language.
QString InSuiteLanguage(const char* english, const char* chinese);

// For a test whose expectations are the Chinese texts of the interface: it says so and is skipped in a run
// of the suite in another language.
#define REQUIRE_CHINESE_INTERFACE()                                        \
    do {                                                                   \
        if (SuiteLanguage() != platform::Language::Chinese)                \
            GTEST_SKIP() << "compares the Chinese texts of the interface"; \
    } while (false)
