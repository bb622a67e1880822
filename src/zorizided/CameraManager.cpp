#include "CameraManager.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <opencv2/imgproc.hpp>

#include "UserFolders.h"
#include "camera/CameraMessages.h"
#include "capture/CaptureEngine.h"
#include "platform/AtomicFile.h"

namespace zorizided {
namespace {

using camera::kFrameRateUnit;
using camera::kMsgCameraStarted;
using camera::kMsgCaptureFrame;
using camera::kMsgCaptureSaved;
using camera::kMsgFrameReport;

constexpr double kReportPeriodSec = 0.1;  // frame reports at most ten times a second
constexpr int kMaxGroups = 4;
constexpr int kAeTargetMin = 10, kAeTargetMax = 240;
constexpr int kGammaMin = 20, kGammaMax = 180;
constexpr int kContrastMin = 0, kContrastMax = 100;
constexpr int kSaturationMin = 0, kSaturationMax = 255;
constexpr int kColourGainMin = 0, kColourGainMax = 255;
constexpr int kLongExposureMsMin = 1000, kLongExposureMsMax = 3600000;
constexpr int kLongExposureUnitMs = 10;  // a long-exposure value counts 10 ms
constexpr double kMinExposureMs = 0.1;
constexpr double kOverExposedFraction = 0.001;  // more saturated samples than this spoil a measurement
constexpr int kFlatWidth = 128;
constexpr int kDefaultShowWidth = 1024;

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

bool ValidCaptureConfig(const CameraCaptureConfig& c, std::string* error) {
    const std::string& name = c.fileName;
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name == "." ||
        name == ".." || name.find('\0') != std::string::npos) {
        *error = "the file name must not contain a path separator";
        return false;
    }
    if (name.empty() && !c.timestampName) {
        *error = "the file name is empty";
        return false;
    }
    if (c.fileType != kFileBmp && c.fileType != kFileJpg && c.fileType != kFileTif &&
        c.fileType != kFileRaw && c.fileType != kFileAvi) {
        *error = "unknown file type";
        return false;
    }
    if (c.frameCount < 1 || c.intervalMs < 0 || c.captureCount < 1 || c.captureMode > 2) {
        *error = "frame count, interval, length or capture mode out of range";
        return false;
    }
    if (c.folderPath.empty()) {
        *error = "no save folder";
        return false;
    }
    std::error_code ec;
    if (std::filesystem::exists(c.folderPath, ec)) {
        if (!std::filesystem::is_directory(c.folderPath, ec) || ::access(c.folderPath.c_str(), W_OK) != 0) {
            *error = "the save folder cannot be written: " + c.folderPath;
            return false;
        }
    } else if (c.folderPath != DefaultSaveFolder()) {
        *error = "the save folder does not exist: " + c.folderPath;
        return false;
    }
    return true;
}

}  // namespace

CameraManager& CameraManager::Instance() {
    static CameraManager manager;
    return manager;
}

CameraManager::CameraManager() : filePath(SettingsFilePath()), engine(std::make_unique<CaptureEngine>()) {
    const char* chosen = std::getenv("HALVICAP_CAMERA");
    backend = MakeBackend(chosen != nullptr && MakeBackend(chosen) ? chosen : "sim");
    backend->WatchArrivals([this](const std::string& path) { DeviceArrived(path); });
    LoadSettings();
    ReflashCamera();
}

CameraManager::~CameraManager() {
    if (captureStopper.joinable()) {
        captureStopper.join();
    }
    engine->Stop();
    StopPreview();
}

bool CameraManager::Fail(const std::string& message) {
    lastError = message;
    return false;
}

bool CameraManager::SelectBackend(const std::string& name) {
    std::unique_ptr<Backend> next = MakeBackend(name);
    if (!next) {
        return Fail("unknown camera backend: " + name);
    }
    if (previewing) {
        return Fail("stop the preview before changing the camera backend");
    }
    CloseCamera();
    cameras.clear();
    backend->WatchArrivals(nullptr);
    backend = std::move(next);
    backend->WatchArrivals([this](const std::string& path) { DeviceArrived(path); });
    ReflashCamera();
    return true;
}

// ---- Life cycle -------------------------------------------------------------------------------

bool CameraManager::Init(int previewResIndex, std::shared_ptr<LiveOutput> out, std::uint32_t window,
                         std::uint32_t frame) {
    if (faults.failInit) {
        return Fail("the camera did not start");
    }
    if (!HasCamera()) {
        return Fail("no camera");
    }
    if (deviceLost && !ReopenLostDevice()) {
        return Fail("the camera is not connected");
    }
    if (!InRange(previewResIndex, 0, int(Model().resolutions.size()) - 1)) {
        return Fail("resolution index out of range");
    }
    if (!out) {
        return Fail("no image window");
    }
    StopPreview();
    {
        std::lock_guard<std::mutex> guard(lock);
        resPreview = previewResIndex;
        if (resLock) {
            resCapture = previewResIndex;
        }
        output = std::move(out);
        reportWindow = window;
        mainWindow = frame;
        haveStats = false;
        framePeriodSec = 0;
        lastFrameTime = 0;
    }
    deviceLost = false;
    stopWorker = false;
    stopping = false;
    worker = std::thread(&CameraManager::ProcessLoop, this);
    if (!StartStream(resPreview)) {
        StopPreview();
        return Fail("the camera did not start streaming");
    }
    previewing = true;
    return true;
}

bool CameraManager::ParameterInit() {
    if (!HasCamera()) {
        return Fail("no camera");
    }
    ApplySensor(false);
    return true;
}

bool CameraManager::UnInit() {
    if (faults.refuseUnInit > 0) {
        --faults.refuseUnInit;
        return Fail("the camera is busy");
    }
    if (CaptureBusy()) {
        // Let the capture finish its files without blocking the caller; it asks again later. A stopper
        // that has finished stopped an earlier capture: this one, started since, needs its own.
        if (captureStopper.joinable() && captureStopperDone) {
            captureStopper.join();
        }
        if (!captureStopper.joinable()) {
            captureStopperDone = false;
            captureStopper = std::thread([this] {
                engine->Stop();
                captureStopperDone = true;
            });
        }
        return Fail("a capture is still finishing");
    }
    if (captureStopper.joinable()) {
        captureStopper.join();
    }
    StopPreview();
    return true;
}

void CameraManager::StopPreview() {
    stopping = true;
    StopStream();
    {
        std::lock_guard<std::mutex> guard(queueLock);
        stopWorker = true;
        pending.reset();
    }
    queueWake.notify_all();
    if (worker.joinable()) {
        worker.join();
    }
    previewing = false;
    std::lock_guard<std::mutex> guard(lock);
    output.reset();
    lastFrame.reset();
}

bool CameraManager::StartStream(int resolutionIndex) {
    std::lock_guard<std::mutex> deviceGuard(deviceLock);
    return StartStreamLocked(resolutionIndex);
}

bool CameraManager::RestartStreamLocked(int resolutionIndex) {
    device->StopStream();
    return StartStreamLocked(resolutionIndex);
}

void CameraManager::ReturnToPreviewResolution() {
    std::lock_guard<std::mutex> deviceGuard(deviceLock);
    int wanted = 0;
    {
        std::lock_guard<std::mutex> guard(lock);
        if (stopping || captureStarting || engine->Busy() || streamRes == resPreview) {
            return;
        }
        wanted = resPreview;
    }
    RestartStreamLocked(wanted);
}

