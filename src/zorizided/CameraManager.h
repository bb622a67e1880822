// The camera library's state behind every operation, as a thin facade over units with one job each (one
// camera manager per process, like libcamera's): it owns the backend and the list of its cameras, opens and
// closes the current one, starts and stops the preview and follows cameras that go and come back. The
// operations on the current camera are its units':
//   View()       show rectangle, crop, mirror, resolutions          (ViewControl)
//   Exposure()   exposure, gains, speed, data width, automatic loop  (ExposureControl)
//   Colour()     colour controls, white/black balance, flat field    (ColourControl)
//   Levels()     black level, levels, histogram                      (LevelsControl)
//   Parameters() capture configuration, groups, start-up settings    (ParameterStore)
//   Capture()    captures                                            (CaptureControl)
// Inside, StreamControl runs the device's stream, FrameWorker the processing thread and FrameProcessor the
// work on each frame, FrameResults keeps the last one. No Qt here: the thin layer hands in plain values and
// receives display images (LiveOutput) and messages (MessagePoster).
//
// Threads and locks: operations run on the user-interface thread. CameraState::lock guards what the
// processing thread shares with them (settings, view, flat field, where output goes); FrameResults and
// FrameWorker have locks of their own, StreamControl's device lock serialises the stream's starts and stops.
// Where one lock is taken inside another, the order is: device lock, CameraState::lock, the capture engine's.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <opencv2/core.hpp>

#include "CameraState.h"
#include "CaptureControl.h"
#include "ColourControl.h"
#include "ExposureControl.h"
#include "FlatFieldStore.h"
#include "FrameProcessor.h"
#include "FrameResults.h"
#include "FrameWorker.h"
#include "InjectedFaults.h"
#include "LastError.h"
#include "LevelsControl.h"
#include "LiveOutput.h"
#include "MessagePoster.h"
#include "ParameterStore.h"
#include "ReturnWatch.h"
#include "StreamControl.h"
#include "ViewControl.h"
#include "camera/CameraRecords.h"

namespace zorizided {

class CameraManager {
public:
    static CameraManager& Instance();
    ~CameraManager();

    bool SelectBackend(const std::string& name);
    // Records why an operation failed; returns false.
    bool Fail(const std::string& message) { return errors.Fail(message); }
    const std::string& LastErrorText() const { return errors.Text(); }
    void SetPoster(PostFunction function) { poster.Install(function); }
    Faults& InjectedFaults() { return faults; }

    // Life cycle. `mainWindow` is told with 0x500 when a camera that went away while previewing comes back.
    bool Init(int previewResIndex, std::shared_ptr<LiveOutput> output, std::uint32_t reportWindow,
              std::uint32_t mainWindow);
    bool ParameterInit();
    bool UnInit();

    // Cameras.
    int ReflashCamera();
    // The known cameras still plugged in: those that went away leave the list (the one in use is let go, its
    // running preview remembered to start again when it is back); new ones join only through ReflashCamera or
    // SetCamera.
    int CameraCount();
    std::vector<std::string> CameraNames(int* current) const;
    bool ChoiceCamera(int index);
    bool SetCamera(int cameraType);
    bool RemoveCurrentCamera();
    bool ChangeCamera(int* index, const std::string& devicePath, bool arrived);

    // Records.
    void FillMgr(CameraMgrParameter& r);
    void FillCur(CameraCurParameter& r);
    void FillInfo(CameraParameterInfo& r);

    ViewControl& View() { return view; }
    ExposureControl& Exposure() { return exposure; }
    ColourControl& Colour() { return colour; }
    LevelsControl& Levels() { return levels; }
    ParameterStore& Parameters() { return parameters; }
    CaptureControl& Capture() { return capture; }

    // The camera's stream packets since it was opened or since the last capture started; false with the
    // reason for a camera without packets.
    bool PacketCounts(bool sinceCapture, zorizided::PacketCounts* counts);

    // For tests and benchmarks: the frames the cameras lost on the way since the library started.
    std::uint64_t StreamFramesLost() const { return stream.FramesLost(); }
    // For tests and benchmarks: waits up to `timeoutMs` for a frame processed after this call.
    bool NextFrame(int timeoutMs, cv::Mat* display, cv::Mat* full, FrameStats* stats);

private:
    CameraManager();

    void OpenCamera(int index);
    void CloseCamera();
    void StopPreview();
    void DeviceLost();  // any thread
    void StreamLost();  // the device's thread
    void DropGoneCamera();
    bool ReopenLostDevice();
    struct GoneCamera {
        std::string path;  // empty: none
        bool previewing = false;
    };
    GoneCamera ReadGoneCamera() const;
    int IndexOfPath(const std::string& devicePath) const;  // -1 for none in the list
    void ForgetGoneCamera();

    // Declared in the order they depend on each other; destroyed the other way round.
    LastError errors;
    Faults faults;
    MessagePoster poster;
    CameraState state;
    FlatFieldStore flats;
    ParameterStore parameters;
    FrameResults results;
    StreamControl stream;
    ViewControl view;
    ExposureControl exposure;
    ColourControl colour;
    LevelsControl levels;
    CaptureControl capture;
    FrameProcessor processor;
    FrameWorker worker;

    // The backend and its cameras; user-interface thread only.
    std::unique_ptr<Backend> backend;
    std::vector<DeviceEntry> cameras;
    int currentIndex = -1;
    // The camera in use that went away, and whether it was previewing, until it comes back or the user
    // chooses or releases a camera; guarded by state.lock (the stream's thread hears of the loss).
    GoneCamera goneCamera;
    // How to ask the camera in use whether it is back when nothing announces it (a network camera); empty
    // for the others. Guarded by state.lock.
    std::function<bool()> returnProbe;
    ReturnWatch returnWatch;
};

}  // namespace zorizided
