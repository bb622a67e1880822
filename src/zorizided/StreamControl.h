// Starts, stops and switches the current device's stream, knows whether the camera previews or was lost, and
// counts the frames the camera lost on the way (gaps in its frame numbers). The user-interface thread starts
// and stops the preview and switches to the capture resolution; the processing thread switches back to the
// preview's once a capture has ended.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>

#include "CameraState.h"
#include "FrameNumbers.h"

namespace zorizided {

class StreamControl {
public:
    StreamControl(CameraState& state, FrameSink frames, LostSink lost)
        : state(state), frames(std::move(frames)), lost(std::move(lost)) {}

    // Starts the stream at `resolutionIndex`; the camera previews from then on.
    bool StartPreview(int resolutionIndex);
    // Stops the stream; returns when no frame is delivered any more. No switch starts it again.
    void Stop();
    // Restarts the stream at another resolution (a capture's).
    bool SwitchTo(int resolutionIndex);
    // After a capture at another resolution: back to the preview's, unless the preview is being stopped or
    // `captureHolds` says a capture still needs the stream as it is.
    void ReturnToPreview(const std::function<bool()>& captureHolds);

    bool Previewing() const { return previewing; }
    bool Lost() const { return deviceLost; }
    // The device stopped delivering on its own (pulled out); any thread.
    void MarkLost() { deviceLost = true; }
    // The same device was opened again.
    void ClearLost() { deviceLost = false; }
    // Frames the cameras or their connections lost, a running total (a capture counts the difference); any
    // thread.
    std::uint64_t FramesLost() const { return framesLost; }

private:
    bool StartLocked(int resolutionIndex);  // caller holds deviceLock
    void Deliver(Frame&& frame);            // the device's thread

    CameraState& state;
    FrameSink frames;
    LostSink lost;
    std::mutex deviceLock;  // serialises starting, stopping and switching between the two threads
    std::atomic<bool> previewing{false};
    std::atomic<bool> stopping{false};  // the preview is being stopped: no switch restarts the stream
    std::atomic<bool> deviceLost{false};
    std::atomic<std::uint64_t> framesLost{0};
    // The device's thread, or a caller holding deviceLock while none streams.
    FrameNumbers numbers;
};

}  // namespace zorizided