bool CameraManager::StartStreamLocked(int resolutionIndex) {
    SensorSettings sensor;
    {
        std::lock_guard<std::mutex> guard(lock);
        streamRes = resolutionIndex;
        sensor = Sensor();
    }
    return device->StartStream(
        resolutionIndex, sensor, [this](Frame&& frame) { FrameArrived(std::move(frame)); },
        [this] { DeviceLost(); });
}

void CameraManager::StopStream() {
    std::lock_guard<std::mutex> deviceGuard(deviceLock);
    if (device) {
        device->StopStream();
    }
}

SensorSettings CameraManager::Sensor() const {
    SensorSettings s;
    s.exposureMs = settings.exposureMs;
    s.gain = settings.SensorGain(device->Model());
    s.highSpeed = settings.frameSpeed == 1;
    s.wide16 = settings.dataWide16 != 0;
    return s;
}

void CameraManager::ApplySensor(bool restartExposure) {
    SensorSettings sensor;
    {
        std::lock_guard<std::mutex> guard(lock);
        sensor = Sensor();
    }
    device->Apply(sensor, restartExposure);
}

double CameraManager::MaxExposureMs() const {
    const CameraModel& m = Model();
    if (settings.longExposure) {
        return kLongExposureMsMax;
    }
    if (m.fixedExposureRange) {
        return m.exposureMax;
    }
    if (m.gainMode == 2 && m.code != 7) {
        return m.exposureMaxRows;
    }
    return std::floor(m.exposureMaxRows * device->RowTimeUs(resPreview, settings.frameSpeed == 1) * 0.001);
}

// ---- Cameras ----------------------------------------------------------------------------------

int CameraManager::ReflashCamera() {
    const std::string currentPath = HasCamera() ? device->DevicePath() : std::string();
    cameras = backend->Enumerate();
    currentIndex = -1;
    for (int i = 0; i < int(cameras.size()); ++i) {
        if (HasCamera() && cameras[i].devicePath == currentPath) {
            currentIndex = i;
        }
    }
    if (HasCamera() && currentIndex < 0) {
        CloseCamera();  // it is gone
    }
    if (!HasCamera() && !cameras.empty()) {
        OpenCamera(0);
    }
    return int(cameras.size());
}

int CameraManager::CameraCount() {
    return int(cameras.size());
}

std::vector<std::string> CameraManager::CameraNames(int* current) {
    std::vector<std::string> names;
    for (const DeviceEntry& entry : cameras) {
        const int same = int(std::count_if(
            names.begin(), names.end(), [&](const std::string& n) { return n.rfind(entry.name, 0) == 0; }));
        names.push_back(same == 0 ? entry.name : entry.name + " (" + std::to_string(same + 1) + ")");
    }
    *current = currentIndex;
    return names;
}

void CameraManager::OpenCamera(int index) {
    std::unique_ptr<Device> opened = backend->Open(cameras[index].devicePath);
    if (!opened) {
        return;
    }
    std::lock_guard<std::mutex> guard(lock);
    device = std::move(opened);
    currentIndex = index;
    const CameraModel& m = device->Model();
    settings = CameraSettings::Defaults(m);
    const std::string startup = "startup." + std::to_string(m.code);
    if (file.HasSection(startup)) {
        settings.Read(file, startup);
    }
    resPreview = std::min(resPreview, int(m.resolutions.size()) - 1);
    resCapture = 0;
    resLock = resLock && m.resLock;
    if (resLock) {
        resCapture = resPreview;
    }
    flat = LoadFlatField(m.code);
    settings.processing.flatField = settings.processing.flatField && flat != nullptr;
    crop.reset();
}

// Calibrations belong to a camera model and are kept beside the settings file, one file each.
std::string CameraManager::FlatFieldPath(int modelCode) const {
    return (std::filesystem::path(filePath).parent_path() /
            ("flatfield-" + std::to_string(modelCode) + ".yml"))
        .string();
}

std::shared_ptr<const FlatField> CameraManager::LoadFlatField(int modelCode) {
    const std::string path = FlatFieldPath(modelCode);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        return nullptr;
    }
    try {
        cv::FileStorage storage(path, cv::FileStorage::READ);
        auto calibration = std::make_shared<FlatField>();
        storage["gain"] >> calibration->gain;
        if (calibration->gain.empty() || calibration->gain.depth() != CV_32F) {
            return nullptr;
        }
        calibration->version = ++flatVersion;
        return calibration;
    } catch (const cv::Exception&) {
        return nullptr;  // an unreadable calibration is no calibration
    }
}

bool CameraManager::SaveFlatField(int modelCode, const cv::Mat& gain, std::string* error) {
    const std::string path = FlatFieldPath(modelCode);
    std::string text;
    try {
        cv::FileStorage storage(".yml", cv::FileStorage::WRITE | cv::FileStorage::MEMORY);
        storage << "gain" << gain;
        text = storage.releaseAndGetString();
    } catch (const cv::Exception& e) {
        *error = "Cannot write \"" + path + "\": " + e.what();
        return false;
    }
    return platform::WriteFileAtomically(path, text, error);
}

void CameraManager::CloseCamera() {
    StopPreview();
    std::lock_guard<std::mutex> guard(lock);
    device.reset();
    currentIndex = -1;
    flat.reset();
    crop.reset();
}

bool CameraManager::ChoiceCamera(int index) {
    if (previewing) {
        return Fail("stop the preview before choosing another camera");
    }
    if (!InRange(index, 0, int(cameras.size()) - 1)) {
        return Fail("camera index out of range");
    }
    if (index != currentIndex) {
        CloseCamera();
        OpenCamera(index);
    }
    return HasCamera() || Fail("the camera could not be opened");
}

bool CameraManager::SetCamera(int cameraType) {
    if (previewing) {
        return Fail("stop the preview before choosing another camera");
    }
    if (cameraType == -1) {
        CloseCamera();
        return true;
    }
    for (int i = 0; i < int(cameras.size()); ++i) {
        if (cameras[i].modelCode == cameraType) {
            return ChoiceCamera(i);
        }
    }
    return Fail("no camera of model " + std::to_string(cameraType));
}

bool CameraManager::RemoveCurrentCamera() {
    if (previewing) {
        return Fail("stop the preview before removing the camera");
    }
    if (!HasCamera()) {
        return Fail("no camera");
    }
    const int index = currentIndex;
    CloseCamera();
    cameras.erase(cameras.begin() + index);
    return true;
}

bool CameraManager::ChangeCamera(int* index, const std::string& devicePath, bool arrived) {
    if (index == nullptr) {
        return Fail("null pointer");
    }
    const std::string wanted = Lower(devicePath);
    const auto find = [&] {
        for (int i = 0; i < int(cameras.size()); ++i) {
            if (Lower(cameras[i].devicePath) == wanted) {
                return i;
            }
        }
        return -1;
    };
    if (arrived) {
        ReflashCamera();
        *index = find();
        return *index >= 0 || Fail("not one of the library's cameras");
    }
    *index = find();
    if (*index < 0) {
        return Fail("not one of the library's cameras");
    }
    if (*index == currentIndex) {
        CloseCamera();  // it is gone: nothing to wait for
    }
    cameras.erase(cameras.begin() + *index);
    if (HasCamera()) {
        currentIndex =
            int(std::find_if(cameras.begin(), cameras.end(),
                             [&](const DeviceEntry& e) { return e.devicePath == device->DevicePath(); }) -
                cameras.begin());
    }
    return true;
}

