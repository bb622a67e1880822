// The capture engine's side of its encoder modules: each call loads its module on first use and forwards.
#include "EncoderModules.h"

#include "platform/PluginModule.h"

namespace zorizided {
namespace {

const StillCodecsApi* StillCodecs(std::string* error) {
    static platform::PluginModule<StillCodecsApi> module("libhalvicap_capture_stills.so",
                                                         "HalvicapCaptureStills");
    return module.Get(error);
}

const VideoEncoderApi* VideoModule(std::string* error) {
    static platform::PluginModule<VideoEncoderApi> module("libhalvicap_capture_avi.so", "HalvicapCaptureAvi");
    return module.Get(error);
}

}  // namespace

bool WriteJpeg(platform::AtomicFile& file, const cv::Mat& picture) {
    const StillCodecsApi* api = StillCodecs(nullptr);
    return api != nullptr && api->writeJpeg(file, picture);
}

bool WriteTiff(platform::AtomicFile& file, const cv::Mat& picture) {
    const StillCodecsApi* api = StillCodecs(nullptr);
    return api != nullptr && api->writeTiff(file, picture);
}

cv::Mat DecodeJpeg(const std::uint8_t* bytes, std::size_t size) {
    const StillCodecsApi* api = StillCodecs(nullptr);
    return api != nullptr ? api->decodeJpeg(bytes, size) : cv::Mat();
}

std::string StillCodecsProblem() {
    std::string error;
    StillCodecs(&error);
    return error;
}

std::unique_ptr<VideoEncoder> NewVideoEncoder(std::string* error) {
    const VideoEncoderApi* api = VideoModule(error);
    return api != nullptr ? std::unique_ptr<VideoEncoder>(api->create()) : nullptr;
}

bool HasVideoEncoder(uint32_t fourcc, std::string* why) {
    const VideoEncoderApi* api = VideoModule(why);
    return api != nullptr && api->hasEncoder(fourcc);
}

std::vector<Compressor> VideoEncoders() {
    const VideoEncoderApi* api = VideoModule(nullptr);
    return api != nullptr ? api->available() : std::vector<Compressor>();
}

}  // namespace zorizided
