// The camera library's operations. Results: 1 = done, 0 = refused or failed (no camera, a value out of
// range, a null pointer); a refused call changes nothing. All operations are called on the user-interface
// thread; the library reports back by posting the messages of camera/CameraMessages.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "camera/CameraRecords.h"

class QPainter;
class QRect;
class QWidget;

// Class identifier of the cameras' device interface, for the device listener's filter.
struct CameraGuid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::uint8_t data4[8] = {};
};

// Which devices the library uses: a back end of camera/CameraBackends.h ("sim" by default). Call before
// the first camera operation (the program's --camera= option); the environment variable HALVICAP_CAMERA
// is read when this is never called. 0 for an unknown name or a back end that cannot be used here (the
// reason in ZORIzidedGetLastError).
int ZORIzidedSelectBackend(const char* name);
// Adds the GigE Vision camera at `address` (IPv4 address or host name) to the camera list and keeps it in
// the library's settings, so that every later back end but "none" lists it too; its place in the list in
// `index`. The preview must be stopped. 0 for a malformed address, a settings file that cannot be written
// or a running preview (the reason in ZORIzidedGetLastError). Whether the camera answers shows when it is
// chosen.
int ZORIzidedAddNetworkCamera(const char* address, int* index);
// Why the last refused operation failed, in plain words.
std::string ZORIzidedGetLastError();

// Life cycle.
// Starts acquisition at preview resolution `previewResIndex` and drawing into `imageWindow`; frame-rate
// reports go to `notifyWindow`. 1 = the preview runs.
int ZORIzidedInit(int previewResIndex, QWidget* imageWindow, platform::Window* notifyWindow, int drawLive);
int ZORIzidedParameterInit();
// 0 while a capture or recording is still finishing: call again later.
int ZORIzidedUnInit();

// Cameras.
int QVCReflashCamera();
int QVCGetCameraCount(int* count);
int QVCRegisterCamera(QWidget* listWindow);  // fills the list with the cameras' names, selects the current
int QVCChoiceCamera(int index);              // index into the list; only while the preview is stopped
int QVCSetCamera(int cameraType);            // first camera of that model; -1 selects none
int QVCRemoveCurrentCamera();
// A device arrived (arrived 1) or went (0): 1 with its list index when it is one of the library's cameras.
int QVCChangeCamera(int* index, const std::string& devicePath, int arrived);
int QVCGetCameraGUID(CameraGuid* guid);

// Records.
int ZORIzidedGetMgrParameter(CameraMgrParameter* record);
int ZORIzidedGetCurParameter(CameraCurParameter* record);
int ZORIzidedGetParameterInfo(CameraParameterInfo* record, int);

// Live view. The show rectangle set is the drawing rectangle (the image window's client area); the one
// reported is the region of the sensor image being shown, so the live panel can scale it by its zoom.
int ZORIzidedSetShowRect(const QRect* rect);
int ZORIzidedGetShowRect(QRect* rect);
int ZORIzidedGetImageSize(int* width, int* height);  // 1 = valid
// The pixels a captured still of the shown region has: the scale of the live image's measurements.
int ZORIzidedGetCaptureImageSize(int* width, int* height);
int ZORIzidedCropImage(const QRect* rect);  // rectangle in the image window's client coordinates
int ZORIzidedRestoreImage();
int ZORIzidedSetMirror(int axis, int on);  // axis 0 horizontal, 1 vertical

// Resolution.
int ZORIzidedRegisterpixel(QWidget* listWindow, int preview);
int ZORIzidedSetResPreview(int index);
int ZORIzidedSetResCapture(int index);
int ZORIzidedSetResLockState(int on);

