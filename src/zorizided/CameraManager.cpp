/*
 * Owns the camera in use and the list of known cameras, and connects the parts that stream,
 * process, show and capture its frames. A frame goes from the stream to the worker, which has the
 * processor handle it. The lock in the shared state guards what the callbacks also touch, such as
 * the device, the windows and the note of a camera that went away. Changing cameras needs a
 * stopped preview. When a camera is lost its path is remembered, so that a later search can open
 * it again and announce its return.
 */
#include "CameraManager.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "BackendTable.h"
#include "ControlRanges.h"
#include "Records.h"
#include "UserFolders.h"
#include "camera/CameraMessages.h"
#include "platform/Reason.h"

namespace zorizided {
namespace {

// Device paths are compared without regard to case, as the device notifications spell them either way.
std::string Lower(std::string text) {
    // The character is taken as unsigned, because tolower is undefined for negative values, which
    // bytes above 127 would be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

}  // namespace

// Built on first use, once even if threads race for it, and destroyed when the program ends.
CameraManager& CameraManager::Instance() {
    static CameraManager manager;
    return manager;
}

// The callbacks reach other members through this and use them only when called, so stream and
// worker can refer to parts that are set up later.
CameraManager::CameraManager()
    : flats(std::filesystem::path(SettingsFilePath()).parent_path().string()),
      parameters(SettingsFilePath(), state, errors),
      stream(
          state, [this](Frame&& frame) { worker.Offer(std::move(frame)); }, [this] { StreamLost(); }),
      view(state, stream, errors),
      exposure(state, errors),
      colour(state, results, flats, faults, errors),
      levels(state, results, errors),
      capture(state, stream, results, parameters, poster, errors),
      processor(state, results, capture, exposure, levels, stream, poster),
      worker([this](const Frame& frame) { processor.Process(frame); }) {
    // Started on the simulated cameras; HALVICAP_CAMERA or the command line choose another backend.
    std::string error;
    // Unset or "sim" goes straight to the simulated cameras. Another name is tried, and if it
    // fails the reason is printed and the simulated ones are used.
    const char* chosen = std::getenv("HALVICAP_CAMERA");
    if (chosen != nullptr && std::string(chosen) != "sim") {
        backend = MakeBackend(chosen, &error);
        if (!backend) {
            std::fprintf(stderr, "HALVICAP_CAMERA=%s: %s\n", chosen, error.c_str());
        }
    }
    if (!backend) {
        backend = MakeBackend("sim", &error);
    }
    // Fills the list and, as no camera is open yet, opens the first one found.
    ReflashCamera();
}

// The capture is shut down before the stream that feeds it is stopped.
CameraManager::~CameraManager() {
    capture.Shutdown();
    StopPreview();
}

bool CameraManager::SelectBackend(const std::string& name) {
    std::string error;
    // Made before anything is closed, so that an unknown name or a missing library leaves the
    // present camera as it was.
    std::unique_ptr<Backend> next = MakeBackend(name, &error);
    if (!next) {
        return Fail(error);
    }
    if (stream.Previewing()) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "stop the preview before changing the camera backend"));
    }
    // The device is closed before the back end that opened it is replaced. A camera remembered
    // from the old back end is forgotten too, so the new one does not look for it.
    CloseCamera();
    cameras.clear();
    ForgetGoneCamera();
    // "none" stays without cameras, so the saved network addresses are not added to it.
    backend = name == "none" ? std::move(next) : WithNetworkCameras(std::move(next));
    ReflashCamera();
    return true;
}

std::unique_ptr<Backend> CameraManager::WithNetworkCameras(std::unique_ptr<Backend> chosen) {
    // Each round wraps the list so far as the first part, so saved network cameras come after the
    // others. An address that cannot be used is passed over and the rest still join.
    for (const std::string& address : parameters.NetworkCameras()) {
        std::string error;
        if (std::unique_ptr<Backend> named = MakeNetworkCameraBackend(address, &error)) {
            chosen = CombineBackends(std::move(chosen), std::move(named));
        } else {
            std::fprintf(stderr, "%s\n", error.c_str());  // the GenICam library is missing here
        }
    }
    return chosen;
}

