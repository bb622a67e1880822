// Captures with the current camera: switches the stream to the capture resolution, runs the capture engine
// and turns its events into the capture messages (0x700, 0x701). The processing thread offers it frames.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "CameraState.h"
#include "FrameResults.h"
#include "LastError.h"
#include "MessagePoster.h"
#include "ParameterStore.h"
#include "StreamControl.h"
#include "camera/CameraRecords.h"

namespace zorizided {

class CaptureEngine;
struct CaptureFrame;

class CaptureControl {
public:
    CaptureControl(CameraState& state, StreamControl& stream, const FrameResults& results,
                   ParameterStore& store, const MessagePoster& poster, LastError& errors);
    ~CaptureControl();  // finishes a running capture's files

    // Captures as `request` says; `configuration` (the caller's settings before any save dialog) is kept.
    bool Capture(const CameraCaptureConfig& configuration, const CameraCaptureConfig& request,
                 std::uint32_t notifyWindow);
    bool Release();
    bool SavedFileName(int index, std::string* name);
    bool Busy() const;
    // Why the last capture failed or ended early; empty when it completed.
    std::string CaptureError() const;
    // Frames the camera lost from the start of the last capture to its end (so far, while it runs).
    std::uint64_t FramesLost() const;
    // A network camera's stream packets (resent, missing) from the start of the last capture to now; false
    // for a camera whose stream has no packets to lose. User-interface thread.
    bool PacketsSinceCaptureStart(PacketCounts* counts) const;
    // Ends a running capture early, naming why; does not wait. Any thread.
    void Interrupt(const std::string& reason);
    // True when no capture runs. Otherwise lets it finish its files on a thread of its own without blocking
    // the caller, who asks again later (ZORIzidedUnInit).
    bool FinishInBackground();
    // Ends a running capture and waits for it.
    void Shutdown();

    // Processing thread: whether a frame now would be taken, and taking it.
    bool WantsFrame(double nowSec) const;
    // Once the preview runs: the encoders load in the background before the user asks for a capture.
    void PrepareEncoders();
    void Offer(const CaptureFrame& frame);
    // Whether a capture needs the stream as it is (starting, or running at the capture resolution).
    bool HoldsStream() const;

private:
    std::uint64_t LostSinceCaptureStart() const;

    CameraState& state;
    StreamControl& stream;
    const FrameResults& results;
    ParameterStore& store;
    const MessagePoster& poster;
    LastError& errors;
    std::unique_ptr<CaptureEngine> engine;
    std::atomic<bool> starting{false};  // the stream runs at the capture resolution for a capture not begun
    std::thread stopper;                // finishes a capture that UnInit interrupted; user-interface thread
    std::atomic<bool> stopperDone{false};
    std::atomic<std::uint64_t> lostBeforeCapture{0};  // the stream's count when the capture started
    std::atomic<std::uint64_t> lostInCapture{0};      // kept when the capture's last event arrives
    PacketCounts packetsBeforeCapture;                // user-interface thread
};

}  // namespace zorizided
