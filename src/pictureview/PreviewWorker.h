// The adjustment preview worker: a thread that lives as long as the picture view. Every 10 ms it looks for
// an adjustment request that differs from what is applied, lets the processor recompute the picture and
// hands message 0xA00 to the view, waiting until the view has taken it before it looks again.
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
    static constexpr int kPollMs = 10;

    // Starts the thread; 0xA00 goes to `view` with the recomputation's number as wParam.
    PreviewWorker(picture::CImageProcessor& processor, platform::WindowHandle view);
    // Clears the run flag and waits for the thread, which never waits for the view once the flag is clear.
    ~PreviewWorker();
    PreviewWorker(const PreviewWorker&) = delete;
    PreviewWorker& operator=(const PreviewWorker&) = delete;

    // The view has handled the repaint of recomputation `number`.
    void Delivered(std::intptr_t number);
    bool Running() const { return running; }

private:
    void Run();

    picture::CImageProcessor& processor;
    platform::WindowHandle view;
    std::atomic<bool> running{true};
    std::mutex mutex;
    std::condition_variable changed;
    std::intptr_t sent = 0;
    std::intptr_t delivered = 0;
    std::thread thread;
};

}  // namespace pictureview
