/*
 * Each watch runs on its own thread and shares a small state object with the owner, which sets the
 * cancel flag there while the thread reports back when it is done. Starting a watch cancels the
 * previous one and joins threads that have finished; stopping only cancels. The owner's lock is
 * taken before a watch's lock, and the thread takes only the latter.
 */
#include "ReturnWatch.h"

#include <chrono>

#include "Device.h"

namespace zorizided {
namespace {

constexpr auto kRetryInterval = std::chrono::seconds(2);

}  // namespace

ReturnWatch::~ReturnWatch() {
    std::vector<std::pair<std::shared_ptr<Watch>, std::thread>> all;
    {
        std::lock_guard<std::mutex> guard(lock);
        CancelLocked();
        all.swap(threads);
    }
    // Joined outside the lock; a probe under way is waited for here, unlike in Stop.
    for (auto& [watch, thread] : all) {
        thread.join();
    }
}

void ReturnWatch::Start(const std::string& devicePath, std::function<bool()> probe) {
    std::vector<std::thread> finished;
    {
        std::lock_guard<std::mutex> guard(lock);
        CancelLocked();
        std::erase_if(threads, [&](auto& entry) {
            std::lock_guard<std::mutex> watchGuard(entry.first->lock);
            if (entry.first->done) {
                // The handle must be moved out before its entry is erased: destroying a joinable
                // std::thread terminates the program.
                finished.push_back(std::move(entry.second));
            }
            return entry.first->done;
        });
        current = std::make_shared<Watch>();
        threads.emplace_back(current, std::thread(&ReturnWatch::Run, current, devicePath, std::move(probe)));
    }
    for (std::thread& thread : finished) {
        thread.join();
    }
}

void ReturnWatch::Stop() {
    std::lock_guard<std::mutex> guard(lock);
    CancelLocked();
}

void ReturnWatch::CancelLocked() {
    if (current) {
        std::lock_guard<std::mutex> guard(current->lock);
        current->cancelled = true;
        current->wake.notify_all();
    }
    current.reset();
}

void ReturnWatch::Run(const std::shared_ptr<Watch>& watch, const std::string& devicePath,
                      const std::function<bool()>& probe) {
    while (true) {
        {
            std::unique_lock<std::mutex> guard(watch->lock);
            // Waits before the first probe too. The predicate catches a cancel that came before
            // the wait began.
            if (watch->wake.wait_for(guard, kRetryInterval, [&] { return watch->cancelled; })) {
                break;
            }
        }
        // Probed without the lock, so cancelling never waits for a slow camera.
        if (probe()) {
            // Announced only while still wanted: a stop in between wins.
            std::lock_guard<std::mutex> guard(watch->lock);
            if (!watch->cancelled) {
                AnnounceDevice(devicePath, true);
            }
            break;
        }
    }
    std::lock_guard<std::mutex> guard(watch->lock);
    watch->done = true;
}

}  // namespace zorizided
