// Pixel formats and the announcements of camera devices.
#include "Device.h"

namespace zorizided {

platform::DeviceClassId CameraDeviceClass() {
    return {0x8c, 0x2a, 0x0e, 0x6b, 0x3d, 0x5f, 0x51, 0x4e, 0x9a, 0x47, 0x05, 0x47, 0x2c, 0x61, 0xd0, 0x3e};
}

// The path travels as the broadcast's name, and the flag selects between the arrival and the
// removal-complete event.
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

// Tells the sample width only; whether the samples form a colour mosaic is IsBayer's question, and
// BayerRg16 answers true to both.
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
    // Reached only by a value outside the enumeration. Leaving out a default case lets compilers
    // warn when a new format has no name here.
    return "";
}

}  // namespace zorizided
