// The live overlays burnt into a captured picture at its own resolution: drawn as on the live image, with
// lines and texts as much thicker as the picture is larger than a screen, then blended into the pixels of
// any depth the camera gives (8 or 16 bits, grey or colour).
#pragma once

#include <functional>

#include <opencv2/core.hpp>

#include "measurelib/LiveOverlays.h"
#include "measurelib/QVMeasure.h"

class QPainter;
class QRect;

namespace picture {

// What `paint` draws over a picture of the pixels' size (a transparent image at first), blended into the
// pixels. Pixels of another depth or channel count are left as they are.
void BurnDrawing(cv::Mat& pixels, const std::function<void(QPainter&, const QRect&)>& paint);

// `mirrorHorizontal`/`mirrorVertical`: the picture was taken mirrored (the chosen crosshair point follows).
void BurnOverlays(cv::Mat& pixels, const measurelib::Overlays& overlays,
                  const measurelib::Calibration& calibration, bool mirrorHorizontal = false,
                  bool mirrorVertical = false);

// The same as a capture's burn-in step, with the settings of now: empty when no overlay is on.
std::function<void(cv::Mat&)> OverlayBurner(const measurelib::Overlays& overlays,
                                            const measurelib::Calibration& calibration, bool mirrorHorizontal,
                                            bool mirrorVertical);

// Measurement units burnt into each captured picture as the live image shows them: `view` says which part
// of the units' plane the picture holds and whether it is mirrored. Empty when there are no units.
std::function<void(cv::Mat&)> UnitsBurner(const measurelib::Editor& units, const measurelib::UnitsView& view,
                                          const measurelib::Calibration& calibration, int precision);

// Both burn-in steps in turn; empty when both are.
std::function<void(cv::Mat&)> BothBurners(std::function<void(cv::Mat&)> first,
                                          std::function<void(cv::Mat&)> second);

}  // namespace picture
