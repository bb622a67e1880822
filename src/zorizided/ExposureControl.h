// Exposure, gain, frame speed and data width of the current camera, and the automatic exposure loop that
// moves the exposure toward the target brightness frame by frame.
#pragma once

#include <functional>

#include "CameraState.h"
#include "LastError.h"

namespace zorizided {

struct FrameStats;

// The longest exposure the current mode allows (caller holds state.lock or is the user-interface thread).
double MaxExposureMs(const CameraState& state);

class ExposureControl {
public:
    ExposureControl(CameraState& state, LastError& errors) : state(state), errors(errors) {}

    bool SetExposureMs(int ms, bool apply);
    bool SetExposureValue(int value);
    bool SetLongExposure(bool on);
    bool RestartExposure();
    bool SetAe(bool on);
    bool SetAeLock(bool on);
    bool SetAeTarget(int target);
    bool SetAnalogGain(int gain);
    bool SetGainValue(int gain);
    bool SetFrameSpeed(int speed);
    bool SetDataWide(bool wide16);
    bool RowTimeUs(float* rowTime);

    // Long-exposure values count 10 ms.
    static int TimeToValue(int ms);
    static int ValueToTime(int value);

    // One step of the automatic exposure after a frame with `stats`. Processing thread.
    void AutoExpose(const FrameStats& stats);

private:
    bool SetGain(int mode, int gain);
    // Changes what bounds the exposure (long exposure, frame speed); a longer exposure is shortened to fit.
    void ChangeExposureBound(const std::function<void(CameraSettings&)>& change);

    CameraState& state;
    LastError& errors;
};

}  // namespace zorizided
