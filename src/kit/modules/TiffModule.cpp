// The module of the kit's own libtiff readers and its TIFF writer.
#include "CodecModules.h"
#include "platform/PluginModule.h"

HALVICAP_MODULE_ENTRY const kit::detail::TiffCodecApi* HalvicapKitTiff() {
    static constexpr kit::detail::TiffCodecApi api{&kit::detail::DecodeTiffFromFile,
                                                   &kit::detail::DecodeWithLibTiff, &kit::ReadTiffLayout,
                                                   &kit::WriteDeepTiff, &kit::ReadTiffTags};
    return &api;
}
