// The live view's geometry as the operations set it: the show rectangle, the crop, mirroring and the
// preview and capture resolutions.
#pragma once

#include <string>
#include <vector>

#include <opencv2/core.hpp>

#include "CameraState.h"
#include "LastError.h"
#include "StreamControl.h"

namespace zorizided {

class ViewControl {
public:
    ViewControl(CameraState& state, const StreamControl& stream, LastError& errors)
        : state(state), stream(stream), errors(errors) {}

    bool SetShowSize(cv::Size size);
    bool ShownRegion(cv::Rect* region);
    bool ImageSize(cv::Size* size);
    // The size a captured still of the shown region has (the capture resolution may differ from the
    // preview's).
    bool CaptureImageSize(cv::Size* size);
    // Shows only the part of the image under `clientRect` (in the show rectangle).
    bool Crop(cv::Rect clientRect);
    bool Restore();
    // Axis 0 horizontal, 1 vertical.
    bool SetMirror(int axis, bool on);

    // "width x height" of each resolution; *selected is the preview's or the capture's.
    std::vector<std::string> ResolutionNames(bool preview, int* selected);
    // The preview's resolution, or the capture's.
    bool ChooseResolution(bool preview, int index);
    bool SetResLock(bool on);

private:
    CameraState& state;
    const StreamControl& stream;
    LastError& errors;
};

}  // namespace zorizided
