// Where the processing thread delivers display images; the thin Qt layer implements it (LiveView).
#pragma once

#include <opencv2/core.hpp>

namespace zorizided {

class LiveOutput {
public:
    virtual ~LiveOutput() = default;
    // A new display image, already scaled to the show rectangle. Called on the processing thread.
    virtual void FrameReady(const cv::Mat& display) = 0;
};

}  // namespace zorizided
