// The module of LibRaw: camera raw files.
#include "CodecModules.h"
#include "platform/PluginModule.h"

HALVICAP_MODULE_ENTRY const kit::detail::RawCodecApi* HalvicapKitRaw() {
    static constexpr kit::detail::RawCodecApi api{&kit::detail::DecodeWithLibRaw};
    return &api;
}
