// The live overlays burnt into a captured picture at its own resolution: drawn as on the live image, with
// lines and texts as much thicker as the picture is larger than a screen, then blended into the pixels of
// any depth the camera gives (8 or 16 bits, grey or colour).
#pragma once

#include <functional>

#include <opencv2/core.hpp>

#include "measurelib/LiveOverlays.h"

namespace picture {

// `mirrorHorizontal`/`mirrorVertical`: the picture was taken mirrored (the chosen crosshair point follows).
void BurnOverlays(cv::Mat& pixels, const measurelib::Overlays& overlays,
                  const measurelib::Calibration& calibration, bool mirrorHorizontal = false,
                  bool mirrorVertical = false);

// The same as a capture's burn-in step, with the settings of now: empty when no overlay is on.
std::function<void(cv::Mat&)> OverlayBurner(const measurelib::Overlays& overlays,
                                            const measurelib::Calibration& calibration, bool mirrorHorizontal,
                                            bool mirrorVertical);

}  // namespace picture