// ---- Records ----------------------------------------------------------------------------------

void CameraManager::FillMgr(CameraMgrParameter& r) {
    std::lock_guard<std::mutex> guard(lock);
    static_cast<CameraCaptureConfig&>(r) = captureConfig;
    r.notifyWindow = nullptr;
    r.cameraType = HasCamera() ? Model().code : -1;
    r.fixedExposureRange = HasCamera() && Model().fixedExposureRange;
    r.gainMode = HasCamera() ? Model().gainMode : 0;
    r.previewStopped = !(previewing && !deviceLost);
    r.resCaptureIndex = std::uint8_t(resCapture);
    r.resPreviewIndex = std::uint8_t(resPreview);
    r.resLockState = resLock;
    r.longExposureState = HasCamera() && settings.longExposure;
    r.aeLockState = HasCamera() && settings.aeLock;
    r.capturing = engine->Busy();
    r.autoLevelsState = settings.autoLevels;
    r.levelsLow = settings.processing.levelsLow;
    r.levelsHigh = settings.processing.levelsHigh;
    r.groupCount = std::uint8_t(groups.size());
    r.groupNames.clear();
    r.groupIds.clear();
    for (const Group& g : groups) {
        r.groupNames.push_back(g.name);
        r.groupIds.push_back(g.id);
    }
}

void CameraManager::FillCur(CameraCurParameter& r) {
    std::lock_guard<std::mutex> guard(lock);
    r = CameraCurParameter();
    r.currentGroupId = currentGroupId;
    if (!HasCamera()) {
        return;
    }
    const ProcessingSettings& p = settings.processing;
    r.aeState = settings.aeState;
    r.exposureTimeMs = std::max(1, int(std::lround(settings.exposureMs)));
    r.aeTarget = settings.aeTarget;
    r.analogGain = settings.analogGain;
    r.gainBlue = p.gains[0];
    r.gainGreen = p.gains[1];
    r.gainRed = p.gains[2];
    r.blackLevel = p.blackLevel;
    r.colorEnhancement = p.colorEnhancement;
    r.mirrorHorizontal = p.mirrorHorizontal;
    r.mirrorVertical = p.mirrorVertical;
    r.monochrome = p.monochrome;
    r.dataWide16 = settings.dataWide16;
    r.flatFieldingState = p.flatField;
    r.frameSpeed = std::uint8_t(settings.frameSpeed);
    r.b2rgbMode = p.sharpDemosaic ? 1 : 0;
    r.gainValue = settings.gainValue;
    r.gammaValue = p.gammaValue;
    r.contrastValue = p.contrastValue;
    r.saturationValue = p.saturationValue;
}

void CameraManager::FillInfo(CameraParameterInfo& r) {
    std::lock_guard<std::mutex> guard(lock);
    r = CameraParameterInfo();
    if (!HasCamera()) {
        return;
    }
    const CameraModel& m = Model();
    int current = 0;
    const std::vector<std::string> names = CameraNames(&current);
    r.infoCameraIndex = currentIndex;
    r.cameraName = currentIndex >= 0 ? names[currentIndex] : m.name;
    r.captureModeSupported = m.captureModes;
    r.resLockSupported = m.resLock;
    r.saturationSupported = m.colour;
    r.colorEnhancementSupported = m.colour;
    r.monochromeSupported = m.colour;
    r.dataWide16Supported = m.wide16;
    r.whiteBalanceSupported = m.colour;
    r.frameSpeedSupported = m.frameSpeed;
    r.longExposureSupported = m.longExposure;
    r.b2rgbModeSupported = m.colour;
    r.flatFieldingValid = flat != nullptr;
    r.blackLevelSupported = m.blackLevel;
    r.aeTargetMin = kAeTargetMin;
    r.aeTargetMax = kAeTargetMax;
    r.analogGainMin = m.analogGainMin;
    r.analogGainMax = m.analogGainMax;
    if (m.colour) {
        r.gainRedMin = r.gainGreenMin = r.gainBlueMin = kColourGainMin;
        r.gainRedMax = r.gainGreenMax = r.gainBlueMax = kColourGainMax;
    }
    r.longExposureValueMin = TimeToValue(kLongExposureMsMin);
    r.longExposureValueMax = TimeToValue(kLongExposureMsMax);
    r.exposureMin = m.exposureMin;
    r.exposureMax = m.exposureMax;
    r.exposureMaxRows = m.exposureMaxRows;
    r.gammaMin = kGammaMin;
    r.gammaMax = kGammaMax;
    r.contrastMin = kContrastMin;
    r.contrastMax = kContrastMax;
    r.saturationMin = kSaturationMin;
    r.saturationMax = kSaturationMax;
    r.gainValueMin = m.gainValueMin;
    r.gainValueMax = m.gainValueMax;
}

// ---- Live view --------------------------------------------------------------------------------

bool CameraManager::SetShowSize(cv::Size size) {
    if (size.width <= 0 || size.height <= 0) {
        return Fail("empty show rectangle");
    }
    std::lock_guard<std::mutex> guard(lock);
    showSize = size;
    return true;
}

bool CameraManager::ShownRegion(cv::Rect* region) {
    if (!HasCamera()) {
        return Fail("no camera");
    }
    std::lock_guard<std::mutex> guard(lock);
    const Resolution& res = Model().resolutions[resPreview];
    *region = crop.value_or(cv::Rect(0, 0, res.width, res.height));
    return true;
}

bool CameraManager::ImageSize(cv::Size* size) {
    cv::Rect region;
    if (!ShownRegion(&region)) {
        return false;
    }
    *size = region.size();
    return true;
}

cv::Rect CameraManager::ClientToRegion(cv::Rect c) const {
    const Resolution& res = Model().resolutions[resPreview];
    const cv::Rect region = crop.value_or(cv::Rect(0, 0, res.width, res.height));
    const cv::Size shown = showSize.empty() ? region.size() : showSize;
    c &= cv::Rect(0, 0, shown.width, shown.height);
    // The image is mirrored after scaling: undo it to find the sensor's pixels.
    if (settings.processing.mirrorHorizontal) {
        c.x = shown.width - c.x - c.width;
    }
    if (settings.processing.mirrorVertical) {
        c.y = shown.height - c.y - c.height;
    }
    const double sx = double(region.width) / shown.width;
    const double sy = double(region.height) / shown.height;
    return cv::Rect(region.x + int(c.x * sx), region.y + int(c.y * sy), int(c.width * sx),
                    int(c.height * sy));
}

cv::Rect CameraManager::StreamRegion(cv::Size frameSize) const {
    const Resolution& preview = Model().resolutions[resPreview];
    if (!crop) {
        return cv::Rect(0, 0, frameSize.width, frameSize.height);
    }
    const double sx = double(frameSize.width) / preview.width;
    const double sy = double(frameSize.height) / preview.height;
    return cv::Rect(int(crop->x * sx), int(crop->y * sy), int(crop->width * sx), int(crop->height * sy));
}

bool CameraManager::Crop(cv::Rect clientRect) {
    if (!HasCamera() || !previewing) {
        return Fail("the camera does not preview");
    }
    std::lock_guard<std::mutex> guard(lock);
    const cv::Rect region = ClientToRegion(clientRect);
    if (region.width < 16 || region.height < 16) {
        return Fail("the crop rectangle is too small");
    }
    crop = region;
    return true;
}

