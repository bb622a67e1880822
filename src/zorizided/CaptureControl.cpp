#include "CaptureControl.h"

#include <malloc.h>

#include <filesystem>

#include "CaptureConfig.h"
#include "camera/CameraMessages.h"
#include "capture/CaptureEngine.h"
#include "platform/TextMarker.h"

namespace zorizided {

CaptureControl::CaptureControl(CameraState& state, StreamControl& stream, const FrameResults& results,
                               ParameterStore& store, const MessagePoster& poster, LastError& errors)
    : state(state),
      stream(stream),
      results(results),
      store(store),
      poster(poster),
      errors(errors),
      engine(std::make_unique<CaptureEngine>()) {}

CaptureControl::~CaptureControl() {
    Shutdown();
}

void CaptureControl::Shutdown() {
    if (stopper.joinable()) {
        stopper.join();
    }
    engine->Stop();
}

bool CaptureControl::Busy() const {
    return engine->Busy();
}

std::string CaptureControl::CaptureError() const {
    return engine->LastError();
}

std::uint64_t CaptureControl::FramesLost() const {
    return Busy() ? LostSinceCaptureStart() : lostInCapture.load();
}

bool CaptureControl::PacketsSinceCaptureStart(PacketCounts* counts) const {
    PacketCounts now;
    if (!state.device || !state.device->CountsPackets(&now)) {
        return false;
    }
    // A camera opened again since counts from zero.
    const auto since = [](std::uint64_t total, std::uint64_t before) {
        return total >= before ? total - before : total;
    };
    counts->resent = since(now.resent, packetsBeforeCapture.resent);
    counts->missing = since(now.missing, packetsBeforeCapture.missing);
    return true;
}

std::uint64_t CaptureControl::LostSinceCaptureStart() const {
    return stream.FramesLost() - lostBeforeCapture;
}

void CaptureControl::Interrupt(const std::string& reason) {
    engine->Interrupt(reason);
}

bool CaptureControl::Capture(const CameraCaptureConfig& configuration, const CameraCaptureConfig& request,
                             std::uint32_t notifyWindow) {
    if (!state.HasCamera() || !stream.Previewing() || stream.Lost()) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "the camera does not preview"));
    }
    if (Busy()) {
        return errors.Fail(QT_TRANSLATE_NOOP("reasons", "a capture is running"));
    }
    if (const std::string problem = CaptureConfigProblem(request); !problem.empty()) {
        return errors.Fail(problem);
    }
    std::error_code ec;
    std::filesystem::create_directories(request.folderPath, ec);
    const CaptureSettings settings = ToCaptureSettings(request, results.FrameRate());
    // The events only post: the engine's last one may be waited for (Busy) under CameraState::lock.
    CaptureEvents events;
    events.frameTaken = [this, notifyWindow](int index) {
        poster.Post(notifyWindow, camera::kMsgCaptureFrame, index, 0);
    };
    events.fileSaved = [this, notifyWindow](int index, long status) {
        if (status != kSavedMore) {
            lostInCapture = LostSinceCaptureStart();
        }
        poster.Post(notifyWindow, camera::kMsgCaptureSaved, index, status);
    };

    // The stream runs at the capture resolution until the capture ends; the processing thread then returns
    // it to the preview's, but not before the engine has started.
    starting = true;
    if (state.view.resCapture != state.view.resPreview) {
        stream.SwitchTo(state.view.resCapture);
    }
    lostBeforeCapture = stream.FramesLost();
    lostInCapture = 0;
    packetsBeforeCapture = PacketCounts();
    if (state.device) {
        state.device->CountsPackets(&packetsBeforeCapture);
    }
    std::string error;
    const bool started = engine->Start(settings, events, &error);
    starting = false;
    if (!started) {
        stream.ReturnToPreview([this] { return HoldsStream(); });
        return errors.Fail(error);
    }
    store.KeepCaptureConfig(configuration);
    return true;
}

bool CaptureControl::Release() {
    engine->Stop();
    // The capture's threads kept their frames in allocator arenas of their own; hand the freed ones back, so
    // that a day of captures does not hold on to the largest burst's memory.
    ::malloc_trim(0);
    if (stream.Previewing()) {
        stream.ReturnToPreview([this] { return HoldsStream(); });
    }
    return true;
}

bool CaptureControl::SavedFileName(int index, std::string* name) {
    if (name == nullptr) {
        return errors.Fail("null pointer");
    }
    const std::string found = engine->FileName(index);
    if (found.empty()) {
        return errors.Fail("no saved file has that index");
    }
    *name = found;
    return true;
}

bool CaptureControl::FinishInBackground() {
    if (!Busy()) {
        if (stopper.joinable()) {
            stopper.join();
        }
        return true;
    }
    // A stopper that has finished stopped an earlier capture: this one, started since, needs its own.
    if (stopper.joinable() && stopperDone) {
        stopper.join();
    }
    if (!stopper.joinable()) {
        stopperDone = false;
        stopper = std::thread([this] {
            engine->Stop();
            stopperDone = true;
        });
    }
    return false;
}

void CaptureControl::PrepareEncoders() {
    CaptureEngine::PrepareEncoders();
}

bool CaptureControl::WantsFrame(double nowSec) const {
    return engine->Busy() && engine->WantsFrame(nowSec);
}

void CaptureControl::Offer(const CaptureFrame& frame) {
    engine->OfferFrame(frame);
}

bool CaptureControl::HoldsStream() const {
    // `starting` first: a capture that has just begun is busy by the time `starting` turns false.
    return starting || engine->Busy();
}

}  // namespace zorizided
