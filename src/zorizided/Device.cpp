// Pixel formats and the table of backends.
#include "Device.h"

#include "backends/sim/SimBackend.h"

namespace zorizided {
namespace {

// "none" runs the program without any camera.
class NoBackend : public Backend {
public:
    std::vector<DeviceEntry> Enumerate() override { return {}; }
    std::unique_ptr<Device> Open(const std::string&) override { return nullptr; }
    void WatchArrivals(std::function<void(const std::string&)>) override {}
};

}  // namespace

bool IsBayer(PixelFormat format) {
    return format == PixelFormat::BayerRg8 || format == PixelFormat::BayerRg16;
}

bool Is16Bit(PixelFormat format) {
    return format == PixelFormat::Mono16 || format == PixelFormat::BayerRg16;
}

const char* PixelFormatName(PixelFormat format) {
    switch (format) {
        case PixelFormat::Mono8:
            return "Mono8";
        case PixelFormat::Mono16:
            return "Mono16";
        case PixelFormat::Rgb8:
            return "RGB8";
        case PixelFormat::BayerRg8:
            return "BayerRG8";
        case PixelFormat::BayerRg16:
            return "BayerRG16";
    }
    return "";
}

// The backends by name. V4L2 and Aravis join this table with their own files.
std::unique_ptr<Backend> MakeBackend(const std::string& name) {
    if (name == "sim") {
        return std::make_unique<SimBackend>();
    }
    if (name == "none") {
        return std::make_unique<NoBackend>();
    }
    return nullptr;
}

}  // namespace zorizided