bool CameraManager::Restore() {
    if (!HasCamera()) {
        return Fail("no camera");
    }
    std::lock_guard<std::mutex> guard(lock);
    crop.reset();
    return true;
}

bool CameraManager::SetMirror(int axis, bool on) {
    if (!HasCamera()) {
        return Fail("no camera");
    }
    if (axis != 0 && axis != 1) {
        return Fail("mirror axis must be 0 or 1");
    }
    std::lock_guard<std::mutex> guard(lock);
    (axis == 0 ? settings.processing.mirrorHorizontal : settings.processing.mirrorVertical) = on;
    return true;
}

// ---- Resolution -------------------------------------------------------------------------------

std::vector<std::string> CameraManager::ResolutionNames(bool preview, int* selected) {
    std::vector<std::string> names;
    *selected = -1;
    if (!HasCamera()) {
        return names;
    }
    for (const Resolution& res : Model().resolutions) {
        names.push_back(std::to_string(res.width) + " x " + std::to_string(res.height));
    }
    *selected = preview ? resPreview : resCapture;
    return names;
}

bool CameraManager::SetResPreview(int index) {
    if (!HasCamera()) {
        return Fail("no camera");
    }
    if (!InRange(index, 0, int(Model().resolutions.size()) - 1)) {
        return Fail("resolution index out of range");
    }
    std::lock_guard<std::mutex> guard(lock);
    if (index != resPreview) {
        crop.reset();
    }
    resPreview = index;
    if (resLock) {
        resCapture = index;
    }
    return true;
}

bool CameraManager::SetResCapture(int index) {
    if (!HasCamera()) {
        return Fail("no camera");
    }
    if (!InRange(index, 0, int(Model().resolutions.size()) - 1)) {
        return Fail("resolution index out of range");
    }
    std::lock_guard<std::mutex> guard(lock);
    resCapture = index;
    if (resLock && resPreview != index) {
        resPreview = index;
        crop.reset();
    }
    return true;
}

bool CameraManager::SetResLock(bool on) {
    if (!HasCamera() || !Model().resLock) {
        return Fail("this camera has no resolution lock");
    }
    std::lock_guard<std::mutex> guard(lock);
    resLock = on;
    if (on) {
        resCapture = resPreview;
    }
    return true;
}

// ---- Exposure ---------------------------------------------------------------------------------

bool CameraManager::SetExposureMs(int ms, bool apply) {
    if (!HasCamera()) {
        return Fail("no camera");
    }
    if (ms < 1) {
        return Fail("exposure time out of range");
    }
    {
        std::lock_guard<std::mutex> guard(lock);
        // A longer time than the mode allows is taken as the longest one.
        settings.exposureMs = std::min(double(ms), MaxExposureMs());
    }
    ApplySensor(apply);
    return true;
}

bool CameraManager::SetExposureValue(int value) {
    if (!HasCamera() || !Model().longExposure) {
        return Fail("this camera has no long exposure");
    }
    if (!settings.longExposure) {
        return Fail("long exposure is off");
    }
    if (!InRange(value, TimeToValue(kLongExposureMsMin), TimeToValue(kLongExposureMsMax))) {
        return Fail("long-exposure value out of range");
    }
    {
        std::lock_guard<std::mutex> guard(lock);
        settings.exposureMs = ValueToTime(value);
    }
    ApplySensor(true);
    return true;
}

bool CameraManager::SetLongExposure(bool on) {
    if (!HasCamera() || !Model().longExposure) {
        return Fail("this camera has no long exposure");
    }
    {
        std::lock_guard<std::mutex> guard(lock);
        settings.longExposure = on;
        settings.exposureMs = std::min(settings.exposureMs, MaxExposureMs());
    }
    ApplySensor(true);
    return true;
}

bool CameraManager::RestartExposure() {
    if (!HasCamera()) {
        return Fail("no camera");
    }
    ApplySensor(true);
    return true;
}

bool CameraManager::SetAe(bool on) {
    if (!HasCamera()) {
        return Fail("no camera");
    }
    std::lock_guard<std::mutex> guard(lock);
    settings.aeState = on;
    return true;
}

bool CameraManager::SetAeLock(bool on) {
    if (!HasCamera()) {
        return Fail("no camera");
    }
    std::lock_guard<std::mutex> guard(lock);
    settings.aeLock = on;
    return true;
}

bool CameraManager::SetAeTarget(int target) {
    if (!HasCamera()) {
        return Fail("no camera");
    }
    if (!InRange(target, kAeTargetMin, kAeTargetMax)) {
        return Fail("exposure target out of range");
    }
    std::lock_guard<std::mutex> guard(lock);
    settings.aeTarget = target;
    return true;
}

bool CameraManager::SetAnalogGain(int gain) {
    if (!HasCamera() || Model().gainMode != 1) {
        return Fail("this camera has no analog gain");
    }
    if (!InRange(gain, Model().analogGainMin, Model().analogGainMax)) {
        return Fail("gain out of range");
    }
    {
        std::lock_guard<std::mutex> guard(lock);
        settings.analogGain = gain;
    }
    ApplySensor(false);
    return true;
}

bool CameraManager::SetGainValue(int gain) {
    if (!HasCamera() || Model().gainMode != 2) {
        return Fail("this camera has no gain value");
    }
    if (!InRange(gain, Model().gainValueMin, Model().gainValueMax)) {
        return Fail("gain out of range");
    }
    {
        std::lock_guard<std::mutex> guard(lock);
        settings.gainValue = gain;
    }
    ApplySensor(false);
    return true;
}

bool CameraManager::SetColourGains(int red, int green, int blue) {
    if (!HasCamera() || !Model().colour) {
        return Fail("this camera has no colour gains");
    }
    if (!InRange(red, kColourGainMin, kColourGainMax) || !InRange(green, kColourGainMin, kColourGainMax) ||
        !InRange(blue, kColourGainMin, kColourGainMax)) {
        return Fail("colour gain out of range");
    }
    std::lock_guard<std::mutex> guard(lock);
    settings.processing.gains = {blue, green, red};
    return true;
}

bool CameraManager::SetFrameSpeed(int speed) {
    if (!HasCamera() || !Model().frameSpeed) {
        return Fail("this camera has one frame speed");
    }
    if (speed != 1 && speed != 2) {
        return Fail("frame speed must be 1 or 2");
    }
    {
        std::lock_guard<std::mutex> guard(lock);
        settings.frameSpeed = speed;
        settings.exposureMs = std::min(settings.exposureMs, MaxExposureMs());
    }
    ApplySensor(false);
    return true;
}

bool CameraManager::SetDataWide(bool wide16) {
    if (!HasCamera() || (wide16 && !Model().wide16)) {
        return Fail("this camera has no 16-bit data");
    }
    {
        std::lock_guard<std::mutex> guard(lock);
        settings.dataWide16 = wide16;
    }
    ApplySensor(false);
    return true;
}

int CameraManager::TimeToValue(int ms) {
    return (ms + kLongExposureUnitMs / 2) / kLongExposureUnitMs;
}

int CameraManager::ValueToTime(int value) {
    return value * kLongExposureUnitMs;
}

bool CameraManager::RowTimeUs(float* rowTime) {
    if (!HasCamera()) {
        return Fail("no camera");
    }
    *rowTime = float(device->RowTimeUs(resPreview, settings.frameSpeed == 1));
    return true;
}

// ---- Colour -----------------------------------------------------------------------------------

