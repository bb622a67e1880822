// The mean of n consecutive frames, kept in float so that averaging loses no precision before rounding.
#pragma once

#include <opencv2/core.hpp>

namespace zorizided {

class FrameAverager {
public:
    explicit FrameAverager(int frames) : frames(frames) {}

    // Adds a frame; a frame of another size or type starts over. True once `frames` frames are in.
    bool Add(const cv::Mat& frame);
    // The mean in the frames' own type; starts the next mean.
    cv::Mat Take();
    int Count() const { return count; }

private:
    int frames;
    int count = 0;
    int type = 0;
    cv::Mat sum;
    cv::Mat single;  // the frame itself when only one is averaged: no float round trip
};

}  // namespace zorizided
