// The simulated camera: renders its scene once per resolution (kept in the user's cache folder), then per
// frame applies exposure, gain and the sensor's pedestal and adds shot and read noise, at the frame rate that
// exposure and readout allow.
#pragma once

#include <condition_variable>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "Device.h"
#include "backends/sim/SimHotplug.h"
#include "backends/sim/SimScene.h"

namespace zorizided {

class SimCamera : public Device {
public:
    // `loseEvery` n > 0: every n-th frame is lost on the way, as on a busy link (its number is skipped).
    SimCamera(const CameraModel& model, std::string devicePath, std::uint32_t seed, int loseEvery);
    ~SimCamera() override;

    const CameraModel& Model() const override { return model; }
    const std::string& DevicePath() const override { return devicePath; }
    bool StartStream(int resolutionIndex, const SensorSettings& settings, FrameSink sink,
                     LostSink lost) override;
    void StopStream() override;
    void Apply(const SensorSettings& settings, bool restartExposure) override;
    double RowTimeUs(int resolutionIndex, bool highSpeed) const override;
    bool Gone() const override;

    // The registry tells an open camera that it was pulled out.
    void Unplugged();

    // One frame as the sensor would deliver it now, without the stream's timing (benchmarks, tests).
    Frame Shoot(int resolutionIndex, const SensorSettings& settings);

private:
    void Run(int resolutionIndex, FrameSink sink, LostSink lost);
    const SimScene& Scene(int resolutionIndex);
    void KeepInCache(const std::string& name, const cv::Mat& mat);
    // The noise added to (up) and taken from (down) a frame of `size`.
    struct Noise {
        cv::Mat up;
        cv::Mat down;
    };
    const Noise& NoiseFields(cv::Size size, bool wide, double sigma);
    double PeriodMs(int resolutionIndex, const SensorSettings& settings) const;

    const CameraModel model;
    const std::string devicePath;
    const std::uint32_t seed;
    const int loseEvery;

    mutable std::mutex lock;  // guards the members below
    std::condition_variable wake;
    SensorSettings settings;
    bool stopRequested = false;
    bool restartRequested = false;
    bool settingsChanged = false;
    bool unplugged = false;
    std::thread thread;

    // Used by the streaming thread, or by Shoot while no stream runs.
    std::map<int, SimScene> scenes;
    std::map<std::tuple<int, int, bool, int>, Noise> noiseFields;
    std::uint64_t sequence = 0;
    std::uint32_t noiseState;
    std::vector<std::future<void>> cacheWrites;  // the camera waits for them when it goes
};

// The simulated cameras plugged in now. Starts with the models named in HALVICAP_SIM_CAMERAS (codes,
// comma-separated; "4" when unset); HALVICAP_SIM_HOTPLUG="OUT,BACK" pulls the first one out and plugs it
// back in at those seconds; HALVICAP_SIM_LOSE_EVERY=N makes cameras opened then lose every N-th frame.
class SimRegistry {
public:
    static SimRegistry& Instance();

    // The new device's path, empty for an unknown code; `devicePath` plugs a device back in under its old
    // path.
    std::string Plug(int modelCode, const std::string& devicePath = {});
    bool Unplug(const std::string& devicePath);
    void UnplugAll();
    std::vector<DeviceEntry> Plugged();
    std::unique_ptr<Device> Open(const std::string& devicePath);
    void Forget(SimCamera* camera);  // a camera being destroyed
    void SetSeed(std::uint32_t value);
    void SetLoseEvery(int n);  // for cameras opened from now on; 0 loses none

private:
    SimRegistry();

    std::mutex lock;  // guards the members below
    std::vector<DeviceEntry> plugged;
    std::vector<SimCamera*> open;  // borrowed: each camera removes itself when destroyed
    int serial = 0;
    std::uint32_t seed = 20261215;
    int loseEvery = 0;
    // Last, so that it stops before anything it uses goes away.
    std::unique_ptr<SimHotplug> hotplug;
};

}  // namespace zorizided
