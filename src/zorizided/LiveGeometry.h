// Where the live image comes from and where it goes: the chosen resolutions, the crop and the show rectangle,
// and the mappings between the image window, the preview's pixels and a frame. Pure functions.
#pragma once

#include <optional>

#include <opencv2/core.hpp>

#include "Device.h"

namespace zorizided {

struct ViewGeometry {
    int resPreview = 0;
    int resCapture = 0;
    bool resLock = false;          // capture and preview share one resolution
    std::optional<cv::Rect> crop;  // in preview-resolution coordinates
    cv::Size showSize;             // the image window's show rectangle; empty until the program sets it
};

// Chooses the preview's resolution, or the capture's; with the resolution lock both change. Another preview
// resolution drops the crop.
void ChooseResolution(ViewGeometry& view, bool preview, int index);

// The part of the preview resolution that is shown: the crop, else the whole frame.
cv::Rect ShownRegion(const CameraModel& model, const ViewGeometry& view);

// A rectangle of the show rectangle (the image window's pixels, mirrored as shown) in preview pixels.
cv::Rect ClientToRegion(const CameraModel& model, const ViewGeometry& view, bool mirrorHorizontal,
                        bool mirrorVertical, cv::Rect client);

// The shown region in the coordinates of a frame of `frameSize` (the stream may run at another resolution).
cv::Rect StreamRegion(const CameraModel& model, const ViewGeometry& view, cv::Size frameSize);

// The size of the display image for `region`: the show rectangle, or up to 1024 pixels wide before one is
// set, never larger than the region itself (the image window enlarges beyond the sensor's pixels).
cv::Size DisplaySize(cv::Size showSize, cv::Rect region);

// A rectangle of the show rectangle in the pixels of the unmirrored display image of `scaledSize`.
cv::Rect ClientToScaled(cv::Rect client, cv::Size scaledSize, cv::Size showSize, bool mirrorHorizontal,
                        bool mirrorVertical);

}  // namespace zorizided
