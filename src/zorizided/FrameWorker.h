// The processing thread and its queue of one frame: the device's thread only hands a frame over, and a newer
// frame replaces one not yet taken, so that a slow step drops frames instead of falling behind.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "Device.h"

namespace zorizided {

class FrameWorker {
public:
    explicit FrameWorker(std::function<void(const Frame&)> process) : process(std::move(process)) {}
    ~FrameWorker() { Stop(); }
    FrameWorker(const FrameWorker&) = delete;
    FrameWorker& operator=(const FrameWorker&) = delete;

    void Start();
    // Drops a frame not yet taken; returns when the thread has ended.
    void Stop();
    // Hands a frame over; any thread, never blocks on processing.
    void Offer(Frame&& frame);

private:
    void Run();

    std::function<void(const Frame&)> process;
    std::thread thread;    // started and joined by the user-interface thread
    std::mutex queueLock;  // guards `pending` and `stopRequested`
    std::condition_variable wake;
    std::optional<Frame> pending;
    bool stopRequested = false;
};

}  // namespace zorizided