bool CameraManager::AddNetworkCamera(const std::string& address, int* index) {
    if (stream.Previewing()) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "stop the preview before adding a camera"));
    }
    if (address.empty()) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "no address given"));
    }
    std::string error;
    std::unique_ptr<Backend> named = MakeNetworkCameraBackend(address, &error);
    if (!named) {
        return Fail(error);
    }
    const std::vector<DeviceEntry> entry = named->Enumerate();  // the address alone, without the network
    // The address is saved only once a camera has answered there, as the second test does not run
    // for an empty list. If saving fails, no new reason is set here.
    if (entry.empty() || !parameters.AddNetworkCamera(address)) {
        return entry.empty()
                   ? Fail(platform::Reason(QT_TRANSLATE_NOOP("reasons", "no camera at %1"), address))
                   : false;
    }
    backend = CombineBackends(std::move(backend), std::move(named));
    ReflashCamera();
    *index = IndexOfPath(entry.front().devicePath);
    return true;
}

// ---- Life cycle -------------------------------------------------------------------------------

bool CameraManager::Init(int previewResIndex, std::shared_ptr<LiveOutput> output, std::uint32_t reportWindow,
                         std::uint32_t mainWindow) {
    if (faults.failInit) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "the camera did not start"));
    }
    if (!state.HasCamera()) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "no camera"));
    }
    // A lost stream needs a freshly opened device before it can start. Without a loss the
    // reopening is skipped.
    if (stream.Lost() && !ReopenLostDevice()) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "the camera is not connected"));
    }
    // Both ends are allowed: with 4 resolutions, 0 to 3 pass.
    if (!InRange(previewResIndex, 0, int(state.Model().resolutions.size()) - 1)) {
        return Fail("resolution index out of range");
    }
    if (!output) {
        return Fail("no image window");
    }
    // A preview that still runs is ended before its output and windows are replaced.
    StopPreview();
    {
        std::lock_guard<std::mutex> guard(state.lock);
        state.view.resPreview = previewResIndex;
        if (state.view.resLock) {
            // With the lock on, the capture resolution follows the preview's.
            state.view.resCapture = previewResIndex;
        }
        state.output = std::move(output);
        state.reportWindow = reportWindow;
        state.mainWindow = mainWindow;
    }
    // Results of the former preview are cleared first. The worker then starts before the stream,
    // so that the first frame finds it running.
    results.Reset();
    worker.Start();
    if (!stream.StartPreview(previewResIndex)) {
        // Undoes the steps above: the worker ends and the output is released.
        StopPreview();
        return Fail(QT_TRANSLATE_NOOP("reasons", "the camera did not start streaming"));
    }
    return true;
}

bool CameraManager::ParameterInit() {
    if (!state.HasCamera()) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "no camera"));
    }
    state.ApplySensor(false);
    return true;
}

bool CameraManager::UnInit() {
    if (faults.refuseUnInit > 0) {
        // Counts down on each refusal: a value of 2 makes two calls fail and lets the third go on.
        --faults.refuseUnInit;
        return Fail(QT_TRANSLATE_NOOP("reasons", "the camera is busy"));
    }
    if (state.HasCamera() && state.device->Gone()) {
        DeviceLost();  // the removal was heard before the stream noticed: the capture ends as disconnected
    }
    // Must succeed before the preview stops. Until then this returns with the preview running, and
    // the caller tries again.
    if (!capture.FinishInBackground()) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "a capture is still finishing"));
    }
    StopPreview();
    return true;
}

void CameraManager::StopPreview() {
    // The stream stops first, so that no more frames reach the worker, and the output is released
    // only after both have ended. The state lock is not held meanwhile, because StreamLost, which
    // the stream calls, takes it too.
    stream.Stop();
    worker.Stop();
    {
        std::lock_guard<std::mutex> guard(state.lock);
        state.output.reset();
    }
    results.ReleaseFrame();
}

// ---- Cameras ----------------------------------------------------------------------------------

