/*
 * Sets the black level and the two display levels, by hand or from each frame's histogram. Manual
 * and automatic changes write the same settings and smoothing state under `state.lock`, since they
 * come from different threads.
 */
#include "LevelsControl.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ControlRanges.h"
#include "platform/TextMarker.h"

namespace zorizided {

bool LevelsControl::SetBlackLevel(int level) {
    return state.HasCamera() && state.Model().blackLevel && InRange(level, 0, 255)
               ? state.Update([&](CameraSettings& s) { s.processing.blackLevel = level; })
               : errors.Fail(QT_TRANSLATE_NOOP("reasons", "black level out of range"));
}

bool LevelsControl::SetAutoLevels(bool on) {
    return state.HasCamera() ? state.Update([&](CameraSettings& s) { s.autoLevels = on; })
                             : errors.Fail(QT_TRANSLATE_NOOP("reasons", "no camera"));
}

bool LevelsControl::LevelsValues(int* low, int* high) {
    if (!state.HasCamera()) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "no camera"));
    }
    std::lock_guard<std::mutex> guard(state.lock);
    *low = state.settings.processing.levelsLow;
    *high = state.settings.processing.levelsHigh;
    return true;
}

bool LevelsControl::SetLevelsValues(int low, int high) {
    if (!state.HasCamera()) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "no camera"));
    }
    if (!InRange(low, 0, 255) || !InRange(high, 0, 255) || low >= high) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "levels out of range"));
    }
    std::lock_guard<std::mutex> guard(state.lock);
    state.settings.processing.levelsLow = low;
    state.settings.processing.levelsHigh = high;
    // The smoothing restarts from the manual values, so automatic levels move on from them instead
    // of jumping back.
    lowSmooth = low;
    highSmooth = high;
    return true;
}

bool LevelsControl::Histogram(FrameStats* stats, int* low, int* high) {
    const std::optional<FrameStats> last = results.LastStats();
    if (!state.HasCamera() || !last) {
        return false;
    }
    *stats = *last;
    // `LevelsValues` takes `state.lock` itself, so it must not be held here.
    return LevelsValues(low, high);
}

void LevelsControl::AutoLevels(const FrameStats& stats) {
    std::lock_guard<std::mutex> guard(state.lock);
    ProcessingSettings& p = state.settings.processing;
    if (!state.settings.autoLevels) {
        return;
    }
    // The channels are summed into one histogram, so all of them get the same levels.
    std::array<double, 256> counts{};
    double total = 0;
    for (int c = 0; c < stats.channels; ++c) {
        for (int v = 0; v < 256; ++v) {
            counts[v] += stats.histogram[c][v];
            total += stats.histogram[c][v];
        }
    }
    // Clip a thousandth at each end, and move there smoothly so noise does not make the image flicker.
    double seen = 0;
    int low = 0;
    // The count is added inside the condition. With a total of 1,000,000 the limit is 1000: bins
    // of 600, 300 and 200 add up to 1100 at the third, so `low` is 2. An empty histogram leaves 0
    // and 255.
    while (low < 254 && (seen += counts[low]) < total * 0.001) {
        ++low;
    }
    seen = 0;
    int high = 255;
    // Stopping above `low + 1` keeps the two ends apart even when one bin holds everything.
    while (high > low + 1 && (seen += counts[high]) < total * 0.001) {
        --high;
    }
    // Each frame covers 30 percent of the remaining way: from 0 towards 20 it goes 6, 10.2, 13.14.
    // The fractions are kept because rounding them away would stall small moves.
    lowSmooth = 0.7 * lowSmooth + 0.3 * low;
    highSmooth = 0.7 * highSmooth + 0.3 * high;
    p.levelsLow = int(std::lround(lowSmooth));
    // Rounding can bring both levels together, so the high one is kept at least one above the low.
    p.levelsHigh = std::max(p.levelsLow + 1, int(std::lround(highSmooth)));
}

}  // namespace zorizided
