// The last processed frame and what was measured on it: written by the processing thread, read by the
// operations that measure on the live image, the histogram and tests waiting for a fresh frame.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

#include <opencv2/core.hpp>

#include "Device.h"
#include "ProcessingChain.h"

namespace zorizided {

class FrameResults {
public:
    // A processed frame: the sensor frame, the part of it shown and the display size it was scaled to.
    struct Sample {
        std::shared_ptr<const Frame> frame;
        cv::Rect region;
        cv::Size size;
        FrameStats stats;
    };

    // A new preview: no measurements and no frame rate yet.
    void Reset();
    // The preview stopped: the frame's buffer goes back; its measurements stay for the histogram.
    void ReleaseFrame();

    // Stores what the processing thread made of `frame` (`full` only when wanted, else empty); returns the
    // smoothed frame rate, 0 until known.
    double Store(const Frame& frame, cv::Rect region, cv::Size size, const FrameStats& stats,
                 const cv::Mat& display, const cv::Mat& full);
    // Whether a caller waits for a full-resolution image.
    bool WantsFull() const;

    std::optional<Sample> Last() const;           // nothing before the first frame or after the preview
    std::optional<FrameStats> LastStats() const;  // nothing before the first frame
    double FrameRate() const;                     // 0 until measured

    // Waits up to `timeoutMs` for a frame processed after this call, so that settings changed before it are
    // in effect, and hands out its images (the full one only when `full` is given).
    bool WaitForNext(int timeoutMs, cv::Mat* display, cv::Mat* full, FrameStats* stats);

private:
    mutable std::mutex lock;  // guards every member below
    std::condition_variable processed;
    std::shared_ptr<const Frame> lastFrame;
    cv::Rect lastRegion;
    cv::Size lastSize;  // of the display image
    FrameStats lastStats;
    bool haveStats = false;
    double framePeriodSec = 0;
    double lastFrameTime = 0;
    std::uint64_t processedCount = 0;
    cv::Mat lastDisplay, lastFull;
    bool wantFull = false;
};

}  // namespace zorizided