// Exposure.
// apply 1 programs the sensor at once (restarting the running exposure); 0 only records the time, which
// the sensor takes with its next frame.
int ZORIzidedSetExposureTimeMS(int ms, int apply);
int ZORIzidedSetExposureValue(int value);  // long-exposure value (units of 10 ms)
int ZORIzidedSetLongExposureState(int on);
int ZORIzidedReStartLongExpTime();
int ZORIzidedSetAeState(int on);
int ZORIzidedSetAELock(int on);
int ZORIzidedSetAeTarget(int target);
int ZORIzidedSetAnalogGain(int gain);
int ZORIzidedSetGainValue(int gain);
int ZORIzidedSetGain(int red, int green, int blue);  // colour gains in 1/64
int ZORIzidedSetFrameSpeed(int speed);               // 1 high, 2 normal
int ZORIzidedSetDataWide(int wide16);
int ZORIzidedTimeToValue(int* value, int ms);
int ZORIzidedValueToTime(int* ms, int value);
int ZORIzidedGetRowTime(float* rowTimeUs);

// Colour.
int ZORIzidedSetGamma(int on);  // gamma stage on or off
int ZORIzidedSetGammaValue(int value);
int ZORIzidedSetContrast(int on);
int ZORIzidedSetContrastValue(int value);
int ZORIzidedSetSaturation(int on);
int ZORIzidedSetSaturationValue(int value);
int ZORIzidedSetColorEnhancement(int on);
int ZORIzidedSetMonochrome(int on);
int ZORIzidedSetB2RGBMode(int sharp);
int ZORIzidedSetAWBState(int on);  // grey-world white balance now; 0 when part of the image is over-exposed
int ZORIzidedSetAreaWBState(const QRect* rect);  // the same over a rectangle of the image window
int ZORIzidedSetABBState();                      // black balance
int ZORIzidedCalcFlatFielding();                 // calibrate from the current frame
int ZORIzidedSetFlatFieldingState(int on);
int ZORIzidedParameterDefault(int which);  // 0 every setting, 2 the colour settings

// Levels.
int ZORIzidedSetBlackLevel(int level);
int ZORIzidedSetAutoLevelsState(int on);
int ZORIzidedGetLevelsValues(int* low, int* high);
int ZORIzidedSetLevelsValues(int low, int high);
int QVCDrawHistogramFram(QPainter* painter, const QRect& rect);
int QVCDrawHistogramData(QPainter* painter, const QRect& rect);

// Parameter groups (at most four), addressed by their position in groupNames.
int ZORIzidedAddParamterTeam(const std::string& name);
int ZORIzidedSaveParamterTeam(int index);
int ZORIzidedReadParamterTeam(int index);
int ZORIzidedDelParamterTeam(int index);
int ZORIzidedSetParamterTeamName(int index, const std::string& name);
int ZORIzidedParameterApply();  // the current settings become the ones the camera starts with

// Capture.
int ZORIzidedCapture(const CameraCaptureConfig* request);  // 1 = accepted
int ZORIzidedReleaseCapture();
int ZORIzidedGetSaveImageFileName(std::string* name, int index);
// Why the last capture failed or ended early (disk full, folder gone, camera pulled out, encoder failure),
// naming the file or device; empty when it completed. Valid once its last 0x700 has arrived.
std::string ZORIzidedGetCaptureError();
// Frames the camera or its connection lost while the last capture ran (gaps in the camera's own frame
// numbers; frames the preview skips to keep up are not counted). Valid once its last 0x700 has arrived.
int ZORIzidedGetCaptureFramesLost(std::uint64_t* count);
// A network camera's stream packets that were asked for again and received (resent) and that never came
// (missing; their frames are lost frames): since the camera was opened, or with `sinceCapture` since the last
// capture started. 0 for a camera whose stream has no packets to lose (USB).
int ZORIzidedGetPacketCounts(bool sinceCapture, std::uint64_t* resent, std::uint64_t* missing);
// ZORIzidedGetLastError after a capture request whose save dialog the user cancelled.
inline constexpr const char* kCaptureNoNameChosen = "no file name chosen";

// A video compressor that can encode here.
struct CameraCompressor {
    std::uint32_t fourcc = 0;  // handler code, "DIB " for uncompressed frames
    std::string name;
    int hasQuality = 0;  // 1: compressorQuality applies (its settings)
};
// The compressors, uncompressed ("DIB ") first.
int ZORIzidedGetCompressors(std::vector<CameraCompressor>* list);
int ZORIzidedSetCameraCaptureConfig(const CameraCaptureConfig* config);