#define ZORIZIDED_SET(condition, message, statement) \
    if (!HasCamera() || !(condition)) {              \
        return Fail(message);                        \
    }                                                \
    std::lock_guard<std::mutex> guard(lock);         \
    statement;                                       \
    return true

bool CameraManager::SetGammaOn(bool on) {
    ZORIZIDED_SET(true, "no camera", settings.processing.gammaOn = on);
}

bool CameraManager::SetGammaValue(int value) {
    ZORIZIDED_SET(InRange(value, kGammaMin, kGammaMax), "gamma out of range",
                  settings.processing.gammaValue = value);
}

bool CameraManager::SetContrastOn(bool on) {
    ZORIZIDED_SET(true, "no camera", settings.processing.contrastOn = on);
}

bool CameraManager::SetContrastValue(int value) {
    ZORIZIDED_SET(InRange(value, kContrastMin, kContrastMax), "contrast out of range",
                  settings.processing.contrastValue = value);
}

bool CameraManager::SetSaturationOn(bool on) {
    ZORIZIDED_SET(Model().colour, "this camera has no colour", settings.processing.saturationOn = on);
}

bool CameraManager::SetSaturationValue(int value) {
    ZORIZIDED_SET(Model().colour && InRange(value, kSaturationMin, kSaturationMax), "saturation out of range",
                  settings.processing.saturationValue = value);
}

bool CameraManager::SetColorEnhancement(bool on) {
    ZORIZIDED_SET(Model().colour, "this camera has no colour", settings.processing.colorEnhancement = on);
}

bool CameraManager::SetMonochrome(bool on) {
    ZORIZIDED_SET(Model().colour, "this camera has no colour", settings.processing.monochrome = on);
}

bool CameraManager::SetB2rgbMode(bool sharp) {
    ZORIZIDED_SET(Model().colour, "this camera has no colour", settings.processing.sharpDemosaic = sharp);
}

bool CameraManager::SetFlatFieldState(bool on) {
    ZORIZIDED_SET(!on || flat != nullptr, "no flat-field calibration", settings.processing.flatField = on);
}

bool CameraManager::SetBlackLevel(int level) {
    ZORIZIDED_SET(Model().blackLevel && InRange(level, 0, 255), "black level out of range",
                  settings.processing.blackLevel = level);
}

bool CameraManager::SetAutoLevels(bool on) {
    ZORIZIDED_SET(true, "no camera", settings.autoLevels = on);
}

#undef ZORIZIDED_SET

bool CameraManager::WhiteBalance(std::optional<cv::Rect> clientRect) {
    if (!HasCamera() || !Model().colour) {
        return Fail("this camera has no white balance");
    }
    if (faults.refuseWhiteBalance) {
        return Fail("white balance refused");
    }
    std::lock_guard<std::mutex> guard(lock);
    const cv::Mat lastScaled = LastScaled();
    if (lastScaled.channels() != 3) {
        return Fail("no frame to measure yet");
    }
    std::array<double, 3> mean = lastStats.mean;
    double saturated = lastStats.saturatedFraction;
    if (clientRect) {
        // The scaled sensor image is the display image before mirroring; the rectangle is in the show
        // rectangle's coordinates, which may be larger when zoomed in.
        const cv::Size shown = showSize.empty() ? lastScaled.size() : showSize;
        const double sx = double(lastScaled.cols) / shown.width, sy = double(lastScaled.rows) / shown.height;
        cv::Rect r(int(clientRect->x * sx), int(clientRect->y * sy), int(clientRect->width * sx),
                   int(clientRect->height * sy));
        r &= cv::Rect(0, 0, lastScaled.cols, lastScaled.rows);
        if (settings.processing.mirrorHorizontal) {
            r.x = lastScaled.cols - r.x - r.width;
        }
        if (settings.processing.mirrorVertical) {
            r.y = lastScaled.rows - r.y - r.height;
        }
        if (r.width < 2 || r.height < 2) {
            return Fail("the white-balance rectangle is empty");
        }
        const cv::Mat area = lastScaled(r);
        const cv::Scalar m = cv::mean(area);
        mean = {m[0], m[1], m[2]};
        cv::Mat bright;
        cv::inRange(area, cv::Scalar(250, 0, 0), cv::Scalar(255, 255, 255), bright);
        double count = cv::countNonZero(bright);
        cv::inRange(area, cv::Scalar(0, 250, 0), cv::Scalar(255, 255, 255), bright);
        count = std::max(count, double(cv::countNonZero(bright)));
        cv::inRange(area, cv::Scalar(0, 0, 250), cv::Scalar(255, 255, 255), bright);
        count = std::max(count, double(cv::countNonZero(bright)));
        saturated = count / double(area.total());
    }
    if (saturated > kOverExposedFraction) {
        return Fail("part of the image is over-exposed");
    }
    std::array<double, 3> signal{};
    for (int c = 0; c < 3; ++c) {
        signal[c] = mean[c] - settings.processing.blackLevel - settings.processing.blackBalance[c];
        if (signal[c] < 2) {
            return Fail("the image is too dark for white balance");
        }
    }
    std::array<int, 3>& gains = settings.processing.gains;
    const double reference = gains[1] * signal[1];
    gains[0] = std::clamp(int(std::lround(reference / signal[0])), kColourGainMin, kColourGainMax);
    gains[2] = std::clamp(int(std::lround(reference / signal[2])), kColourGainMin, kColourGainMax);
    return true;
}

bool CameraManager::BlackBalance() {
    if (!HasCamera()) {
        return Fail("no camera");
    }
    std::lock_guard<std::mutex> guard(lock);
    const cv::Mat lastScaled = LastScaled();
    if (lastScaled.empty()) {
        return Fail("no frame to measure yet");
    }
    // The darkest percent of each channel should be equally dark.
    std::array<int, 3> dark{0, 0, 0};
    std::vector<cv::Mat> planes;
    cv::split(lastScaled, planes);
    for (int c = 0; c < int(planes.size()); ++c) {
        std::array<int, 256> counts{};
        for (int y = 0; y < planes[c].rows; ++y) {
            const std::uint8_t* p = planes[c].ptr<std::uint8_t>(y);
            for (int x = 0; x < planes[c].cols; ++x) {
                ++counts[p[x]];
            }
        }
        const double wanted = planes[c].total() * 0.01;
        double seen = 0;
        int v = 0;
        while (v < 255 && (seen += counts[v]) < wanted) {
            ++v;
        }
        dark[c] = v;
    }
    const int lowest = *std::min_element(dark.begin(), dark.begin() + int(planes.size()));
    for (int c = 0; c < 3; ++c) {
        settings.processing.blackBalance[c] = c < int(planes.size()) ? dark[c] - lowest : 0;
    }
    return true;
}

cv::Mat CameraManager::LastScaled() const {
    if (!haveStats || !lastFrame) {
        return cv::Mat();
    }
    return ProcessingChain::ScaleSensor(*lastFrame, ProcessingChain::AlignRegion(lastRegion, *lastFrame),
                                        lastSize, settings.processing.sharpDemosaic);
}

