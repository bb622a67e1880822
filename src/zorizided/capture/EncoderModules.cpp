// The capture engine's side of its encoder modules: each call loads its module on first use and forwards.
#include "EncoderModules.h"

#include <sys/resource.h>

#include <mutex>
#include <thread>

#include "platform/PluginModule.h"

namespace zorizided {
namespace {

struct Modules {
    platform::PluginModule<StillCodecsApi> stills{"libhalvicap_capture_stills.so", "HalvicapCaptureStills"};
    platform::PluginModule<VideoEncoderApi> video{"libhalvicap_capture_avi.so", "HalvicapCaptureAvi"};
};

// The function-local static is built once, on the first call, even when several threads arrive
// together. Both modules then share the lifetime of the program.
Modules& TheModules() {
    static Modules modules;
    return modules;
}

const StillCodecsApi* StillCodecs(std::string* error) {
    return TheModules().stills.Get(error);
}

const VideoEncoderApi* VideoModule(std::string* error) {
    return TheModules().video.Get(error);
}

}  // namespace

// Returns without waiting for the loads. Further calls do nothing, since the once_flag lets the
// thread start a single time.
void PreloadEncoderModules() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Made before the loader, so that they outlive it when the program ends during a load.
        Modules& modules = TheModules();
        // A static jthread is joined by its destructor, so a program that ends during a load waits
        // for the loader to finish.
        static std::jthread loader([&modules] {
            ::setpriority(PRIO_PROCESS, 0, 10);  // this thread only: the preview goes first
            // The null error pointer means a failed load goes unreported here; StillCodecsProblem
            // and NewVideoEncoder ask again with a string.
            modules.stills.Get(nullptr);
            modules.video.Get(nullptr);
        });
    });
}

// False covers both a module that did not load and a failed write. The load error is dropped here,
// so a caller that needs its text asks StillCodecsProblem.
bool WriteJpeg(platform::AtomicFile& file, const StillPicture& picture) {
    const StillCodecsApi* api = StillCodecs(nullptr);
    return api != nullptr && api->writeJpeg(file, picture);
}

bool WriteTiff(platform::AtomicFile& file, const StillPicture& picture) {
    const StillCodecsApi* api = StillCodecs(nullptr);
    return api != nullptr && api->writeTiff(file, picture);
}

bool WriteOmeTiff(platform::AtomicFile& file, const StillPicture& picture) {
    const StillCodecsApi* api = StillCodecs(nullptr);
    return api != nullptr && api->writeOmeTiff(file, picture);
}

// Shares newStack with NewOmeStack; the flag false selects this variant and true the OME one. Null
// means the codecs are not available.
StackWriter* NewImageJStack() {
    const StillCodecsApi* api = StillCodecs(nullptr);
    return api != nullptr ? api->newStack(false) : nullptr;
}

StackWriter* NewOmeStack() {
    const StillCodecsApi* api = StillCodecs(nullptr);
    return api != nullptr ? api->newStack(true) : nullptr;
}

// Gives an empty Mat when the module is not available, so check empty() before using the pixels.
cv::Mat DecodeJpeg(const std::uint8_t* bytes, std::size_t size) {
    const StillCodecsApi* api = StillCodecs(nullptr);
    return api != nullptr ? api->decodeJpeg(bytes, size) : cv::Mat();
}

std::string StillCodecsProblem() {
    std::string error;
    StillCodecs(&error);
    return error;
}

// Two different problems end up in one text: first the module's own load error, then a libtiff
// that lacks the compression. An empty result means the compression can be used.
std::string TiffCompressionProblem(kit::TiffCompression compression) {
    std::string error;
    const StillCodecsApi* api = StillCodecs(&error);
    if (api == nullptr) {
        return error;
    }
    return api->tiffCompressionAvailable(compression)
               ? std::string()
               : std::string("this system's libtiff cannot write ") + kit::TiffCompressionName(compression) +
                     " compression";
}

// The module hands out a raw pointer, which is wrapped at once so that the caller owns the
// encoder.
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
