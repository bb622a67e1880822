/*
 * Runs `process` on its own thread, fed through a single slot guarded by `queueLock`. `Start` ends
 * an earlier run first, so it can be called repeatedly.
 */
#include "FrameWorker.h"

namespace zorizided {

void FrameWorker::Start() {
    Stop();
    {
        std::lock_guard<std::mutex> guard(queueLock);
        stopRequested = false;
    }
    thread = std::thread(&FrameWorker::Run, this);
}

void FrameWorker::Stop() {
    {
        std::lock_guard<std::mutex> guard(queueLock);
        stopRequested = true;
        pending.reset();
    }
    wake.notify_all();
    if (thread.joinable()) {
        thread.join();
    }
}

void FrameWorker::Offer(Frame&& frame) {
    {
        std::lock_guard<std::mutex> guard(queueLock);
        pending = std::move(frame);
    }
    wake.notify_one();
}

void FrameWorker::Run() {
    while (true) {
        Frame frame;
        {
            std::unique_lock<std::mutex> guard(queueLock);
            wake.wait(guard, [&] { return stopRequested || pending.has_value(); });
            // Checked before the frame, so that a stop wins over waiting work.
            if (stopRequested) {
                return;
            }
            frame = std::move(*pending);
            pending.reset();
        }
        // Called without the lock, so `Offer` can replace the pending frame meanwhile; `Stop`
        // waits for this call to return.
        process(frame);
    }
}

}  // namespace zorizided