bool CameraManager::CalcFlatField() {
    if (!HasCamera()) {
        return Fail("no camera");
    }
    if (faults.refuseFlatField) {
        return Fail("flat-field calibration refused");
    }
    std::unique_lock<std::mutex> guard(lock);
    if (!lastFrame || !haveStats) {
        return Fail("no frame to measure yet");
    }
    if (lastStats.saturatedFraction > kOverExposedFraction) {
        return Fail("part of the image is over-exposed");
    }
    const std::shared_ptr<const Frame> frame = lastFrame;
    const std::array<int, 3> black{settings.processing.blackLevel + settings.processing.blackBalance[0],
                                   settings.processing.blackLevel + settings.processing.blackBalance[1],
                                   settings.processing.blackLevel + settings.processing.blackBalance[2]};
    guard.unlock();

    const cv::Size size(kFlatWidth, std::max(2, kFlatWidth * frame->data.rows / frame->data.cols));
    cv::Mat small;
    ProcessingChain::ScaleSensor(*frame, cv::Rect(0, 0, frame->data.cols, frame->data.rows), size, false)
        .convertTo(small, CV_32F);
    std::vector<cv::Mat> planes;
    cv::split(small, planes);
    // Fit a smooth surface to each channel: the optics' fall-off is smooth, the specimen is not, so
    // the fit keeps the one and ignores the other.
    cv::Mat design(int(small.total()), 6, CV_32F);
    for (int y = 0, row = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x, ++row) {
            const float u = 2.f * x / (size.width - 1) - 1.f, v = 2.f * y / (size.height - 1) - 1.f;
            const float terms[6] = {1.f, u, v, u * u, v * v, u * v};
            std::copy(terms, terms + 6, design.ptr<float>(row));
        }
    }
    std::vector<cv::Mat> gains;
    for (int c = 0; c < int(planes.size()); ++c) {
        cv::Mat signal = planes[c].reshape(1, int(small.total())) - black[planes.size() == 1 ? 1 : c];
        if (cv::mean(signal)[0] < 20) {
            return Fail("the image is too dark for a flat-field calibration");
        }
        cv::Mat coefficients;
        cv::solve(design, signal, coefficients, cv::DECOMP_SVD);
        cv::Mat fitted = cv::Mat(design * coefficients).reshape(1, size.height);
        double peak = 0;
        cv::minMaxLoc(fitted, nullptr, &peak);
        cv::Mat gain = peak / cv::max(fitted, 1.0);
        gains.push_back(cv::min(gain, 4.0));
    }
    auto calibration = std::make_shared<FlatField>();
    cv::merge(gains, calibration->gain);
    if (std::string error; !SaveFlatField(Model().code, calibration->gain, &error)) {
        lastError = "the flat-field calibration could not be kept: " + error;
    }
    guard.lock();
    calibration->version = ++flatVersion;
    flat = calibration;
    settings.processing.flatField = true;
    return true;
}

bool CameraManager::ParameterDefault(int which) {
    if (!HasCamera()) {
        return Fail("no camera");
    }
    if (which != 0 && which != 2) {
        return Fail("unknown default set");
    }
    {
        std::lock_guard<std::mutex> guard(lock);
        const CameraSettings defaults = CameraSettings::Defaults(Model());
        if (which == 0) {
            settings = defaults;
        } else {
            settings.ResetColour(defaults);
        }
    }
    ApplySensor(true);
    return true;
}

// ---- Levels -----------------------------------------------------------------------------------

bool CameraManager::LevelsValues(int* low, int* high) {
    if (!HasCamera()) {
        return Fail("no camera");
    }
    std::lock_guard<std::mutex> guard(lock);
    *low = settings.processing.levelsLow;
    *high = settings.processing.levelsHigh;
    return true;
}

bool CameraManager::SetLevelsValues(int low, int high) {
    if (!HasCamera()) {
        return Fail("no camera");
    }
    if (!InRange(low, 0, 255) || !InRange(high, 0, 255) || low >= high) {
        return Fail("levels out of range");
    }
    std::lock_guard<std::mutex> guard(lock);
    settings.processing.levelsLow = low;
    settings.processing.levelsHigh = high;
    levelsLowSmooth = low;
    levelsHighSmooth = high;
    return true;
}

bool CameraManager::Histogram(FrameStats* stats, int* low, int* high) {
    std::lock_guard<std::mutex> guard(lock);
    if (!HasCamera() || !haveStats) {
        return false;
    }
    *stats = lastStats;
    *low = settings.processing.levelsLow;
    *high = settings.processing.levelsHigh;
    return true;
}

// ---- Parameter groups -------------------------------------------------------------------------

bool CameraManager::AddGroup(const std::string& name) {
    if (name.empty()) {
        return Fail("a group needs a name");
    }
    if (int(groups.size()) >= kMaxGroups) {
        return Fail("at most four parameter groups");
    }
    if (std::any_of(groups.begin(), groups.end(), [&](const Group& g) { return g.name == name; })) {
        return Fail("a group of that name exists");
    }
    Group group;
    group.name = name;
    for (int id = 1; id < 256; ++id) {
        if (std::none_of(groups.begin(), groups.end(), [&](const Group& g) { return g.id == id; })) {
            group.id = std::uint8_t(id);
            break;
        }
    }
    {
        std::lock_guard<std::mutex> guard(lock);
        group.settings = settings;
        group.capture = captureConfig;
    }
    groups.push_back(group);
    SaveSettings();
    return true;
}

bool CameraManager::SaveGroup(int index) {
    if (!InRange(index, 0, int(groups.size()) - 1)) {
        return Fail("group index out of range");
    }
    if (!HasCamera()) {
        return Fail("no camera");
    }
    {
        std::lock_guard<std::mutex> guard(lock);
        groups[index].settings = settings;
        groups[index].capture = captureConfig;
        currentGroupId = groups[index].id;
    }
    SaveSettings();
    return true;
}

bool CameraManager::ReadGroup(int index) {
    if (!InRange(index, 0, int(groups.size()) - 1)) {
        return Fail("group index out of range");
    }
    if (!HasCamera()) {
        return Fail("no camera");
    }
    {
        std::lock_guard<std::mutex> guard(lock);
        settings = groups[index].settings;
        settings.processing.flatField = settings.processing.flatField && flat != nullptr;
        settings.exposureMs = std::min(settings.exposureMs, MaxExposureMs());
        captureConfig = groups[index].capture;
        currentGroupId = groups[index].id;
    }
    ApplySensor(true);
    return true;
}

bool CameraManager::DeleteGroup(int index) {
    if (!InRange(index, 0, int(groups.size()) - 1)) {
        return Fail("group index out of range");
    }
    if (groups[index].id == currentGroupId) {
        currentGroupId = 0;
    }
    groups.erase(groups.begin() + index);
    SaveSettings();
    return true;
}

bool CameraManager::RenameGroup(int index, const std::string& name) {
    if (!InRange(index, 0, int(groups.size()) - 1)) {
        return Fail("group index out of range");
    }
    if (name.empty()) {
        return Fail("a group needs a name");
    }
    groups[index].name = name;
    SaveSettings();
    return true;
}

bool CameraManager::ParameterApply() {
    if (!HasCamera()) {
        return Fail("no camera");
    }
    {
        std::lock_guard<std::mutex> guard(lock);
        settings.Write(file, "startup." + std::to_string(Model().code));
    }
    SaveSettings();
    return true;
}

// ---- Settings file ----------------------------------------------------------------------------

