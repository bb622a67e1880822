/*
 * Hands its caller a pointer to a static table, which outlives the call, with one function that
 * doubles its argument.
 */
#include "SampleModule.h"

#include "platform/PluginModule.h"

namespace {

int Twice(int value) {
    return 2 * value;
}

}  // namespace

HALVICAP_MODULE_ENTRY const SampleModuleApi* HalvicapSampleModule() {
    static constexpr SampleModuleApi api{&Twice};
    return &api;
}
