/*
 * Every start and stop of the stream runs under deviceLock; state.lock is only taken inside it,
 * and is released before the device is called. StartLocked records the resolution, resets the
 * frame numbering and gives the device a callback into Deliver. Deliver adds up the losses and
 * passes on the frames that FrameNumbers says to take.
 */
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
    // Set before waiting for deviceLock, so that a ReturnToPreview still holding it can see the
    // stop and leave the stream alone.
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
        // captureHolds is called with both locks held, so it must take neither.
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
    numbers.Reset();  // a device may number the frames of each stream afresh
    return state.device->StartStream(
        resolutionIndex, sensor, [this](Frame&& frame) { Deliver(std::move(frame)); }, lost);
}

// A frame without data arrived incomplete: it is lost too.
void StreamControl::Deliver(Frame&& frame) {
    const FrameNumbers::Seen seen = numbers.Next(frame.sequence, !frame.data.empty());
    framesLost += seen.lost;
    if (seen.take) {
        frames(std::move(frame));
    }
}

}  // namespace zorizided
