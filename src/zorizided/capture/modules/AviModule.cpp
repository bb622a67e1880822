// The module of the AVI recorder over FFmpeg.
#include "AviRecorder.h"
#include "platform/PluginModule.h"

namespace {

// Returned as a bare pointer from new, so the caller has to delete it.
zorizided::VideoEncoder* NewAviRecorder() {
    return new zorizided::AviRecorder();
}

}  // namespace

HALVICAP_MODULE_ENTRY const zorizided::VideoEncoderApi* HalvicapCaptureAvi() {
    // Static, so the returned pointer outlives the call.
    static constexpr zorizided::VideoEncoderApi api{&NewAviRecorder, &zorizided::AviRecorder::HasEncoder,
                                                    &zorizided::AviRecorder::Available};
    return &api;
}
