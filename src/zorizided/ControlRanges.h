// The ranges of the camera controls that do not depend on the model, as the parameter record reports them
// and the operations check them.
#pragma once

namespace zorizided {

inline constexpr int kAeTargetMin = 10, kAeTargetMax = 240;
inline constexpr int kGammaMin = 20, kGammaMax = 180;
inline constexpr int kContrastMin = 0, kContrastMax = 100;
inline constexpr int kSaturationMin = 0, kSaturationMax = 255;
inline constexpr int kColourGainMin = 0, kColourGainMax = 255;
inline constexpr int kLongExposureMsMin = 1000, kLongExposureMsMax = 3600000;
inline constexpr int kLongExposureUnitMs = 10;  // a long-exposure value counts 10 ms

inline bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

}  // namespace zorizided
