// The module of OpenCV's picture codecs (BMP, JPEG, PNG, TIFF, JPEG 2000, PNM, Sun raster).
#include "CodecModules.h"
#include "platform/PluginModule.h"

HALVICAP_MODULE_ENTRY const kit::detail::OpenCvCodecApi* HalvicapKitOpenCv() {
    static constexpr kit::detail::OpenCvCodecApi api{&kit::detail::DecodeWithOpenCv,
                                                     &kit::detail::EncodeWithOpenCv};
    return &api;
}
