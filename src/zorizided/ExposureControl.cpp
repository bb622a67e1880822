/*
 * Validates exposure, gain, frame-speed and data-width requests, writes the accepted ones into the
 * shared camera settings and, where the sensor is affected, has them applied. Setters follow one
 * pattern: refuse with a reason through `errors`, change the settings, then call `ApplySensor`,
 * whose argument says whether the running exposure starts again. `MaxExposureMs` supplies the
 * upper bound to manual and automatic changes alike. `AutoExpose` closes the loop from the
 * processing thread, so settings shared with it are changed under `state.lock`.
 */
#include "ExposureControl.h"

#include <algorithm>
#include <cmath>

#include "ControlRanges.h"
#include "ProcessingChain.h"
#include "platform/TextMarker.h"

namespace zorizided {
namespace {

// Floor for the automatic exposure alone; it lies below the 1 ms minimum of `SetExposureMs`, so a
// bright scene can go shorter than a manual request.
constexpr double kMinExposureMs = 0.1;

}  // namespace

// The order of the cases matters: long exposure overrides the model's own limits, and a fixed
// range overrides the row-based ones. It takes no lock itself, so callers already holding the
// non-recursive `state.lock` can use it.
double MaxExposureMs(const CameraState& state) {
    const CameraModel& m = state.Model();
    const CameraSettings& settings = state.settings;
    if (settings.longExposure) {
        return kLongExposureMsMax;
    }
    if (m.fixedExposureRange) {
        return m.exposureMax;
    }
    // For these models `exposureMaxRows` is returned as milliseconds, without the row-time
    // conversion below.
    if (m.gainMode == 2 && m.code != 7) {
        return m.exposureMaxRows;
    }
    // Rows times microseconds per row, scaled to milliseconds and rounded down: 1000 rows of 33.4
    // us give 33.4, so 33 ms. The row time depends on preview resolution and frame speed, so the
    // bound moves with both.
    return std::floor(m.exposureMaxRows *
                      state.device->RowTimeUs(state.view.resPreview, settings.frameSpeed == 1) * 0.001);
}

bool ExposureControl::SetExposureMs(int ms, bool apply) {
    if (!state.HasCamera()) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "no camera"));
    }
    if (ms < 1) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "exposure time out of range"));
    }
    bool changed = false;
    {
        std::lock_guard<std::mutex> guard(state.lock);
        // A longer time than the mode allows is taken as the longest one.
        const double exposureMs = std::min(double(ms), MaxExposureMs(state));
        // Compares the shortened time, not the requested one: with a bound of 33 ms, asking for
        // 500 twice counts as a change only the first time.
        changed = exposureMs != state.settings.exposureMs;
        state.settings.exposureMs = exposureMs;
    }
    // An exposure already running for this time goes on: starting it again would only delay the next frame.
    state.ApplySensor(apply && changed);
    return true;
}

bool ExposureControl::SetExposureValue(int value) {
    if (!state.HasCamera() || !state.Model().longExposure) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "this camera has no long exposure"));
    }
    if (!state.settings.longExposure) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "long exposure is off"));
    }
    // The limits are converted to value units, so both sides of the comparison count in the same
    // steps.
    if (!InRange(value, TimeToValue(kLongExposureMsMin), TimeToValue(kLongExposureMsMax))) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "long-exposure value out of range"));
    }
    state.Update([&](CameraSettings& s) { s.exposureMs = ValueToTime(value); });
    state.ApplySensor(true);
    return true;
}

bool ExposureControl::SetLongExposure(bool on) {
    if (!state.HasCamera() || !state.Model().longExposure) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "this camera has no long exposure"));
    }
    // Switching off brings a long time down to the normal bound at once, before the sensor
    // settings are applied.
    ChangeExposureBound([&](CameraSettings& s) { s.longExposure = on; });
    state.ApplySensor(true);
    return true;
}

bool ExposureControl::RestartExposure() {
    if (!state.HasCamera()) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "no camera"));
    }
    state.ApplySensor(true);
    return true;
}

bool ExposureControl::SetAe(bool on) {
    // Only the flag is stored; `AutoExpose` reads it at the next processed frame.
    return state.HasCamera() ? state.Update([&](CameraSettings& s) { s.aeState = on; })
                             : errors.Fail(QT_TRANSLATE_NOOP("reasons", "no camera"));
}

bool ExposureControl::SetAeLock(bool on) {
    return state.HasCamera() ? state.Update([&](CameraSettings& s) { s.aeLock = on; })
                             : errors.Fail(QT_TRANSLATE_NOOP("reasons", "no camera"));
}

bool ExposureControl::SetAeTarget(int target) {
    if (!state.HasCamera()) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "no camera"));
    }
    return InRange(target, kAeTargetMin, kAeTargetMax)
               ? state.Update([&](CameraSettings& s) { s.aeTarget = target; })
               : errors.Fail(QT_TRANSLATE_NOOP("reasons", "exposure target out of range"));
}

