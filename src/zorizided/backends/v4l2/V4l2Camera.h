// One UVC camera through V4L2: its capture formats (YUYV, MJPEG, GREY, Y16) and frame sizes become the
// resolution list, exposure and gain go to the device's controls (its colour controls stay at their
// defaults), frames come from memory-mapped buffers on a thread of the camera's own. A device that vanishes
// mid-stream (ENODEV) ends the stream as lost.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>

#include "Device.h"
#include "backends/v4l2/V4l2Io.h"

struct v4l2_queryctrl;

namespace zorizided {

class V4l2Camera : public Device {
public:
    // Opens `node`; nullptr with the reason in `error` for a node that is no video capture device.
    static std::unique_ptr<V4l2Camera> Open(std::shared_ptr<V4l2Io> io, const std::string& node,
                                            const std::string& devicePath, std::string* error);
    ~V4l2Camera() override;

    const CameraModel& Model() const override { return model; }
    const std::string& DevicePath() const override { return devicePath; }
    bool StartStream(int resolutionIndex, const SensorSettings& settings, FrameSink sink,
                     LostSink lost) override;
    void StopStream() override;
    void Apply(const SensorSettings& settings, bool restartExposure) override;
    double RowTimeUs(int resolutionIndex, bool highSpeed) const override;
    bool Gone() const override;

    // Why the last StartStream failed.
    const std::string& StreamError() const { return streamError; }

private:
    struct Mode {
        std::uint32_t fourcc;
        Resolution size;
    };
    struct Buffer {
        void* start = nullptr;
        std::size_t length = 0;
    };

    V4l2Camera(std::shared_ptr<V4l2Io> io, int fd, std::string devicePath, std::string name);
    void ReadModes();
    const Mode& ChooseMode(int resolutionIndex, bool wide16) const;
    void NeutraliseColourControls();
    bool QueryControl(std::uint32_t id, v4l2_queryctrl* query);  // false for one the device lacks
    bool SetControl(std::uint32_t id, std::int32_t value);
    bool ControlRange(std::uint32_t id, std::int32_t* minimum, std::int32_t* maximum);
    void ApplyLocked(const SensorSettings& settings);
    bool FailStream(const std::string& what);
    void ReleaseBuffers();
    bool Decode(const Buffer& buffer, std::size_t used, Frame* frame) const;
    void Run(FrameSink sink, LostSink lost);
    // Callers hold streamLock.
    bool StartLocked(int resolutionIndex, const SensorSettings& settings, FrameSink sink, LostSink lost);
    void StopLocked();

    std::shared_ptr<V4l2Io> io;
    const int fd;
    const std::string devicePath;
    CameraModel model;
    std::vector<std::vector<Mode>> modes;  // per resolution, the formats it comes in

    std::mutex lock;  // guards the device's controls and the stream's start and stop
    std::vector<Buffer> buffers;
    Mode streaming{};
    std::string streamError;
    int streamResolution = 0;  // kept with the sinks for a restart in another format
    FrameSink streamSink;
    LostSink streamLost;
    std::mutex streamLock;  // one start, stop or restart at a time
    std::thread thread;
    std::atomic<bool> stopRequested{false};
};

}  // namespace zorizided
