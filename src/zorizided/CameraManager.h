// The library's state and the work behind every operation: the cameras, the current one and its stream,
// the processing thread, the settings, parameter groups and captures. No Qt here: the thin layer hands
// in plain values and receives display images and messages through LiveOutput.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <opencv2/core.hpp>

#include "CameraSettings.h"
#include "Device.h"
#include "ProcessingChain.h"
#include "camera/CameraRecords.h"
#include "platform/IniFile.h"

namespace zorizided {

class CaptureEngine;

// Where the processing thread delivers display images (implemented by the thin Qt layer).
class LiveOutput {
public:
    virtual ~LiveOutput() = default;
    // A new display image, already scaled to the show rectangle. Called on the processing thread.
    virtual void FrameReady(const cv::Mat& display) = 0;
};

// Posts a message to a window by its handle; any thread. Installed by the thin Qt layer.
using PostFunction = bool (*)(std::uint32_t window, unsigned msg, std::intptr_t wParam, std::intptr_t lParam);

// Faults the tests inject (see zorizided/TestSeam.h).
struct Faults {
    int refuseUnInit = 0;
    bool failInit = false;
    bool refuseWhiteBalance = false;
    bool refuseFlatField = false;
};

class CameraManager {
public:
    static CameraManager& Instance();
    ~CameraManager();

    bool SelectBackend(const std::string& name);
    // Records why an operation failed; returns false.
    bool Fail(const std::string& message);
    void SetPoster(PostFunction function) { poster = function; }
    const std::string& LastError() const { return lastError; }
    Faults& InjectedFaults() { return faults; }

    // Life cycle.
    // `mainWindow` is told with 0x500 when a camera that went away while previewing comes back.
    bool Init(int previewResIndex, std::shared_ptr<LiveOutput> output, std::uint32_t reportWindow,
              std::uint32_t mainWindow);
    bool ParameterInit();
    bool UnInit();

    // Cameras.
    int ReflashCamera();
    int CameraCount();
    std::vector<std::string> CameraNames(int* current);
    bool ChoiceCamera(int index);
    bool SetCamera(int cameraType);
    bool RemoveCurrentCamera();
    bool ChangeCamera(int* index, const std::string& devicePath, bool arrived);

    // Records.
    void FillMgr(CameraMgrParameter& r);
    void FillCur(CameraCurParameter& r);
    void FillInfo(CameraParameterInfo& r);

    // Live view.
    bool SetShowSize(cv::Size size);
    bool ShownRegion(cv::Rect* region);
    bool ImageSize(cv::Size* size);
    bool Crop(cv::Rect clientRect);
    bool Restore();
    bool SetMirror(int axis, bool on);

    // Resolution.
    std::vector<std::string> ResolutionNames(bool preview, int* selected);
    bool SetResPreview(int index);
    bool SetResCapture(int index);
    bool SetResLock(bool on);

    // Exposure.
    bool SetExposureMs(int ms, bool apply);
    bool SetExposureValue(int value);
    bool SetLongExposure(bool on);
    bool RestartExposure();
    bool SetAe(bool on);
    bool SetAeLock(bool on);
    bool SetAeTarget(int target);
    bool SetAnalogGain(int gain);
    bool SetGainValue(int gain);
    bool SetColourGains(int red, int green, int blue);
    bool SetFrameSpeed(int speed);
    bool SetDataWide(bool wide16);
    static int TimeToValue(int ms);
    static int ValueToTime(int value);
    bool RowTimeUs(float* rowTime);

    // Colour.
    bool SetGammaOn(bool on);
    bool SetGammaValue(int value);
    bool SetContrastOn(bool on);
    bool SetContrastValue(int value);
    bool SetSaturationOn(bool on);
    bool SetSaturationValue(int value);
    bool SetColorEnhancement(bool on);
    bool SetMonochrome(bool on);
    bool SetB2rgbMode(bool sharp);
    bool WhiteBalance(std::optional<cv::Rect> clientRect);
    bool BlackBalance();
    bool CalcFlatField();
    bool SetFlatFieldState(bool on);
    bool ParameterDefault(int which);

    // Levels.
    bool SetBlackLevel(int level);
    bool SetAutoLevels(bool on);
    bool LevelsValues(int* low, int* high);
    bool SetLevelsValues(int low, int high);
    // The last frame's histogram and the levels, for drawing; false without frames.
    bool Histogram(FrameStats* stats, int* low, int* high);

    // Parameter groups.
    bool AddGroup(const std::string& name);
    bool SaveGroup(int index);
    bool ReadGroup(int index);
    bool DeleteGroup(int index);
    bool RenameGroup(int index, const std::string& name);
    bool ParameterApply();

