// The one interface every camera backend implements: a device that opens, reports its model, streams
// frames in one of a few pixel formats and takes sensor controls. Processing (colour, levels, flat field)
// is the library's, so every backend gets the same chain.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <opencv2/core.hpp>

#include "platform/DeviceNotifications.h"

namespace zorizided {

enum class PixelFormat { Mono8, Mono16, Rgb8, BayerRg8, BayerRg16 };

bool IsBayer(PixelFormat format);
bool Is16Bit(PixelFormat format);
const char* PixelFormatName(PixelFormat format);

// One frame from the sensor. 16-bit samples span 0..65535 (the sensor's bits are aligned to the top).
struct Frame {
    cv::Mat data;  // CV_8UC1, CV_16UC1 or CV_8UC3 (BGR)
    PixelFormat format = PixelFormat::Mono8;
    std::uint64_t sequence = 0;  // the device's frame number: a gap means frames lost on the way
    // No data: the frame numbered `sequence` arrived incomplete (packets missing on the network) and is lost.
    double timestampSec = 0;  // steady clock
};

struct Resolution {
    int width = 0;
    int height = 0;
};

// What a model can do and the ranges of its controls, as the records report them.
struct CameraModel {
    int code = -1;
    std::string name;
    std::string vendor;           // the maker, for a picture's metadata; empty when the device does not say
    std::string serial;           // empty when the device does not say
    std::uint16_t productId = 0;  // USB product id (vendor 0x0547)
    // Largest first; smaller ones bin the same field of view (GenICam cameras: centred regions of it).
    std::vector<Resolution> resolutions;
    bool binsResolutions = true;  // the smaller resolutions bin the sensor rather than crop or scale it
    bool colour = false;
    bool wide16 = false;  // 16-bit data available
    int gainMode = 1;     // 1 analog gain, 2 gain value
    int analogGainMin = 1, analogGainMax = 8, analogGainDefault = 1;
    bool analogGainInDb = false;                                          // analog gain counts 0.3 dB steps
    int gainValueMin = 100, gainValueMax = 1600, gainValueDefault = 100;  // percent
    float rowTimeUs = 30;  // at normal speed and full resolution
    int exposureMaxRows = 65535;
    bool fixedExposureRange = false;
    int exposureMin = 1, exposureMax = 10000;
    bool longExposure = false;
    bool frameSpeed = true;
    bool captureModes = false;
    bool resLock = true;
    bool blackLevel = true;
};

// A network camera's stream packets since the device was opened: those asked for again and received, and
// those that never came (their frames arrive incomplete and count as lost frames).
struct PacketCounts {
    std::uint64_t resent = 0;
    std::uint64_t missing = 0;
};

using FrameSink = std::function<void(Frame&&)>;
// Called once when the device stops delivering on its own (pulled out, failed).
using LostSink = std::function<void()>;

// Sensor controls of a device.
struct SensorSettings {
    double exposureMs = 20;
    double gain = 1.0;  // linear factor
    bool highSpeed = false;
    bool wide16 = false;

    bool operator==(const SensorSettings&) const = default;
};

class Device {
public:
    virtual ~Device() = default;
    virtual const CameraModel& Model() const = 0;
    virtual const std::string& DevicePath() const = 0;
    // Starts delivering frames of resolution `index` to `sink` on the device's own thread.
    virtual bool StartStream(int resolutionIndex, const SensorSettings& settings, FrameSink sink,
                             LostSink lost) = 0;
    // Returns when no sink call runs any more.
    virtual void StopStream() = 0;
    // Takes effect with the next frame; restartExposure abandons the exposure in progress.
    virtual void Apply(const SensorSettings& settings, bool restartExposure) = 0;
    virtual double RowTimeUs(int resolutionIndex, bool highSpeed) const = 0;
    // True once the device was pulled out, even before its stream noticed.
    virtual bool Gone() const = 0;
    // Whether its stream comes in packets that can go missing (a network camera), and their counts; any
    // thread.
    virtual bool CountsPackets(PacketCounts*) const { return false; }
};

struct DeviceEntry {
    std::string devicePath;  // contains VID_vvvv&PID_pppp
    std::string name;
    int modelCode = -1;
};

// A family of devices (simulated, V4L2, Aravis).
class Backend {
public:
    virtual ~Backend() = default;
    virtual std::vector<DeviceEntry> Enumerate() = 0;
    virtual std::unique_ptr<Device> Open(const std::string& devicePath) = 0;
    // For a device whose return nothing announces (a network camera): a check, callable on any thread, of
    // whether it answers again. Empty for devices the system announces when they come back.
    virtual std::function<bool()> ReturnProbe(const std::string&) { return {}; }
};

// The device-interface class the library's cameras are announced under (QVCGetCameraGUID's bytes).
platform::DeviceClassId CameraDeviceClass();
// Tells the registered windows that a device of the camera class arrived or went away.
void AnnounceDevice(const std::string& devicePath, bool arrived);

}  // namespace zorizided