int CameraManager::ReflashCamera() {
    // Kept as a path, since positions mean nothing once the list is replaced.
    const std::string currentPath = state.HasCamera() ? state.device->DevicePath() : std::string();
    cameras = backend->Enumerate();
    currentIndex = -1;
    for (int i = 0; i < int(cameras.size()); ++i) {
        if (state.HasCamera() && cameras[i].devicePath == currentPath) {
            currentIndex = i;
        }
    }
    if (state.HasCamera() && currentIndex < 0) {
        // Comes before the remembered camera is read below, because it is what remembers the one
        // just found missing.
        DropGoneCamera();
    }
    // A copy, still needed after ForgetGoneCamera has cleared the original.
    const GoneCamera gone = ReadGoneCamera();
    const int back = gone.path.empty() ? -1 : IndexOfPath(gone.path);
    if (!state.HasCamera() && !cameras.empty()) {
        // With no remembered camera in the list, back is -1 and max makes it 0, the first camera.
        OpenCamera(std::max(back, 0));  // the camera that went away, when it is back
    }
    if (back >= 0) {
        // Forgotten as soon as it is listed again, even if another camera is in use. The message
        // goes out only if it was previewing and is now the current one.
        ForgetGoneCamera();
        if (gone.previewing && currentIndex == back) {
            // The camera whose preview was lost is back and in use again: the main frame restarts its
            // preview.
            poster.Post(state.mainWindow, camera::kMsgCameraStarted, 0, 0);
        }
    }
    return int(cameras.size());
}

CameraManager::GoneCamera CameraManager::ReadGoneCamera() const {
    // The stream's callback writes this record too, so it is copied under the lock.
    std::lock_guard<std::mutex> guard(state.lock);
    return goneCamera;
}

// Device paths come from the system's notifications in either case.
int CameraManager::IndexOfPath(const std::string& devicePath) const {
    const std::string wanted = Lower(devicePath);
    for (int i = 0; i < int(cameras.size()); ++i) {
        if (Lower(cameras[i].devicePath) == wanted) {
            return i;
        }
    }
    // Callers take -1 as "not in the list".
    return -1;
}

// Ends the background questions as well as the note itself, so that no return is awaited any more.
void CameraManager::ForgetGoneCamera() {
    returnWatch.Stop();
    std::lock_guard<std::mutex> guard(state.lock);
    goneCamera = GoneCamera();
}

int CameraManager::CameraCount() {
    const std::vector<DeviceEntry> plugged = backend->Enumerate();
    // The current path is saved before entries are erased, because erasing moves the positions
    // behind them.
    const std::string currentPath = currentIndex >= 0 ? cameras[currentIndex].devicePath : std::string();
    // Only removes. With A, B and C known and A, C and D plugged in, A and C remain and 2 is
    // returned; D waits for ReflashCamera.
    std::erase_if(cameras, [&](const DeviceEntry& known) {
        return std::none_of(plugged.begin(), plugged.end(),
                            [&](const DeviceEntry& e) { return e.devicePath == known.devicePath; });
    });
    const auto current = std::find_if(cameras.begin(), cameras.end(),
                                      [&](const DeviceEntry& e) { return e.devicePath == currentPath; });
    currentIndex = currentPath.empty() || current == cameras.end() ? -1 : int(current - cameras.begin());
    if (state.HasCamera() && currentIndex < 0) {
        DropGoneCamera();
    }
    return int(cameras.size());
}

std::vector<std::string> CameraManager::CameraNames(int* current) const {
    std::vector<std::string> names;
    for (const DeviceEntry& entry : cameras) {
        // Counts the names given so far that start with this one, so three cameras called "Cam"
        // become "Cam", "Cam (2)" and "Cam (3)".
        const int same = int(std::count_if(
            names.begin(), names.end(), [&](const std::string& n) { return n.rfind(entry.name, 0) == 0; }));
        names.push_back(same == 0 ? entry.name : entry.name + " (" + std::to_string(same + 1) + ")");
    }
    *current = currentIndex;
    return names;
}

// Needs a valid index and the former camera closed. If the camera does not answer, the reason is
// recorded and the state stays without a device, which callers see from HasCamera.
void CameraManager::OpenCamera(int index) {
    returnWatch.Stop();
    std::unique_ptr<Device> opened = backend->Open(cameras[index].devicePath);
    std::function<bool()> probe = backend->ReturnProbe(cameras[index].devicePath);
    if (!opened) {
        Fail(platform::Reason(QT_TRANSLATE_NOOP("reasons", "%1 does not answer"), cameras[index].name));
        return;
    }
    const CameraModel& m = opened->Model();
    // The order matters: the model's defaults first, then the saved values over them, and last the
    // fit to what this model allows.
    CameraSettings settings = CameraSettings::Defaults(m);
    parameters.ReadStartup(m.code, &settings);
    settings.FitTo(m);
    std::shared_ptr<const FlatField> flat = flats.Load(m.code);
    // A saved "on" counts only if a calibration for this model was loaded.
    settings.processing.flatField = settings.processing.flatField && flat != nullptr;
    // Taken only now, after the device was opened and the files were read, so that others do not
    // wait for those.
    std::lock_guard<std::mutex> guard(state.lock);
    ViewGeometry& view = state.view;
    // Keeps the chosen preview size where possible: index 5 on a model with 3 resolutions becomes
    // 2.
    view.resPreview = std::min(view.resPreview, int(m.resolutions.size()) - 1);
    view.resCapture = 0;
    view.resLock = view.resLock && m.resLock;
    if (view.resLock) {
        view.resCapture = view.resPreview;
    }
    view.crop.reset();
    state.device = std::move(opened);
    returnProbe = std::move(probe);
    state.settings = settings;
    state.flat = flat;
    currentIndex = index;
    stream.ClearLost();  // a camera that had gone away is back
}