void CameraManager::WriteCaptureConfig(const std::string& section, const CameraCaptureConfig& c) {
    file.SetInt(section, "saveDialogEnabled", c.saveDialogEnabled);
    file.Set(section, "folderPath", c.folderPath);
    file.Set(section, "fileName", c.fileName);
    file.SetInt(section, "fileType", c.fileType);
    file.SetInt(section, "frameCount", c.frameCount);
    file.SetInt(section, "intervalMs", c.intervalMs);
    file.SetInt(section, "timestampName", c.timestampName);
    file.SetInt(section, "continuousCapture", c.continuousCapture);
    file.SetInt(section, "compressorFourcc", int(c.compressorFourcc));
    file.SetInt(section, "compressorIndex", c.compressorIndex);
    file.SetInt(section, "captureCount", c.captureCount);
    file.SetInt(section, "recordTimeMode", c.recordTimeMode);
    file.SetInt(section, "captureMode", c.captureMode);
}

CameraCaptureConfig CameraManager::ReadCaptureConfig(const std::string& section) const {
    CameraCaptureConfig c;
    c.saveDialogEnabled = file.GetInt(section, "saveDialogEnabled", c.saveDialogEnabled);
    c.folderPath = file.Get(section, "folderPath", DefaultSaveFolder());
    c.fileName = file.Get(section, "fileName", "Image");
    c.fileType = std::uint8_t(file.GetInt(section, "fileType", c.fileType));
    c.frameCount = file.GetInt(section, "frameCount", c.frameCount);
    c.intervalMs = file.GetInt(section, "intervalMs", c.intervalMs);
    c.timestampName = file.GetInt(section, "timestampName", c.timestampName);
    c.continuousCapture = file.GetInt(section, "continuousCapture", c.continuousCapture);
    c.compressorFourcc = std::uint32_t(file.GetInt(section, "compressorFourcc", int(c.compressorFourcc)));
    c.compressorIndex = file.GetInt(section, "compressorIndex", c.compressorIndex);
    c.captureCount = file.GetInt(section, "captureCount", c.captureCount);
    c.recordTimeMode = file.GetInt(section, "recordTimeMode", c.recordTimeMode);
    c.captureMode = std::uint8_t(file.GetInt(section, "captureMode", c.captureMode));
    return c;
}

void CameraManager::LoadSettings() {
    file.Load(filePath);
    captureConfig = ReadCaptureConfig("capture");
    groups.clear();
    for (int i = 0; i < kMaxGroups; ++i) {
        const std::string section = "group." + std::to_string(i);
        if (!file.HasSection(section)) {
            break;
        }
        Group g;
        g.name = file.Get(section, "name");
        g.id = std::uint8_t(file.GetInt(section, "id", i + 1));
        g.settings.Read(file, section);
        g.capture = ReadCaptureConfig(section + ".capture");
        groups.push_back(g);
    }
    currentGroupId = std::uint8_t(file.GetInt("state", "currentGroupId", 0));
}

void CameraManager::SaveSettings() {
    std::lock_guard<std::mutex> guard(lock);
    WriteCaptureConfig("capture", captureConfig);
    for (const std::string& section : file.Sections()) {
        if (section.rfind("group.", 0) == 0) {
            file.RemoveSection(section);
        }
    }
    for (int i = 0; i < int(groups.size()); ++i) {
        const std::string section = "group." + std::to_string(i);
        file.Set(section, "name", groups[i].name);
        file.SetInt(section, "id", groups[i].id);
        groups[i].settings.Write(file, section);
        WriteCaptureConfig(section + ".capture", groups[i].capture);
    }
    file.SetInt("state", "currentGroupId", currentGroupId);
    if (std::string error; !file.Save(filePath, &error)) {
        lastError = "the settings file cannot be written: " + error;
    }
}

void CameraManager::ForgetSettings() {
    std::lock_guard<std::mutex> guard(lock);
    LoadSettings();
}

// ---- Capture ----------------------------------------------------------------------------------

bool CameraManager::SetCaptureConfig(const CameraCaptureConfig& config) {
    std::string error;
    if (!ValidCaptureConfig(config, &error)) {
        return Fail(error);
    }
    {
        std::lock_guard<std::mutex> guard(lock);
        captureConfig = config;
        captureConfig.notifyWindow = nullptr;
        // The group last loaded or saved carries the file-save settings too.
        for (Group& g : groups) {
            if (g.id == currentGroupId) {
                g.capture = captureConfig;
            }
        }
    }
    SaveSettings();
    return true;
}

bool CameraManager::CaptureBusy() const {
    return engine->Busy();
}

void CameraManager::PostTo(std::uint32_t window, unsigned msg, std::intptr_t wParam,
                           std::intptr_t lParam) const {
    const PostFunction post = poster;
    if (post != nullptr && window != 0) {
        post(window, msg, wParam, lParam);
    }
}

bool CameraManager::Capture(const CameraCaptureConfig& configuration, const CameraCaptureConfig& request,
                            std::uint32_t notifyWindow) {
    if (!HasCamera() || !previewing || deviceLost) {
        return Fail("the camera does not preview");
    }
    if (CaptureBusy()) {
        return Fail("a capture is running");
    }
    std::string error;
    if (!ValidCaptureConfig(request, &error)) {
        return Fail(error);
    }
    std::error_code ec;
    std::filesystem::create_directories(request.folderPath, ec);

    CaptureSettings s;
    s.folderPath = request.folderPath;
    s.fileName = request.fileName;
    s.timestampName = request.timestampName != 0;
    s.fileType = request.fileType;
    s.frameCount = request.continuousCapture ? request.frameCount : 1;
    s.intervalMs = request.intervalMs;
    s.continuousCapture = request.continuousCapture != 0;
    s.compressorFourcc = request.compressorFourcc;
    s.captureCount = request.captureCount;
    s.recordTimeMode = request.recordTimeMode != 0;
    s.captureMode = request.captureMode;
    {
        std::lock_guard<std::mutex> guard(lock);
        s.frameRateHint = framePeriodSec > 0 ? 1.0 / framePeriodSec : 0;
    }
    CaptureEvents events;
    events.frameTaken = [this, notifyWindow](int index) { PostTo(notifyWindow, kMsgCaptureFrame, index, 0); };
    events.fileSaved = [this, notifyWindow](int index, long status) {
        PostTo(notifyWindow, kMsgCaptureSaved, index, status);
    };

    // The stream runs at the capture resolution until the capture ends; the processing thread then returns
    // it to the preview's, but not before the engine has started.
    captureStarting = true;
    const bool switchResolution = resCapture != resPreview;
    if (switchResolution) {
        std::lock_guard<std::mutex> deviceGuard(deviceLock);
        RestartStreamLocked(resCapture);
    }
    const bool started = engine->Start(s, events, &error);
    captureStarting = false;
    if (!started) {
        ReturnToPreviewResolution();
        return Fail(error);
    }
    {
        std::lock_guard<std::mutex> guard(lock);
        captureConfig = configuration;
        captureConfig.notifyWindow = nullptr;
    }
    SaveSettings();
    return true;
}

bool CameraManager::ReleaseCapture() {
    engine->Stop();
    if (previewing) {
        ReturnToPreviewResolution();
    }
    return true;
}

bool CameraManager::SaveImageFileName(int index, std::string* name) {
    if (name == nullptr) {
        return Fail("null pointer");
    }
    const std::string found = engine->FileName(index);
    if (found.empty()) {
        return Fail("no saved file has that index");
    }
    *name = found;
    return true;
}

// ---- Processing thread ------------------------------------------------------------------------

void CameraManager::FrameArrived(Frame&& frame) {
    {
        std::lock_guard<std::mutex> guard(queueLock);
        pending = std::move(frame);
    }
    queueWake.notify_one();
}

