// Pixel formats and the table of backends.
#include "Device.h"

#include <cstdio>

#include "backends/aravis/AravisPlugin.h"
#include "backends/sim/SimBackend.h"
#include "backends/v4l2/V4l2Backend.h"

namespace zorizided {
namespace {

// "none" runs the program without any camera.
class NoBackend : public Backend {
public:
    std::vector<DeviceEntry> Enumerate() override { return {}; }
    std::unique_ptr<Device> Open(const std::string&) override { return nullptr; }
};

// The real cameras of several backends as one list; each backend opens only the paths it made.
class CombinedBackend : public Backend {
public:
    explicit CombinedBackend(std::vector<std::unique_ptr<Backend>> parts) : parts(std::move(parts)) {}

    std::vector<DeviceEntry> Enumerate() override {
        std::vector<DeviceEntry> all;
        for (const auto& part : parts) {
            std::vector<DeviceEntry> entries = part->Enumerate();
            all.insert(all.end(), entries.begin(), entries.end());
        }
        return all;
    }
    std::unique_ptr<Device> Open(const std::string& devicePath) override {
        for (const auto& part : parts) {
            if (std::unique_ptr<Device> device = part->Open(devicePath)) {
                return device;
            }
        }
        return nullptr;
    }

private:
    std::vector<std::unique_ptr<Backend>> parts;
};

// UVC and GenICam cameras; a backend whose library is missing is reported and left out.
std::unique_ptr<Backend> MakeRealCameras() {
    std::vector<std::unique_ptr<Backend>> parts;
    parts.push_back(std::make_unique<V4l2Backend>(SystemV4l2Io()));
    std::string error;
    if (std::unique_ptr<Backend> aravis = LoadAravisBackend(false, &error)) {
        parts.push_back(std::move(aravis));
    } else {
        std::fprintf(stderr, "%s\n", error.c_str());
    }
    return std::make_unique<CombinedBackend>(std::move(parts));
}

}  // namespace

platform::DeviceClassId CameraDeviceClass() {
    return {0x8c, 0x2a, 0x0e, 0x6b, 0x3d, 0x5f, 0x51, 0x4e, 0x9a, 0x47, 0x05, 0x47, 0x2c, 0x61, 0xd0, 0x3e};
}

void AnnounceDevice(const std::string& devicePath, bool arrived) {
    platform::DeviceBroadcast broadcast;
    broadcast.classId = CameraDeviceClass();
    broadcast.name = devicePath;
    platform::BroadcastDeviceChange(arrived ? platform::kDeviceArrival : platform::kDeviceRemoveComplete,
                                    broadcast);
}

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

std::unique_ptr<Backend> MakeBackend(const std::string& name, std::string* error) {
    if (name == "sim") {
        return std::make_unique<SimBackend>();
    }
    if (name == "none") {
        return std::make_unique<NoBackend>();
    }
    if (name == "auto") {
        return MakeRealCameras();
    }
    if (name == "v4l2") {
        return std::make_unique<V4l2Backend>(SystemV4l2Io());
    }
    if (name == "aravis" || name == "aravis:fake") {
        return LoadAravisBackend(name == "aravis:fake", error);
    }
    *error = "unknown camera backend: " + name;
    return nullptr;
}

}  // namespace zorizided
