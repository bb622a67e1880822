// The adjustment preview worker: a thread that lives as long as the picture view. An adjustment request
// wakes it; it lets the processor recompute the picture, posts message 0xA00 to the view and sleeps until
// the view has painted that picture, so that a burst of slider moves costs one recomputation per frame
// shown and ends on the last value.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "platform/Window.h"

namespace picture {
class CImageProcessor;
}

namespace pictureview {

class PreviewWorker {
public:
    // Starts the thread and takes the processor's adjustment requests as its wake-up calls; 0xA00 goes to
    // `view` with the recomputation's number as wParam.
    PreviewWorker(picture::CImageProcessor& processor, platform::WindowHandle view);
    // Clears the run flag and waits for the thread, which never waits for the view once the flag is clear.
    ~PreviewWorker();
    PreviewWorker(const PreviewWorker&) = delete;
    PreviewWorker& operator=(const PreviewWorker&) = delete;

    // The view has painted (or will never paint) the picture of recomputation `number`.
    void Painted(std::intptr_t number);
    bool Running() const { return running; }

private:
    void Wake();
    void Run();

    picture::CImageProcessor& processor;
    platform::WindowHandle view;
    std::atomic<bool> running{true};
    std::mutex mutex;
    std::condition_variable changed;
    // Counted under `mutex`: requests made and taken up, recomputations posted and painted.
    std::uint64_t requests = 0;
    std::uint64_t taken = 0;
    std::intptr_t sent = 0;
    std::intptr_t painted = 0;
    std::thread thread;
};

}  // namespace pictureview
