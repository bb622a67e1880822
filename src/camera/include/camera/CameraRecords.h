// The three state records of the camera library. The caller owns them, the library fills them fresh on
// every call; nothing is ever written back through the Get operations.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "camera/CaptureFileTypes.h"

namespace cv {
class Mat;
}
namespace platform {
class Window;
}

namespace camera {
// CameraCaptureConfig::compressorFourcc of uncompressed frames, "DIB ".
inline constexpr std::uint32_t kFourccDib = 0x20424944;
}  // namespace camera

// The capture configuration: the tail of CameraMgrParameter that the file-save panel hands to
// ZORIzidedCapture and ZORIzidedSetCameraCaptureConfig.
struct CameraCaptureConfig {
    int saveDialogEnabled = 0;                            // 1: ask for a file name for each picture
    std::string folderPath;                               // save folder
    std::string fileName;                                 // base file name, no path separator
    std::uint8_t fileType = camera::kFileBmp;             // a code of camera/CaptureFileTypes.h
    int frameCount = 1;                                   // pictures of a continuous still capture
    int intervalMs = 1000;                                // between continuous pictures
    int timestampName = 0;                                // name files by time stamp
    int continuousCapture = 0;                            // continuous still capture on
    std::uint32_t compressorFourcc = camera::kFourccDib;  // "DIB " = uncompressed
    int compressorIndex = 0;                              // index in the compressor list (low byte used)
    int compressorQuality = 90;        // 1 to 100, for the compressors that have a quality setting
    int captureCount = 10;             // AVI length in frames, or seconds when recordTimeMode is set
    int recordTimeMode = 0;            // captureCount counts seconds
    int captureRequest = 0;            // 1 in every capture request
    std::uint8_t captureMode = 0;      // 0 current, 1 optimised (mean of 4 frames), 2 best (mean of 16)
    std::uint8_t tiffCompression = 0;  // TIFF stills: 0 none, 1 Deflate, 2 Zstandard (lossless)
    int stackCapture = 0;              // a continuous capture of a type with pages (TIFF) goes into one file
    platform::Window* notifyWindow = nullptr;  // receives 0x700 and 0x701 during a capture
    // The scale every still of a request carries: the length of a pixel in scaleUnit ("µm", as the
    // measurement library writes it). 0 for pictures without a scale. Not kept: the measurement library
    // owns the calibrations.
    double scaleUnitsPerPixel = 0;
    std::string scaleUnit;
    std::string scaleName;  // the calibration's name
    // Drawn into every processed still and video frame before it is written (the live overlays, burnt in
    // on request); empty for pictures that are the camera's own. Runs on the capture's writing thread; raw
    // sensor files never get it. Not kept.
    std::function<void(cv::Mat&)> burnIn;
};

// Manager state and the capture configuration.
struct CameraMgrParameter : CameraCaptureConfig {
    int fixedExposureRange = 0;  // exposure slider uses exposureMin..exposureMax of CameraParameterInfo
    int cameraType = -1;         // model code, -1 = no camera
    int gainMode = 0;            // 1 analog gain, 2 gain value
    std::uint8_t previewStopped = 1;
    std::uint8_t resCaptureIndex = 0;
    std::uint8_t resPreviewIndex = 0;
    int resLockState = 0;
    int longExposureState = 0;
    int aeLockState = 0;
    int capturing = 0;  // a capture or recording is in progress
    int autoLevelsState = 0;
    int levelsLow = 0;            // 0..255
    int levelsHigh = 255;         // 0..255
    std::uint8_t groupCount = 0;  // 0..4
    std::vector<std::string> groupNames;
    std::vector<std::uint8_t> groupIds;
};

// Current camera values.
struct CameraCurParameter {
    int aeState = 0;
    int exposureTimeMs = 0;
    int aeTarget = 0;
    int analogGain = 0;
    int gainRed = 64;  // colour gains in 1/64
    int gainGreen = 64;
    int gainBlue = 64;
    int blackLevel = 0;  // 0..255
    int colorEnhancement = 0;
    int mirrorHorizontal = 0;
    int mirrorVertical = 0;
    int monochrome = 0;
    int dataWide16 = 0;
    int flatFieldingState = 0;
    std::uint8_t frameSpeed = 2;  // 1 high speed, 2 normal
    std::uint8_t b2rgbMode = 0;   // demosaic: 0 smooth, non-zero sharp
    std::uint8_t currentGroupId = 0;
    int gainValue = 0;
    int gammaValue = 0;
    int contrastValue = 0;
    int saturationValue = 0;
};

// Capabilities and ranges of the current camera.
struct CameraParameterInfo {
    int infoCameraIndex = -1;  // -1 when there is no current camera
    std::string cameraName;
    int captureModeSupported = 0;
    int resLockSupported = 0;
    int saturationSupported = 0;
    int colorEnhancementSupported = 0;  // colour camera
    int monochromeSupported = 0;
    int dataWide16Supported = 0;
    int whiteBalanceSupported = 0;
    int frameSpeedSupported = 0;
    int longExposureSupported = 0;
    int b2rgbModeSupported = 0;
    int flatFieldingValid = 0;  // a flat-field calibration exists
    int blackLevelSupported = 0;
    int aeTargetMin = 0, aeTargetMax = 0;
    int analogGainMin = 0, analogGainMax = 0;
    int gainRedMin = 0, gainRedMax = 0;
    int gainGreenMin = 0, gainGreenMax = 0;
    int gainBlueMin = 0, gainBlueMax = 0;
    int longExposureValueMin = 0, longExposureValueMax = 0;  // long-exposure slider, in units of 10 ms
    int exposureMin = 0, exposureMax = 0;                    // ms, with fixedExposureRange
    int exposureMaxRows = 0;  // rows (times GetRowTime µs), or ms for gain-value cameras other than type 7
    int gammaMin = 0, gammaMax = 0;
    int contrastMin = 0, contrastMax = 0;
    int saturationMin = 0, saturationMax = 0;
    int gainValueMin = 0, gainValueMax = 0;
};
