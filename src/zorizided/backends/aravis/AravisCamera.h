// One GenICam camera through Aravis: exposure, gain, black level, frame rate and pixel format set by their
// standard feature names, the whole sensor or a centred region of a common size, and a stream with a pool of
// buffers read on a thread of its own. The library's
// automatic exposure drives ExposureTime, so the camera's own ExposureAuto is switched off.
#pragma once

#include <arv.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include "Device.h"

namespace zorizided {

class AravisCamera : public Device {
public:
    // Opens `deviceId`; nullptr with the reason in `error` when it cannot be opened.
    static std::unique_ptr<AravisCamera> Open(const std::string& deviceId, const std::string& devicePath,
                                              std::string* error);
    ~AravisCamera() override;

    const CameraModel& Model() const override { return model; }
    const std::string& DevicePath() const override { return devicePath; }
    bool StartStream(int resolutionIndex, const SensorSettings& settings, FrameSink sink,
                     LostSink lost) override;
    void StopStream() override;
    void Apply(const SensorSettings& settings, bool restartExposure) override;
    double RowTimeUs(int resolutionIndex, bool highSpeed) const override;
    bool Gone() const override { return controlLost; }
    bool CountsPackets(PacketCounts* counts) const override;

    // Every open camera hears "control-lost", as Aravis reports a camera pulled out (tests of that path).
    static void LoseControlOfAll();

private:
    AravisCamera(ArvCamera* camera, std::string devicePath);
    static void OnControlLost(ArvDevice* device, gpointer self);
    // The pixel format for 8 or 16-bit data; false when the camera offers none the library reads.
    bool ChooseFormat(bool wide16, std::string* genicamName, PixelFormat* format) const;
    void ApplyLocked(const SensorSettings& settings);
    void Run(FrameSink sink, LostSink lost);
    // Callers hold streamLock.
    bool StartLocked(int resolutionIndex, const SensorSettings& settings, FrameSink sink, LostSink lost);
    void StopLocked();

    ArvCamera* camera;
    const std::string devicePath;
    CameraModel model;
    std::vector<std::string> formats;  // GenICam pixel formats the camera offers

    mutable std::mutex lock;     // guards the camera's features, the stream's start and stop, and the counts
    PacketCounts packetsBefore;  // of the streams already stopped
    ArvStream* stream = nullptr;
    PixelFormat streamFormat = PixelFormat::Mono8;
    int shiftTo16 = 0;         // left shift that puts 10 or 12-bit samples at the top of 16 bits
    int streamResolution = 0;  // kept with the sinks for a restart in another pixel format
    FrameSink streamSink;
    LostSink streamLost;
    std::mutex streamLock;  // one start, stop or restart at a time
    std::thread thread;
    std::atomic<bool> stopRequested{false};
    std::atomic<bool> controlLost{false};
};

}  // namespace zorizided
