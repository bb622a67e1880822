/*
 * Checks that a shared library is loaded on request and its function table handed out, and that a
 * failed load gives null with an error naming the file and the cause, the same on a repeated
 * request.
 */
#include <gtest/gtest.h>

#include <string>

#include "modules/SampleModule.h"
#include "platform/PluginModule.h"

namespace {

TEST(PluginModule, LoadsTheModuleBesideTheProgramAndCallsIntoIt) {
    platform::PluginModule<SampleModuleApi> module("libhalvicap_sample_module.so", "HalvicapSampleModule");
    std::string error;
    const SampleModuleApi* api = module.Get(&error);
    ASSERT_NE(api, nullptr) << error;
    EXPECT_EQ(api->twice(21), 42);
    // A second Get returns the same table.
    EXPECT_EQ(module.Get(&error), api);
}

TEST(PluginModule, FailuresNameTheModuleAndTheReason) {
    struct Case {
        const char* name;
        const char* file;
        const char* entry;
        std::string reason;  // expected within the error
    };
    // The cases fail at different stages: the first file cannot be opened, while the second loads
    // but has no such entry point. The first reason is the dynamic loader's own wording, passed on
    // within the error.
    const Case cases[] = {
        {"MissingFile", "libhalvicap_no_such_module.so", "HalvicapSampleModule",
         "cannot open shared object file"},
        {"MissingEntry", "libhalvicap_sample_module.so", "HalvicapNoSuchEntry",
         "lacks its entry point: HalvicapNoSuchEntry"},
    };
    for (const Case& c : cases) {
        platform::PluginModule<SampleModuleApi> module(c.file, c.entry);
        std::string error;
        EXPECT_EQ(module.Get(&error), nullptr) << c.name;
        EXPECT_NE(error.find(c.file), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
        // Asked again, it says the same without trying anew.
        std::string again;
        // A separate string is used so that text left from the first call cannot pass for a
        // repeated error.
        EXPECT_EQ(module.Get(&again), nullptr) << c.name;
        EXPECT_EQ(again, error) << c.name;
    }
}

}  // namespace
