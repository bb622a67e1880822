#include "StreamControl.h"

namespace zorizided {

bool StreamControl::StartPreview(int resolutionIndex) {
    stopping = false;
    deviceLost = false;
    std::lock_guard<std::mutex> deviceGuard(deviceLock);
    previewing = StartLocked(resolutionIndex);
    return previewing;
}

void StreamControl::Stop() {
    stopping = true;
    std::lock_guard<std::mutex> deviceGuard(deviceLock);
    if (state.device) {
        state.device->StopStream();
    }
    previewing = false;
}

bool StreamControl::SwitchTo(int resolutionIndex) {
    std::lock_guard<std::mutex> deviceGuard(deviceLock);
    state.device->StopStream();
    return StartLocked(resolutionIndex);
}

void StreamControl::ReturnToPreview(const std::function<bool()>& captureHolds) {
    std::lock_guard<std::mutex> deviceGuard(deviceLock);
    int wanted = 0;
    {
        std::lock_guard<std::mutex> guard(state.lock);
        if (stopping || captureHolds() || state.streamRes == state.view.resPreview) {
            return;
        }
        wanted = state.view.resPreview;
    }
    state.device->StopStream();
    StartLocked(wanted);
}

bool StreamControl::StartLocked(int resolutionIndex) {
    SensorSettings sensor;
    {
        std::lock_guard<std::mutex> guard(state.lock);
        state.streamRes = resolutionIndex;
        sensor = state.Sensor();
    }
    lastSequence.reset();  // a device may number the frames of each stream afresh
    return state.device->StartStream(
        resolutionIndex, sensor, [this](Frame&& frame) { Deliver(std::move(frame)); }, lost);
}

// A number at or below the last one starts a new count (a counter that wrapped round). A frame without data
// arrived incomplete: it is lost too, and its number is taken as seen, so that it is not counted again in the
// next gap.
void StreamControl::Deliver(Frame&& frame) {
    if (lastSequence && frame.sequence > *lastSequence) {
        framesLost += frame.sequence - *lastSequence - 1;
    }
    lastSequence = frame.sequence;
    if (frame.data.empty()) {
        ++framesLost;
        return;
    }
    frames(std::move(frame));
}

}  // namespace zorizided
