#include "ExposureControl.h"

#include <algorithm>
#include <cmath>

#include "ControlRanges.h"
#include "ProcessingChain.h"

namespace zorizided {
namespace {

constexpr double kMinExposureMs = 0.1;

}  // namespace

double MaxExposureMs(const CameraState& state) {
    const CameraModel& m = state.Model();
    const CameraSettings& settings = state.settings;
    if (settings.longExposure) {
        return kLongExposureMsMax;
    }
    if (m.fixedExposureRange) {
        return m.exposureMax;
    }
    if (m.gainMode == 2 && m.code != 7) {
        return m.exposureMaxRows;
    }
    return std::floor(m.exposureMaxRows *
                      state.device->RowTimeUs(state.view.resPreview, settings.frameSpeed == 1) * 0.001);
}

bool ExposureControl::SetExposureMs(int ms, bool apply) {
    if (!state.HasCamera()) {
        return errors.Fail("no camera");
    }
    if (ms < 1) {
        return errors.Fail("exposure time out of range");
    }
    {
        std::lock_guard<std::mutex> guard(state.lock);
        // A longer time than the mode allows is taken as the longest one.
        state.settings.exposureMs = std::min(double(ms), MaxExposureMs(state));
    }
    state.ApplySensor(apply);
    return true;
}

bool ExposureControl::SetExposureValue(int value) {
    if (!state.HasCamera() || !state.Model().longExposure) {
        return errors.Fail("this camera has no long exposure");
    }
    if (!state.settings.longExposure) {
        return errors.Fail("long exposure is off");
    }
    if (!InRange(value, TimeToValue(kLongExposureMsMin), TimeToValue(kLongExposureMsMax))) {
        return errors.Fail("long-exposure value out of range");
    }
    state.Update([&](CameraSettings& s) { s.exposureMs = ValueToTime(value); });
    state.ApplySensor(true);
    return true;
}

bool ExposureControl::SetLongExposure(bool on) {
    if (!state.HasCamera() || !state.Model().longExposure) {
        return errors.Fail("this camera has no long exposure");
    }
    {
        std::lock_guard<std::mutex> guard(state.lock);
        state.settings.longExposure = on;
        state.settings.exposureMs = std::min(state.settings.exposureMs, MaxExposureMs(state));
    }
    state.ApplySensor(true);
    return true;
}

bool ExposureControl::RestartExposure() {
    if (!state.HasCamera()) {
        return errors.Fail("no camera");
    }
    state.ApplySensor(true);
    return true;
}

bool ExposureControl::SetAe(bool on) {
    if (!state.HasCamera()) {
        return errors.Fail("no camera");
    }
    return state.Update([&](CameraSettings& s) { s.aeState = on; });
}

bool ExposureControl::SetAeLock(bool on) {
    if (!state.HasCamera()) {
        return errors.Fail("no camera");
    }
    return state.Update([&](CameraSettings& s) { s.aeLock = on; });
}

bool ExposureControl::SetAeTarget(int target) {
    if (!state.HasCamera()) {
        return errors.Fail("no camera");
    }
    if (!InRange(target, kAeTargetMin, kAeTargetMax)) {
        return errors.Fail("exposure target out of range");
    }
    return state.Update([&](CameraSettings& s) { s.aeTarget = target; });
}

bool ExposureControl::SetAnalogGain(int gain) {
    if (!state.HasCamera() || state.Model().gainMode != 1) {
        return errors.Fail("this camera has no analog gain");
    }
    if (!InRange(gain, state.Model().analogGainMin, state.Model().analogGainMax)) {
        return errors.Fail("gain out of range");
    }
    state.Update([&](CameraSettings& s) { s.analogGain = gain; });
    state.ApplySensor(false);
    return true;
}

bool ExposureControl::SetGainValue(int gain) {
    if (!state.HasCamera() || state.Model().gainMode != 2) {
        return errors.Fail("this camera has no gain value");
    }
    if (!InRange(gain, state.Model().gainValueMin, state.Model().gainValueMax)) {
        return errors.Fail("gain out of range");
    }
    state.Update([&](CameraSettings& s) { s.gainValue = gain; });
    state.ApplySensor(false);
    return true;
}

bool ExposureControl::SetFrameSpeed(int speed) {
    if (!state.HasCamera() || !state.Model().frameSpeed) {
        return errors.Fail("this camera has one frame speed");
    }
    if (speed != 1 && speed != 2) {
        return errors.Fail("frame speed must be 1 or 2");
    }
    {
        std::lock_guard<std::mutex> guard(state.lock);
        state.settings.frameSpeed = speed;
        state.settings.exposureMs = std::min(state.settings.exposureMs, MaxExposureMs(state));
    }
    state.ApplySensor(false);
    return true;
}

bool ExposureControl::SetDataWide(bool wide16) {
    if (!state.HasCamera() || (wide16 && !state.Model().wide16)) {
        return errors.Fail("this camera has no 16-bit data");
    }
    state.Update([&](CameraSettings& s) { s.dataWide16 = wide16; });
    state.ApplySensor(false);
    return true;
}

int ExposureControl::TimeToValue(int ms) {
    return (ms + kLongExposureUnitMs / 2) / kLongExposureUnitMs;
}

int ExposureControl::ValueToTime(int value) {
    return value * kLongExposureUnitMs;
}

bool ExposureControl::RowTimeUs(float* rowTime) {
    if (!state.HasCamera()) {
        return errors.Fail("no camera");
    }
    *rowTime = float(state.device->RowTimeUs(state.view.resPreview, state.settings.frameSpeed == 1));
    return true;
}

void ExposureControl::AutoExpose(const FrameStats& stats) {
    SensorSettings sensor;
    {
        std::lock_guard<std::mutex> guard(state.lock);
        const CameraSettings& s = state.settings;
        if (!s.aeState || s.aeLock || s.longExposure) {
            return;
        }
        const double mean = std::max(1.0, stats.outputMean);
        double ratio = s.aeTarget / mean;
        if (std::abs(ratio - 1.0) < 0.04) {
            return;
        }
        if (stats.saturatedFraction > 0.2) {
            ratio = std::min(ratio, 0.5);
        }
        // The display curve bends the signal by the gamma: undo it, then move part of the way.
        const double gamma = s.processing.gammaOn ? double(s.processing.gammaValue) / kGammaNeutral : 1.0;
        const double step = std::pow(std::clamp(std::pow(ratio, gamma), 0.25, 4.0), 0.7);
        state.settings.exposureMs = std::clamp(s.exposureMs * step, kMinExposureMs, MaxExposureMs(state));
        sensor = state.Sensor();
    }
    state.device->Apply(sensor, false);
}

}  // namespace zorizided
