// The current camera and what its frames are processed with. The user-interface thread changes it through
// the operations; the processing thread reads it for every frame, and the automatic exposure and levels
// write back into it.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "CameraSettings.h"
#include "Device.h"
#include "LiveGeometry.h"
#include "LiveOutput.h"
#include "ProcessingChain.h"

namespace zorizided {

struct CameraState {
    // Guards every member below. Held only briefly: never while a device is called or a thread is waited for.
    mutable std::mutex lock;

    // Replaced by the user-interface thread alone, under `lock`, and only while the processing thread is
    // stopped: those two threads read it without the lock, every other thread under it.
    std::unique_ptr<Device> device;
    CameraSettings settings;
    std::shared_ptr<const FlatField> flat;  // of the current model; none without a calibration
    ViewGeometry view;
    int streamRes = 0;                   // the resolution the stream runs at
    std::shared_ptr<LiveOutput> output;  // display images, while previewing
    std::uint32_t reportWindow = 0;      // receives the frame reports (0x465)
    std::uint32_t mainWindow = 0;        // is told when a lost camera is back (0x500)

    bool HasCamera() const { return device != nullptr; }
    const CameraModel& Model() const { return device->Model(); }
    // The sensor's part of the settings (caller holds `lock`).
    SensorSettings Sensor() const;
    // Hands the sensor settings to the device; takes `lock` for reading them.
    void ApplySensor(bool restartExposure);
    // Changes the settings under `lock`; true, for the operations' results.
    template <class Change>
    bool Update(Change&& change) {
        std::lock_guard<std::mutex> guard(lock);
        change(settings);
        return true;
    }
};

}  // namespace zorizided