void CameraManager::CloseCamera() {
    // The stream and the worker must have ended before the device they use is destroyed.
    StopPreview();
    returnWatch.Stop();
    std::lock_guard<std::mutex> guard(state.lock);
    state.device.reset();
    returnProbe = nullptr;
    state.flat.reset();
    state.view.crop.reset();
    currentIndex = -1;
}

bool CameraManager::ChoiceCamera(int index) {
    if (stream.Previewing()) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "stop the preview before choosing another camera"));
    }
    if (!InRange(index, 0, int(cameras.size()) - 1)) {
        return Fail("camera index out of range");
    }
    // Only a different camera is closed and opened, so choosing the current one keeps its
    // settings.
    if (index != currentIndex) {
        ForgetGoneCamera();  // the user chose another camera
        CloseCamera();
        OpenCamera(index);
        return state.HasCamera();  // with the reason it did not open
    }
    return state.HasCamera() || Fail(QT_TRANSLATE_NOOP("reasons", "the camera could not be opened"));
}

bool CameraManager::SetCamera(int cameraType) {
    if (stream.Previewing()) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "stop the preview before choosing another camera"));
    }
    if (cameraType == -1) {
        ForgetGoneCamera();  // released: when it comes back the user starts it
        CloseCamera();
        return true;
    }
    ReflashCamera();  // a camera of that model may have just been plugged in
    // The first camera of the model is taken, even when a later one of the same model is in use.
    for (int i = 0; i < int(cameras.size()); ++i) {
        if (cameras[i].modelCode == cameraType) {
            return ChoiceCamera(i);
        }
    }
    return Fail("no camera of model " + std::to_string(cameraType));
}

bool CameraManager::RemoveCurrentCamera() {
    if (stream.Previewing()) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "stop the preview before removing the camera"));
    }
    if (!state.HasCamera()) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "no camera"));
    }
    // Saved first, because CloseCamera sets currentIndex to -1.
    const int index = currentIndex;
    ForgetGoneCamera();  // released: when it comes back the user starts it
    CloseCamera();
    if (index >= 0) {  // else it has already left the list
        cameras.erase(cameras.begin() + index);
    }
    return true;
}

bool CameraManager::ChangeCamera(int* index, const std::string& devicePath, bool arrived) {
    if (index == nullptr) {
        return Fail("null pointer");
    }
    if (arrived) {
        // The list is searched anew before the path is looked up, since an arriving camera may not
        // be in it yet.
        ReflashCamera();
        *index = IndexOfPath(devicePath);
        return *index >= 0 || Fail("not one of the library's cameras");
    }
    *index = IndexOfPath(devicePath);
    if (*index < 0) {
        return Fail("not one of the library's cameras");
    }
    // Closes the device and leaves currentIndex at -1. The caller still gets the position from
    // before the removal.
    if (*index == currentIndex) {
        DropGoneCamera();
    }
    cameras.erase(cameras.begin() + *index);
    // Another camera is in use, and the removal may have moved it: with position 0 removed, the
    // current camera goes from 2 to 1.
    if (state.HasCamera()) {
        const std::string& path = state.device->DevicePath();
        currentIndex = int(std::find_if(cameras.begin(), cameras.end(),
                                        [&](const DeviceEntry& e) { return e.devicePath == path; }) -
                           cameras.begin());
    }
    return true;
}

