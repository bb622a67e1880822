// The module of ImageMagick's coders: the long tail of picture formats.
#include "CodecModules.h"
#include "platform/PluginModule.h"

HALVICAP_MODULE_ENTRY const kit::detail::MagickCodecApi* HalvicapKitMagick() {
    static constexpr kit::detail::MagickCodecApi api{
        &kit::detail::MagickCoderAvailable, &kit::detail::DecodeWithMagick, &kit::detail::EncodeWithMagick};
    return &api;
}