bool ExposureControl::SetAnalogGain(int gain) {
    return SetGain(1, gain);
}

bool ExposureControl::SetGainValue(int gain) {
    return SetGain(2, gain);
}

// A model has one gain control: gain mode 1 an analog gain, mode 2 a gain value, each in its own range.
bool ExposureControl::SetGain(int mode, int gain) {
    const bool analog = mode == 1;
    if (!state.HasCamera() || state.Model().gainMode != mode) {
        return errors.Fail(analog ? "this camera has no analog gain" : "this camera has no gain value");
    }
    const CameraModel& m = state.Model();
    if (analog ? !InRange(gain, m.analogGainMin, m.analogGainMax)
               : !InRange(gain, m.gainValueMin, m.gainValueMax)) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "gain out of range"));
    }
    // The conditional yields a reference to one of the two fields, so the assignment writes only
    // the gain this model has.
    state.Update([&](CameraSettings& s) { (analog ? s.analogGain : s.gainValue) = gain; });
    state.ApplySensor(false);
    return true;
}

bool ExposureControl::SetFrameSpeed(int speed) {
    if (!state.HasCamera() || !state.Model().frameSpeed) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "this camera has one frame speed"));
    }
    if (speed != 1 && speed != 2) {
        return errors.Fail("frame speed must be 1 or 2");
    }
    // `MaxExposureMs` reads the frame speed, so a new speed can shorten the stored exposure too.
    ChangeExposureBound([&](CameraSettings& s) { s.frameSpeed = speed; });
    state.ApplySensor(false);
    return true;
}

bool ExposureControl::SetDataWide(bool wide16) {
    // Only switching to 16 bits needs the model's support; going back to 8 is accepted from any
    // camera.
    if (!state.HasCamera() || (wide16 && !state.Model().wide16)) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "this camera has no 16-bit data"));
    }
    state.Update([&](CameraSettings& s) { s.dataWide16 = wide16; });
    state.ApplySensor(false);
    return true;
}

// The change comes first because the bound is computed from the changed settings. The lock is held
// throughout, so `change` must write to its argument directly and not take `state.lock` again.
void ExposureControl::ChangeExposureBound(const std::function<void(CameraSettings&)>& change) {
    std::lock_guard<std::mutex> guard(state.lock);
    change(state.settings);
    state.settings.exposureMs = std::min(state.settings.exposureMs, MaxExposureMs(state));
}

// Adding half a unit rounds to the nearest value for times that are not negative: with 10 ms
// units, 14 ms gives 1 and 15 ms gives 2. Converting back therefore need not return the same time.
int ExposureControl::TimeToValue(int ms) {
    return (ms + kLongExposureUnitMs / 2) / kLongExposureUnitMs;
}

int ExposureControl::ValueToTime(int value) {
    return value * kLongExposureUnitMs;
}

bool ExposureControl::RowTimeUs(float* rowTime) {
    if (!state.HasCamera()) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "no camera"));
    }
    *rowTime = float(state.device->RowTimeUs(state.view.resPreview, state.settings.frameSpeed == 1));
    return true;
}

void ExposureControl::AutoExpose(const FrameStats& stats) {
    SensorSettings sensor;
    {
        std::lock_guard<std::mutex> guard(state.lock);
        const CameraSettings& s = state.settings;
        // A locked automatic exposure keeps its last time, and long exposures are left to the
        // user.
        if (!s.aeState || s.aeLock || s.longExposure) {
            return;
        }
        // The floor of 1 keeps a black frame from dividing by zero.
        const double mean = std::max(1.0, stats.outputMean);
        double ratio = s.aeTarget / mean;
        // Within 4 percent of the target nothing moves, which keeps the loop from hunting: target
        // 120 with mean 116 gives 1.034 and stays.
        if (std::abs(ratio - 1.0) < 0.04) {
            return;
        }
        // Clipped pixels hide how bright the scene really is, so the mean understates the
        // correction; the ratio is held to at most one half.
        if (stats.saturatedFraction > 0.2) {
            ratio = std::min(ratio, 0.5);
        }
        // The display curve bends the signal by the gamma: undo it, then move part of the way.
        const double gamma = s.processing.gammaOn ? double(s.processing.gammaValue) / kGammaNeutral : 1.0;
        // The clamp and the power of 0.7 limit one step to about 0.38 to 2.64 times the exposure.
        // Without gamma, a ratio of 2 gives 1.62; with a gamma of 2 it becomes 4 first and gives
        // 2.64.
        const double step = std::pow(std::clamp(std::pow(ratio, gamma), 0.25, 4.0), 0.7);
        state.settings.exposureMs = std::clamp(s.exposureMs * step, kMinExposureMs, MaxExposureMs(state));
        // The sensor settings are copied under the lock, after the new time is stored, so that the
        // device call below runs without holding it.
        sensor = state.Sensor();
    }
    state.device->Apply(sensor, false);
}

}  // namespace zorizided