void CameraManager::DeviceLost() {
    deviceLost = true;
}

void CameraManager::DeviceArrived(const std::string& devicePath) {
    std::lock_guard<std::mutex> guard(lock);
    if (device && deviceLost && device->DevicePath() == devicePath) {
        PostTo(mainWindow, kMsgCameraStarted, 0, 0);
    }
}

bool CameraManager::ReopenLostDevice() {
    StopPreview();
    std::unique_ptr<Device> fresh = backend->Open(device->DevicePath());
    if (!fresh) {
        return false;
    }
    // The settings stay: the same camera is back.
    std::lock_guard<std::mutex> guard(lock);
    device = std::move(fresh);
    deviceLost = false;
    return true;
}

void CameraManager::ProcessLoop() {
    while (true) {
        Frame frame;
        {
            std::unique_lock<std::mutex> guard(queueLock);
            queueWake.wait(guard, [&] { return stopWorker || pending.has_value(); });
            if (stopWorker) {
                return;
            }
            frame = std::move(*pending);
            pending.reset();
        }
        ProcessFrame(frame);
    }
}

void CameraManager::ProcessFrame(const Frame& frame) {
    ProcessingSettings processing;
    cv::Rect region;
    cv::Size size;
    std::shared_ptr<const FlatField> calibration;
    std::shared_ptr<LiveOutput> out;
    std::uint32_t report = 0;
    bool full = false;
    bool captureSized = false;  // frames from before a switch of resolution are not captured
    {
        std::lock_guard<std::mutex> guard(lock);
        processing = settings.processing;
        region = StreamRegion(frame.data.size());
        const Resolution& capture = Model().resolutions[resCapture];
        captureSized = frame.data.cols == capture.width && frame.data.rows == capture.height;
        size = showSize;
        if (size.empty()) {
            const double fit = std::min(1.0, double(kDefaultShowWidth) / region.width);
            size = cv::Size(std::max(1, int(region.width * fit)), std::max(1, int(region.height * fit)));
        }
        // Zoomed in beyond the sensor's pixels the image window enlarges the picture itself, and only
        // the part it shows: the processed image never grows past the region.
        if (size.width > region.width || size.height > region.height) {
            size = region.size();
        }
        calibration = flat;
        out = output;
        report = reportWindow;
        full = wantFull;
    }
    chain.Configure(processing);
    FrameStats stats;
    const cv::Mat display = chain.Display(frame, region, size, calibration.get(), &stats);

    const double now = Now();
    cv::Mat fullImage;
    if (captureSized && engine->Busy() && engine->WantsFrame(now)) {
        fullImage = chain.Full(frame, region, calibration.get());
        CaptureFrame offered;
        offered.image = fullImage;
        // A raw file holds the same part of the sensor as the picture.
        const cv::Rect shown = ProcessingChain::AlignRegion(region, frame);
        offered.sensor = shown.size() == frame.data.size() ? frame.data : frame.data(shown).clone();
        offered.sensorFormat = PixelFormatName(frame.format);
        offered.timestampSec = frame.timestampSec;
        engine->OfferFrame(offered);
    } else if (full) {
        fullImage = chain.Full(frame, region, calibration.get());
    }

    AutoExpose(stats);
    AutoLevels(stats);
    double fps = 0;
    {
        std::lock_guard<std::mutex> guard(lock);
        lastFrame = std::make_shared<const Frame>(frame);
        lastRegion = region;
        lastSize = size;
        lastStats = stats;
        haveStats = true;
        lastDisplay = display;
        if (full) {
            lastFull = fullImage;
        }
        if (lastFrameTime > 0) {
            const double period = frame.timestampSec - lastFrameTime;
            framePeriodSec = framePeriodSec > 0 ? 0.8 * framePeriodSec + 0.2 * period : period;
        }
        lastFrameTime = frame.timestampSec;
        fps = framePeriodSec > 0 ? 1.0 / framePeriodSec : 0;
        ++processedCount;
    }
    processedWake.notify_all();
    if (out) {
        out->FrameReady(display);
    }
    if (report != 0 && now - lastReportTime >= kReportPeriodSec) {
        lastReportTime = now;
        PostTo(report, kMsgFrameReport, 1, std::intptr_t(std::lround(fps / kFrameRateUnit)));
    }
    // A capture at another resolution has ended: back to the preview's.
    ReturnToPreviewResolution();
}

void CameraManager::AutoExpose(const FrameStats& stats) {
    SensorSettings sensor;
    {
        std::lock_guard<std::mutex> guard(lock);
        if (!settings.aeState || settings.aeLock || settings.longExposure) {
            return;
        }
        const double mean = std::max(1.0, stats.outputMean);
        double ratio = settings.aeTarget / mean;
        if (std::abs(ratio - 1.0) < 0.04) {
            return;
        }
        if (stats.saturatedFraction > 0.2) {
            ratio = std::min(ratio, 0.5);
        }
        // The display curve bends the signal by the gamma: undo it, then move part of the way.
        const double gamma =
            settings.processing.gammaOn ? double(settings.processing.gammaValue) / kGammaNeutral : 1.0;
        const double step = std::pow(std::clamp(std::pow(ratio, gamma), 0.25, 4.0), 0.7);
        settings.exposureMs = std::clamp(settings.exposureMs * step, kMinExposureMs, MaxExposureMs());
        sensor = Sensor();
    }
    device->Apply(sensor, false);
}

void CameraManager::AutoLevels(const FrameStats& stats) {
    std::lock_guard<std::mutex> guard(lock);
    if (!settings.autoLevels) {
        return;
    }
    std::array<double, 256> counts{};
    double total = 0;
    for (int c = 0; c < stats.channels; ++c) {
        for (int v = 0; v < 256; ++v) {
            counts[v] += stats.histogram[c][v];
            total += stats.histogram[c][v];
        }
    }
    // Clip a thousandth at each end, and move there smoothly so noise does not make the image flicker.
    double seen = 0;
    int low = 0;
    while (low < 254 && (seen += counts[low]) < total * 0.001) {
        ++low;
    }
    seen = 0;
    int high = 255;
    while (high > low + 1 && (seen += counts[high]) < total * 0.001) {
        --high;
    }
    levelsLowSmooth = 0.7 * levelsLowSmooth + 0.3 * low;
    levelsHighSmooth = 0.7 * levelsHighSmooth + 0.3 * high;
    settings.processing.levelsLow = int(std::lround(levelsLowSmooth));
    settings.processing.levelsHigh =
        std::max(settings.processing.levelsLow + 1, int(std::lround(levelsHighSmooth)));
}

bool CameraManager::NextFrame(int timeoutMs, cv::Mat* display, cv::Mat* full, FrameStats* stats) {
    std::unique_lock<std::mutex> guard(lock);
    if (!previewing) {
        return Fail("the camera does not preview");
    }
    wantFull = full != nullptr;
    // Two frames may already be on their way with the old settings.
    const std::uint64_t wanted = processedCount + 3;
    const bool arrived = processedWake.wait_for(guard, std::chrono::milliseconds(timeoutMs),
                                                [&] { return processedCount >= wanted; });
    wantFull = false;
    if (!arrived) {
        return Fail("no frame arrived");
    }
    if (display != nullptr) {
        *display = lastDisplay;
    }
    if (full != nullptr) {
        *full = lastFull;
    }
    if (stats != nullptr) {
        *stats = lastStats;
    }
    return true;
}

}  // namespace zorizided
