// Black level, display levels and the automatic levels that follow the histogram smoothly, and the
// histogram itself for drawing.
#pragma once

#include "CameraState.h"
#include "FrameResults.h"
#include "LastError.h"

namespace zorizided {

class LevelsControl {
public:
    LevelsControl(CameraState& state, const FrameResults& results, LastError& errors)
        : state(state), results(results), errors(errors) {}

    bool SetBlackLevel(int level);
    bool SetAutoLevels(bool on);
    bool LevelsValues(int* low, int* high);
    bool SetLevelsValues(int low, int high);
    // The last frame's histogram and the levels, for drawing; false without a camera or frames.
    bool Histogram(FrameStats* stats, int* low, int* high);

    // Moves the levels toward the histogram of the frame measured in `stats`. Processing thread.
    void AutoLevels(const FrameStats& stats);

private:
    CameraState& state;
    const FrameResults& results;
    LastError& errors;
    // Where automatic levels have got to, kept finer than the settings' whole steps. Guarded by state.lock.
    double lowSmooth = 0, highSmooth = 255;
};

}  // namespace zorizided
