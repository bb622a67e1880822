// Asks a lost camera whose return nothing announces (a network camera) every few seconds whether it answers
// again, on a thread of its own, and announces it when it does, as the system announces a USB camera plugged
// back: the program's usual arrival path then resumes its preview.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zorizided {

class ReturnWatch {
public:
    ReturnWatch() = default;
    ~ReturnWatch();
    ReturnWatch(const ReturnWatch&) = delete;
    ReturnWatch& operator=(const ReturnWatch&) = delete;

    // Watches `devicePath` with `probe` (callable on any thread) instead of what was watched; any thread.
    void Start(const std::string& devicePath, std::function<bool()> probe);
    // Nothing is announced after this returns. It does not wait for a probe under way (a camera that does not
    // answer keeps it for seconds): that watch ends by itself.
    void Stop();

private:
    struct Watch {
        std::mutex lock;
        std::condition_variable wake;
        bool cancelled = false;
        bool done = false;
    };
    static void Run(const std::shared_ptr<Watch>& watch, const std::string& devicePath,
                    const std::function<bool()>& probe);
    void CancelLocked();

    std::mutex lock;  // guards the members below
    std::shared_ptr<Watch> current;
    // Every watch's thread with its state; finished ones are joined at the next start.
    std::vector<std::pair<std::shared_ptr<Watch>, std::thread>> threads;
};

}  // namespace zorizided