void CameraManager::DeviceLost() {
    {
        std::lock_guard<std::mutex> guard(state.lock);
        // Only a running preview is noted here, marked to be restarted. The lock is released
        // before the stream and the capture are told.
        if (state.device && stream.Previewing()) {
            goneCamera = {state.device->DevicePath(), true};
        }
    }
    stream.MarkLost();
    capture.Interrupt("The camera was disconnected during the capture");
}

// The stream ended on its own. The main frame hears of it also when no removal notice comes (a network
// camera's lost link); such a camera is asked in the background until it answers, and its return is then
// announced as a USB camera's is.
void CameraManager::StreamLost() {
    // Has to come first, because it fills in the path that is read below.
    DeviceLost();
    std::uint32_t mainWindow = 0;
    std::function<bool()> probe;
    std::string path;
    {
        // Window, probe and path are copied together under the lock, and the watch and the message
        // then run without it.
        std::lock_guard<std::mutex> guard(state.lock);
        mainWindow = state.mainWindow;
        probe = returnProbe;
        path = goneCamera.path;
    }
    // A back end without a probe for this camera gives an empty function, and then nothing is
    // watched.
    if (probe && !path.empty()) {
        returnWatch.Start(path, std::move(probe));
    }
    poster.Post(mainWindow, camera::kMsgCameraLost, 0, 0);
}

// The removal may be heard before the stream notices: a running capture ends as disconnected and a running
// preview is remembered either way; an idle camera is remembered too, to be chosen again when it is back.
// Nothing to wait for: the camera is gone.
void CameraManager::DropGoneCamera() {
    DeviceLost();
    {
        std::lock_guard<std::mutex> guard(state.lock);
        // If DeviceLost has just noted this camera as previewing, the paths match and the note is
        // kept. Otherwise it is noted as idle.
        if (goneCamera.path != state.device->DevicePath()) {
            goneCamera = {state.device->DevicePath(), false};
        }
    }
    // Comes last, because the path is read from the device that this destroys.
    CloseCamera();
}

bool CameraManager::ReopenLostDevice() {
    StopPreview();
    // The old device object is still held here, so a failure leaves the camera in place and still
    // marked lost.
    std::unique_ptr<Device> fresh = backend->Open(state.device->DevicePath());
    if (!fresh) {
        return false;
    }
    // The settings stay: the same camera is back.
    returnWatch.Stop();
    std::lock_guard<std::mutex> guard(state.lock);
    state.device = std::move(fresh);
    stream.ClearLost();
    return true;
}

// ---- Records ----------------------------------------------------------------------------------

void CameraManager::FillMgr(CameraMgrParameter& r) {
    const bool capturing = capture.Busy();
    // A lost stream counts as stopped even though the preview was never ended by the user.
    const bool previewStopped = !(stream.Previewing() && !stream.Lost());
    std::lock_guard<std::mutex> guard(state.lock);
    BuildMgrRecord(state, parameters, previewStopped, capturing, r);
}

void CameraManager::FillCur(CameraCurParameter& r) {
    std::lock_guard<std::mutex> guard(state.lock);
    BuildCurRecord(state, parameters.CurrentGroupId(), r);
}

void CameraManager::FillInfo(CameraParameterInfo& r) {
    int current = 0;
    const std::vector<std::string> names = CameraNames(&current);
    std::lock_guard<std::mutex> guard(state.lock);
    // The numbered list name comes first. An open camera that is not in the list goes by its model
    // name, and without a camera the name is empty.
    const std::string name = current >= 0 ? names[current] : state.HasCamera() ? state.Model().name : "";
    BuildInfoRecord(state, current, name, r);
}

bool CameraManager::PacketCounts(bool sinceCapture, zorizided::PacketCounts* counts) {
    if (!state.HasCamera()) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "no camera"));
    }
    // The capture counts from its own start, while the device reports its own totals. Either may
    // have nothing to count, which becomes the reason below.
    const bool counted =
        sinceCapture ? capture.PacketsSinceCaptureStart(counts) : state.device->CountsPackets(counts);
    return counted || Fail("the camera's stream has no packets to count");
}

bool CameraManager::NextFrame(int timeoutMs, cv::Mat* display, cv::Mat* full, FrameStats* stats) {
    if (!stream.Previewing()) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "the camera does not preview"));
    }
    // Waits up to timeoutMs for the next processed frame and fails when none came.
    return results.WaitForNext(timeoutMs, display, full, stats) || Fail("no frame arrived");
}

}  // namespace zorizided
