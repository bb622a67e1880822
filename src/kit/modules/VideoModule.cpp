// The module of FFmpeg's container reader: what the thumbnail list learns of a video.
#include "CodecModules.h"
#include "platform/PluginModule.h"

HALVICAP_MODULE_ENTRY const kit::detail::VideoReaderApi* HalvicapKitVideo() {
    static constexpr kit::detail::VideoReaderApi api{&kit::ReadVideoInfo};
    return &api;
}
