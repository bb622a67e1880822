// What the processing thread does with each frame: processes it with the current settings into the display
// image (and a full-resolution one for a capture), runs the automatic exposure and levels, keeps the results,
// hands the image to the image window, reports the frame rate and returns the stream to the preview's
// resolution after a capture.
#pragma once

#include "CameraState.h"
#include "CaptureControl.h"
#include "ExposureControl.h"
#include "FrameResults.h"
#include "LevelsControl.h"
#include "MessagePoster.h"
#include "ProcessingChain.h"
#include "StreamControl.h"

namespace zorizided {

class FrameProcessor {
public:
    FrameProcessor(CameraState& state, FrameResults& results, CaptureControl& capture,
                   ExposureControl& exposure, LevelsControl& levels, StreamControl& stream,
                   const MessagePoster& poster)
        : state(state),
          results(results),
          capture(capture),
          exposure(exposure),
          levels(levels),
          stream(stream),
          poster(poster) {}

    // Processing thread.
    void Process(const Frame& frame);

private:
    CameraState& state;
    FrameResults& results;
    CaptureControl& capture;
    ExposureControl& exposure;
    LevelsControl& levels;
    StreamControl& stream;
    const MessagePoster& poster;
    // Processing thread only.
    ProcessingChain chain;
    double lastReportTime = 0;
    int framesShown = 0;  // up to kFramesBeforeEncoders
};

}  // namespace zorizided
