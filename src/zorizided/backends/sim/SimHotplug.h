// A scripted pull-out and plug-back of the first simulated camera, so that a running program can be shown
// (and tried by hand) losing its camera and finding it again: HALVICAP_SIM_HOTPLUG="OUT,BACK" pulls the
// camera out OUT seconds after the library starts and plugs it back under the same path at BACK seconds.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace zorizided {

class SimRegistry;

struct HotplugTimeline {
    double outSec = 0;
    double backSec = 0;  // after outSec
};

// The timeline of "OUT,BACK" (seconds, BACK > OUT >= 0); nothing for text of another form.
std::optional<HotplugTimeline> ParseHotplugTimeline(const std::string& text);

class SimHotplug {
public:
    // Starts counting at once; the destructor cancels what has not happened yet.
    SimHotplug(SimRegistry& registry, HotplugTimeline timeline);
    ~SimHotplug();
    SimHotplug(const SimHotplug&) = delete;
    SimHotplug& operator=(const SimHotplug&) = delete;

private:
    void Run(HotplugTimeline timeline);

    SimRegistry& registry;
    std::mutex lock;  // guards cancelled
    std::condition_variable wake;
    bool cancelled = false;
    std::thread worker;
};

}  // namespace zorizided
