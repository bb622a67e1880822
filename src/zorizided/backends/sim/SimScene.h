// The simulated microscope scene: stained cells in bright field for colour models, fluorescent spots on a
// dark ground for monochrome ones. Rendered once per resolution with the optics' vignetting and the
// sensor's colour response baked in, so a frame is one scaled copy plus noise.
#pragma once

#include <cstdint>

#include <opencv2/core.hpp>

namespace zorizided {

struct SimScene {
    // CV_16UC1, the light each pixel collects in units of 1/256 of an 8-bit step per millisecond at
    // unit gain; an RGGB mosaic for colour models.
    cv::Mat radiance;
    double meanRadiance = 0;  // mean of `radiance`, same units
};

// Corner brightness relative to the centre.
inline constexpr double kVignettingCorner = 0.55;

SimScene RenderScene(int width, int height, bool colour, std::uint32_t seed);

}  // namespace zorizided
