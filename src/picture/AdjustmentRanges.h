// The adjustment sliders of the process page: what each sets, its range and its neutral value (gamma in
// percent). The panel and halvicap-cli process take them from here.
#pragma once

#include "picture/ImageProcessor.h"

namespace picture {

struct AdjustmentRange {
    const char* name;  // as halvicap-cli names its option
    int neutral;
    int minimum;
    int maximum;
    void (CImageProcessor::*set)(int);
};

inline constexpr AdjustmentRange kBrightnessRange{"brightness", 0, -255, 255,
                                                  &CImageProcessor::SetBrightness};
inline constexpr AdjustmentRange kContrastRange{"contrast", 0, -80, 80, &CImageProcessor::SetContrast};
inline constexpr AdjustmentRange kGammaRange{"gamma", 100, 1, 200, &CImageProcessor::SetGammaPercent};
inline constexpr AdjustmentRange kSaturationRange{"saturation", 0, -180, 180,
                                                  &CImageProcessor::SetSaturation};

inline constexpr AdjustmentRange kAdjustmentRanges[] = {kBrightnessRange, kContrastRange, kGammaRange,
                                                        kSaturationRange};

}  // namespace picture
