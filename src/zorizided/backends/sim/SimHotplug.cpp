/*
 * Pulls the first simulated camera out and plugs it back in on a timeline read from text. A worker
 * thread started by the constructor takes both steps through the registry and sleeps on a
 * condition variable before each. The destructor sets the flag under the lock, wakes the thread
 * and joins it, so a step not yet begun is dropped.
 */
#include "backends/sim/SimHotplug.h"

#include <chrono>
#include <cstdio>

#include "backends/sim/SimCamera.h"

namespace zorizided {

std::optional<HotplugTimeline> ParseHotplugTimeline(const std::string& text) {
    HotplugTimeline timeline;
    char rest = 0;
    // The trailing %c catches leftover text: "2,5" converts two items, "2,5x" converts three and
    // is refused.
    if (std::sscanf(text.c_str(), "%lf,%lf%c", &timeline.outSec, &timeline.backSec, &rest) != 2) {
        return std::nullopt;
    }
    // Negated so that NaN, which fails both comparisons, is refused too.
    if (!(timeline.outSec >= 0) || !(timeline.backSec > timeline.outSec)) {
        return std::nullopt;
    }
    return timeline;
}

SimHotplug::SimHotplug(SimRegistry& registry, HotplugTimeline timeline) : registry(registry) {
    worker = std::thread(&SimHotplug::Run, this, timeline);
}

SimHotplug::~SimHotplug() {
    {
        std::lock_guard<std::mutex> guard(lock);
        cancelled = true;
    }
    wake.notify_all();
    worker.join();
}

void SimHotplug::Run(HotplugTimeline timeline) {
    const auto start = std::chrono::steady_clock::now();
    const auto at = [&](double seconds) {
        return start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                           std::chrono::duration<double>(seconds));
    };
    std::unique_lock<std::mutex> guard(lock);
    if (wake.wait_until(guard, at(timeline.outSec), [this] { return cancelled; })) {
        return;
    }
    const std::vector<DeviceEntry> plugged = registry.Plugged();
    if (plugged.empty()) {
        return;
    }
    const DeviceEntry pulled = plugged.front();
    // The lock is free during the registry call, so the destructor can set `cancelled` meanwhile.
    guard.unlock();
    registry.Unplug(pulled.devicePath);
    guard.lock();
    if (wake.wait_until(guard, at(timeline.backSec), [this] { return cancelled; })) {
        return;
    }
    guard.unlock();
    registry.Plug(pulled.modelCode, pulled.devicePath);
}

}  // namespace zorizided
