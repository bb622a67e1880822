/*
 * Holds the newest processed frame with its measurements behind one mutex. The processing thread
 * replaces them in `Store` and raises a counter, which `WaitForNext` watches to tell fresh results
 * from old ones.
 */
#include "FrameResults.h"

#include <chrono>

namespace zorizided {

void FrameResults::Reset() {
    std::lock_guard<std::mutex> guard(lock);
    haveStats = false;
    framePeriodSec = 0;
    lastFrameTime = 0;
}

void FrameResults::ReleaseFrame() {
    std::lock_guard<std::mutex> guard(lock);
    // `haveStats` stays set, so `LastStats` still answers while `Last` returns nothing.
    lastFrame.reset();
}

double FrameResults::Store(const Frame& frame, cv::Rect region, cv::Size size, const FrameStats& stats,
                           const cv::Mat& display, const cv::Mat& full) {
    double fps = 0;
    {
        std::lock_guard<std::mutex> guard(lock);
        // A new object for each frame: a `Sample` handed out earlier keeps its own frame.
        lastFrame = std::make_shared<const Frame>(frame);
        lastRegion = region;
        lastSize = size;
        lastStats = stats;
        haveStats = true;
        lastDisplay = display;
        if (!full.empty()) {
            lastFull = full;
        }
        // The first frame has no predecessor and gives no period. Later ones are smoothed: a
        // period of 0.1 s followed by one of 0.05 s gives 0.09 s, or about 11 frames a second.
        if (lastFrameTime > 0) {
            const double period = frame.timestampSec - lastFrameTime;
            framePeriodSec = framePeriodSec > 0 ? 0.8 * framePeriodSec + 0.2 * period : period;
        }
        lastFrameTime = frame.timestampSec;
        fps = framePeriodSec > 0 ? 1.0 / framePeriodSec : 0;
        ++processedCount;
    }
    processed.notify_all();
    return fps;
}

bool FrameResults::WantsFull() const {
    std::lock_guard<std::mutex> guard(lock);
    return wantFull;
}

std::optional<FrameResults::Sample> FrameResults::Last() const {
    std::lock_guard<std::mutex> guard(lock);
    if (!haveStats || !lastFrame) {
        return std::nullopt;
    }
    return Sample{lastFrame, lastRegion, lastSize, lastStats};
}

std::optional<FrameStats> FrameResults::LastStats() const {
    std::lock_guard<std::mutex> guard(lock);
    return haveStats ? std::optional<FrameStats>(lastStats) : std::nullopt;
}

double FrameResults::FrameRate() const {
    std::lock_guard<std::mutex> guard(lock);
    return framePeriodSec > 0 ? 1.0 / framePeriodSec : 0;
}

bool FrameResults::WaitForNext(int timeoutMs, cv::Mat* display, cv::Mat* full, FrameStats* stats) {
    std::unique_lock<std::mutex> guard(lock);
    // Set before waiting, so that the processing thread sees it through `WantsFull` and makes the
    // full image for the coming frames.
    wantFull = full != nullptr;
    // Two frames may already be on their way with the old settings.
    const std::uint64_t wanted = processedCount + 3;
    // Waiting releases the mutex, so `Store` can run, and the predicate absorbs spurious wake-ups.
    // From a count of 10 it returns at 13. On a timeout the outputs stay untouched.
    const bool arrived = processed.wait_for(guard, std::chrono::milliseconds(timeoutMs),
                                            [&] { return processedCount >= wanted; });
    wantFull = false;
    if (!arrived) {
        return false;
    }
    if (display != nullptr) {
        *display = lastDisplay;
    }
    if (full != nullptr) {
        *full = lastFull;
    }
    if (stats != nullptr) {
        *stats = lastStats;
    }
    return true;
}

}  // namespace zorizided