    // Capture.
    bool SetCaptureConfig(const CameraCaptureConfig& config);
    // Captures as `request` says; `configuration` (the caller's settings before any save dialog) is kept.
    bool Capture(const CameraCaptureConfig& configuration, const CameraCaptureConfig& request,
                 std::uint32_t notifyWindow);
    bool ReleaseCapture();
    bool SaveImageFileName(int index, std::string* name);

    // For tests and benchmarks: waits up to `timeoutMs` for a frame processed after this call.
    bool NextFrame(int timeoutMs, cv::Mat* display, cv::Mat* full, FrameStats* stats);
    void ForgetSettings();  // reloads the settings file, as a new start of the library would

private:
    CameraManager();

    struct Group {
        std::string name;
        std::uint8_t id = 0;
        CameraSettings settings;
        CameraCaptureConfig capture;
    };

    bool HasCamera() const { return device != nullptr; }
    const CameraModel& Model() const { return device->Model(); }
    void OpenCamera(int index);
    void CloseCamera();
    void StopPreview();
    bool StartStream(int resolutionIndex);
    bool StartStreamLocked(int resolutionIndex);    // caller holds deviceLock
    bool RestartStreamLocked(int resolutionIndex);  // caller holds deviceLock
    void ReturnToPreviewResolution();
    void StopStream();
    SensorSettings Sensor() const;
    void ApplySensor(bool restartExposure);
    double MaxExposureMs() const;
    cv::Rect StreamRegion(cv::Size frameSize) const;  // the crop in the coordinates of a frame
    cv::Rect ClientToRegion(cv::Rect clientRect) const;
    std::string FlatFieldPath(int modelCode) const;
    std::shared_ptr<const FlatField> LoadFlatField(int modelCode);
    bool SaveFlatField(int modelCode, const cv::Mat& gain, std::string* error);
    void LoadSettings();
    void SaveSettings();
    void WriteCaptureConfig(const std::string& section, const CameraCaptureConfig& config);
    CameraCaptureConfig ReadCaptureConfig(const std::string& section) const;
    void FrameArrived(Frame&& frame);
    void DeviceLost();
    void DeviceArrived(const std::string& devicePath);
    bool ReopenLostDevice();
    void ProcessLoop();
    void ProcessFrame(const Frame& frame);
    void AutoExpose(const FrameStats& stats);
    void AutoLevels(const FrameStats& stats);
    bool CaptureBusy() const;
    // The last frame's shown region scaled to the display size, before colouring (caller holds `lock`).
    cv::Mat LastScaled() const;
    void PostTo(std::uint32_t window, unsigned msg, std::intptr_t wParam, std::intptr_t lParam) const;

    std::mutex lock;  // guards everything below that the processing thread reads
    std::string lastError;
    Faults faults;
    std::unique_ptr<Backend> backend;
    std::vector<DeviceEntry> cameras;
    int currentIndex = -1;
    std::unique_ptr<Device> device;
    std::mutex deviceLock;  // serialises starting and stopping the stream (UI and processing threads)
    std::atomic<bool> previewing{false};
    std::atomic<bool> stopping{false};         // the preview is being stopped: no stream restarts
    std::atomic<bool> captureStarting{false};  // the stream runs at the capture resolution for a new capture
    std::atomic<bool> deviceLost{false};
    int resPreview = 0;
    int resCapture = 0;
    bool resLock = false;
    int streamRes = 0;
    CameraSettings settings;
    std::shared_ptr<const FlatField> flat;
    int flatVersion = 0;
    std::optional<cv::Rect> crop;  // in preview-resolution coordinates
    cv::Size showSize;
    std::shared_ptr<LiveOutput> output;
    std::atomic<PostFunction> poster{nullptr};
    std::uint32_t reportWindow = 0;
    std::uint32_t mainWindow = 0;
    double levelsLowSmooth = 0, levelsHighSmooth = 255;

    std::string filePath;
    platform::IniFile file;
    CameraCaptureConfig captureConfig;
    std::vector<Group> groups;
    std::uint8_t currentGroupId = 0;

    std::unique_ptr<CaptureEngine> engine;
    std::thread captureStopper;  // finishes a capture that UnInit interrupted
    std::atomic<bool> captureStopperDone{false};

    // Processing thread and its one-frame queue: a newer frame replaces one not yet taken.
    std::thread worker;
    std::mutex queueLock;
    std::condition_variable queueWake;
    std::optional<Frame> pending;
    bool stopWorker = false;

    // Results of the last processed frame, under `lock`.
    std::shared_ptr<const Frame> lastFrame;
    cv::Rect lastRegion;
    cv::Size lastSize;  // of the display image
    FrameStats lastStats;
    bool haveStats = false;
    double framePeriodSec = 0;
    double lastFrameTime = 0;
    double lastReportTime = 0;
    std::uint64_t processedCount = 0;
    std::condition_variable processedWake;
    cv::Mat lastDisplay, lastFull;
    bool wantFull = false;

    ProcessingChain chain;  // processing thread only
};

}  // namespace zorizided
