// The library's operations: each checks its pointers, turns Qt and window types into plain values and
// hands the work to the manager. Also the list filling and the save prompt.
#include <QFileInfo>
#include <QPainter>
#include <QRect>
#include <QWidget>
#include <cstring>

#include "CameraManager.h"
#include "LiveHistogram.h"
#include "LiveView.h"
#include "camera/ZORIzided.h"
#include "capture/CaptureEngine.h"
#include "platform/ListControl.h"
#include "platform/Prompts.h"
#include "platform/Window.h"

using zorizided::CameraManager;

namespace {

// A plain function, so that SetPoster can take its address. The manager shares this poster with
// its capture and its frame processor, and posts its own camera-lost and camera-started messages
// through it.
bool PostThroughPlatform(std::uint32_t window, unsigned msg, std::intptr_t wParam, std::intptr_t lParam) {
    return platform::PostMessage(window, msg, wParam, lParam);
}

// The way in for the operations here. The first call builds the manager, and its constructor
// already lists the cameras and tries to open one; the poster is set after that. Setting it again
// on later calls stores the same function, so no separate start-up call is needed before messages
// can be posted.
CameraManager& Manager() {
    CameraManager& manager = CameraManager::Instance();
    manager.SetPoster(&PostThroughPlatform);
    return manager;
}

// Turns the manager's bool into the interface's number: 1 for done, 0 for refused or failed.
int Result(bool done) {
    return done ? 1 : 0;
}

// Gives back 0 so that a caller can refuse and return in one statement, as in "return
// NullPointer();".
int NullPointer() {
    Manager().Fail("null pointer");
    return 0;
}

// Uses width and height and not right() and bottom(), because QRect's right edge is x + width - 1:
// QRect(10, 20, 100, 50) has right() 109, yet must become a cv::Rect 100 wide. Nothing is
// normalised or clipped here, so a negative width stays negative.
cv::Rect ToCv(const QRect& r) {
    return cv::Rect(r.x(), r.y(), r.width(), r.height());
}

// Shared by the camera list and the resolution list. A window that AsListControl does not
// recognise as a list is reported like a null pointer.
int FillList(QWidget* listWindow, const std::vector<std::string>& names, int selected) {
    platform::ListControl* list = platform::AsListControl(listWindow);
    if (list == nullptr) {
        return NullPointer();
    }
    // The old rows go first, so that a second call replaces the list and row numbers match the
    // positions in names.
    list->ResetContent();
    for (const std::string& name : names) {
        list->AddString(QString::fromStdString(name));
    }
    // Comes after the rows are added, as the position refers to them. It is -1 when no entry is
    // current.
    list->SetCurSel(selected);
    return 1;
}

// The extension without its dot; a bitmap's for an unknown type, which the capture then refuses.
QString Extension(int fileType) {
    // The table stores extensions with their leading dot, and mid(1) cuts just that one:
    // ".ome.tif" becomes "ome.tif", with its inner dot kept.
    const camera::CaptureFileType* type = camera::FindCaptureFileType(fileType);
    return QString::fromLatin1(type != nullptr ? type->extension : ".bmp").mid(1);
}

}  // namespace

int ZORIzidedSelectBackend(const char* name) {
    // The manager takes a std::string, which must not be built from a null pointer, so the check
    // has to come before the call.
    if (name == nullptr) {
        return NullPointer();
    }
    return Result(Manager().SelectBackend(name));
}

int ZORIzidedAddNetworkCamera(const char* address, int* index) {
    // Both pointers are checked before the network is asked. The index is written only when the
    // camera was added, so after a 0 it still holds the caller's value.
    if (address == nullptr || index == nullptr) {
        return NullPointer();
    }
    return Result(Manager().AddNetworkCamera(address, index));
}

std::string ZORIzidedGetLastError() {
    // Returned by value, so the caller's text stays as it is when a later operation fails.
    return Manager().LastErrorText();
}

// ---- Life cycle -------------------------------------------------------------------------------

int ZORIzidedInit(int previewResIndex, QWidget* imageWindow, platform::Window* notifyWindow, int) {
    if (imageWindow == nullptr) {
        return NullPointer();
    }
    // Shared, because the manager keeps the view as its output until the preview stops, well after
    // this function has returned.
    auto view = std::make_shared<zorizided::LiveView>(imageWindow);
    // Handle 0 stands for no window. Unlike the image window, the notify window may be left out.
    const std::uint32_t report = notifyWindow != nullptr ? notifyWindow->Handle() : 0;
    // The top-level window around the image is the one told that a camera was lost or has come
    // back. The cast gives null when that window is not a platform::Window, and then 0 is passed
    // instead of its handle.
    const auto* frame = qobject_cast<const platform::Window*>(imageWindow->window());
    return Result(Manager().Init(previewResIndex, view, report, frame != nullptr ? frame->Handle() : 0));
}

int ZORIzidedParameterInit() {
    return Result(Manager().ParameterInit());
}

int ZORIzidedUnInit() {
    // A 0 can mean that a capture is still finishing. The preview then keeps running, and the
    // caller has to call again later.
    return Result(Manager().UnInit());
}

// ---- Cameras ----------------------------------------------------------------------------------

int QVCReflashCamera() {
    // Returns the number of cameras found, not the usual 1 or 0, so a 0 here means an empty list
    // and not a failed call.
    return Manager().ReflashCamera();
}

int QVCGetCameraCount(int* count) {
    // The count drops cameras that were unplugged but does not take in new ones; QVCReflashCamera
    // does that. With A and B listed, B unplugged and C plugged in, the count is 1.
    if (count == nullptr) {
        return NullPointer();
    }
    *count = Manager().CameraCount();
    return 1;
}

int QVCRegisterCamera(QWidget* listWindow) {
    int current = -1;
    // Cameras of the same name are told apart by a number, such as "Name (2)", and current stays
    // -1 when no listed camera is in use.
    const std::vector<std::string> names = Manager().CameraNames(&current);
    return FillList(listWindow, names, current);
}

int QVCChoiceCamera(int index) {
    // The index is a position in the manager's present list, which changes when cameras come or
    // go. Choosing the camera already in use does not reopen it.
    return Result(Manager().ChoiceCamera(index));
}

int QVCSetCamera(int cameraType) {
    // Takes a model code, not a list position. The value -1 releases the current camera and opens
    // none.
    return Result(Manager().SetCamera(cameraType));
}

int QVCRemoveCurrentCamera() {
    // Also takes the camera out of the list. It is listed again by the next search if it is still
    // plugged in.
    return Result(Manager().RemoveCurrentCamera());
}

int QVCChangeCamera(int* index, const std::string& devicePath, int arrived) {
    // The index is an output and the manager checks it for null. On arrival it is the camera's
    // place in the fresh list; on removal it is the place the camera had before it was taken out,
    // so the caller can delete the same row.
    return Result(Manager().ChangeCamera(index, devicePath, arrived != 0));
}

int QVCGetCameraGUID(CameraGuid* guid) {
    if (guid == nullptr) {
        return NullPointer();
    }
    // The cameras' device-interface class, fixed for the library's whole life.
    static_assert(sizeof(CameraGuid) == sizeof(platform::DeviceClassId));
    const platform::DeviceClassId id = zorizided::CameraDeviceClass();
    // A byte-for-byte copy with no conversion of fields. The assertion above stops the build if
    // the two types ever differ in size.
    std::memcpy(guid, id.data(), id.size());
    return 1;
}

// ---- Records ----------------------------------------------------------------------------------

int ZORIzidedGetMgrParameter(CameraMgrParameter* record) {
    if (record == nullptr) {
        return NullPointer();
    }
    // The record is built under the manager's state lock, so its fields belong together. Whether a
    // capture or a preview is running is read just before that lock is taken.
    Manager().FillMgr(*record);
    return 1;
}

int ZORIzidedGetCurParameter(CameraCurParameter* record) {
    if (record == nullptr) {
        return NullPointer();
    }
    Manager().FillCur(*record);
    return 1;
}

int ZORIzidedGetParameterInfo(CameraParameterInfo* record, int) {
    if (record == nullptr) {
        return NullPointer();
    }
    // The function's second argument has no name and no effect: each value gives the same record.
    Manager().FillInfo(*record);
    return 1;
}

// ---- Live view --------------------------------------------------------------------------------

int ZORIzidedSetShowRect(const QRect* rect) {
    if (rect == nullptr) {
        return NullPointer();
    }
    // Only the size counts and the position is dropped: QRect(50, 40, 640, 480) passes on 640 by
    // 480.
    return Result(Manager().View().SetShowSize(cv::Size(rect->width(), rect->height())));
}

int ZORIzidedGetShowRect(QRect* rect) {
    if (rect == nullptr) {
        return NullPointer();
    }
    // Read into a local first, so that the caller's rectangle is left alone when there is no
    // region to report.
    cv::Rect region;
    if (!Manager().View().ShownRegion(&region)) {
        return 0;
    }
    *rect = QRect(region.x, region.y, region.width, region.height);
    return 1;
}

int ZORIzidedGetImageSize(int* width, int* height) {
    if (width == nullptr || height == nullptr) {
        return NullPointer();
    }
    // As with the shown region, width and height are written together or not at all.
    cv::Size size;
    if (!Manager().View().ImageSize(&size)) {
        return 0;
    }
    *width = size.width;
    *height = size.height;
    return 1;
}

int ZORIzidedGetCaptureImageSize(int* width, int* height) {
    if (width == nullptr || height == nullptr) {
        return NullPointer();
    }
    cv::Size size;
    if (!Manager().View().CaptureImageSize(&size)) {
        return 0;
    }
    *width = size.width;
    *height = size.height;
    return 1;
}

int ZORIzidedCropImage(const QRect* rect) {
    if (rect == nullptr) {
        return NullPointer();
    }
    // The rectangle is passed on as given, and the view decides whether it can be used.
    return Result(Manager().View().Crop(ToCv(*rect)));
}

int ZORIzidedRestoreImage() {
    return Result(Manager().View().Restore());
}

int ZORIzidedSetMirror(int axis, int on) {
    // The axis goes to the view unchecked. For on, each value but 0 means on, as with the other
    // switches here.
    return Result(Manager().View().SetMirror(axis, on != 0));
}

// ---- Resolution -------------------------------------------------------------------------------

int ZORIzidedRegisterpixel(QWidget* listWindow, int preview) {
    // Starts at -1, so that the list shows no selection unless the view names one.
    int selected = -1;
    const std::vector<std::string> names = Manager().View().ResolutionNames(preview != 0, &selected);
    return FillList(listWindow, names, selected);
}

int ZORIzidedSetResPreview(int index) {
    // The flag picks which resolution is meant: true for the preview here, false for the capture
    // in the next function.
    return Result(Manager().View().ChooseResolution(true, index));
}
int ZORIzidedSetResCapture(int index) {
    return Result(Manager().View().ChooseResolution(false, index));
}
int ZORIzidedSetResLockState(int on) {
    return Result(Manager().View().SetResLock(on != 0));
}

// ---- Exposure ---------------------------------------------------------------------------------

int ZORIzidedSetExposureTimeMS(int ms, int apply) {
    // A nonzero apply becomes true; the time and that flag travel to the exposure control in one
    // call.
    return Result(Manager().Exposure().SetExposureMs(ms, apply != 0));
}
int ZORIzidedSetExposureValue(int value) {
    return Result(Manager().Exposure().SetExposureValue(value));
}
int ZORIzidedSetLongExposureState(int on) {
    return Result(Manager().Exposure().SetLongExposure(on != 0));
}
int ZORIzidedReStartLongExpTime() {
    return Result(Manager().Exposure().RestartExposure());
}
int ZORIzidedSetAeState(int on) {
    return Result(Manager().Exposure().SetAe(on != 0));
}
int ZORIzidedSetAELock(int on) {
    return Result(Manager().Exposure().SetAeLock(on != 0));
}
int ZORIzidedSetAeTarget(int target) {
    return Result(Manager().Exposure().SetAeTarget(target));
}
int ZORIzidedSetAnalogGain(int gain) {
    return Result(Manager().Exposure().SetAnalogGain(gain));
}
int ZORIzidedSetGainValue(int gain) {
    return Result(Manager().Exposure().SetGainValue(gain));
}
int ZORIzidedSetGain(int red, int green, int blue) {
    // These are colour gains and so go to the colour control, while the other gains go to the
    // exposure control. The order here is red, green, blue; the measured gains in Calibration.h
    // are ordered blue, green, red.
    return Result(Manager().Colour().SetColourGains(red, green, blue));
}
int ZORIzidedSetFrameSpeed(int speed) {
    return Result(Manager().Exposure().SetFrameSpeed(speed));
}
int ZORIzidedSetDataWide(int wide16) {
    return Result(Manager().Exposure().SetDataWide(wide16 != 0));
}

int ZORIzidedTimeToValue(int* value, int ms) {
    // The conversion is a static function, so it needs no open camera. The output comes first in
    // the argument list, before the time to convert.
    if (value == nullptr) {
        return NullPointer();
    }
    *value = zorizided::ExposureControl::TimeToValue(ms);
    return 1;
}

int ZORIzidedValueToTime(int* ms, int value) {
    // The opposite direction, with the same argument order: output first, then the input.
    if (ms == nullptr) {
        return NullPointer();
    }
    *ms = zorizided::ExposureControl::ValueToTime(value);
    return 1;
}

int ZORIzidedGetRowTime(float* rowTimeUs) {
    if (rowTimeUs == nullptr) {
        return NullPointer();
    }
    // Unlike the two conversions above, this one goes through the manager's exposure control and
    // can fail.
    return Result(Manager().Exposure().RowTimeUs(rowTimeUs));
}

// ---- Colour -----------------------------------------------------------------------------------

int ZORIzidedSetGamma(int on) {
    // Switch and value are separate calls for gamma, contrast and saturation, and each passes on
    // only its own half.
    return Result(Manager().Colour().SetGammaOn(on != 0));
}
int ZORIzidedSetGammaValue(int value) {
    return Result(Manager().Colour().SetGammaValue(value));
}
int ZORIzidedSetContrast(int on) {
    return Result(Manager().Colour().SetContrastOn(on != 0));
}
int ZORIzidedSetContrastValue(int value) {
    return Result(Manager().Colour().SetContrastValue(value));
}
int ZORIzidedSetSaturation(int on) {
    return Result(Manager().Colour().SetSaturationOn(on != 0));
}
int ZORIzidedSetSaturationValue(int value) {
    return Result(Manager().Colour().SetSaturationValue(value));
}
int ZORIzidedSetColorEnhancement(int on) {
    return Result(Manager().Colour().SetColorEnhancement(on != 0));
}
int ZORIzidedSetMonochrome(int on) {
    return Result(Manager().Colour().SetMonochrome(on != 0));
}
int ZORIzidedSetB2RGBMode(int sharp) {
    return Result(Manager().Colour().SetB2rgbMode(sharp != 0));
}

int ZORIzidedSetAWBState(int on) {
    if (on == 0) {
        return 1;  // nothing to switch off: white balance is a one-shot measurement
    }
    // An empty area means the whole image is measured; the next function passes a rectangle
    // instead.
    return Result(Manager().Colour().WhiteBalance(std::nullopt));
}

int ZORIzidedSetAreaWBState(const QRect* rect) {
    if (rect == nullptr) {
        return NullPointer();
    }
    // The measurement refuses an area less than 2 pixels wide or high, so an empty rectangle ends
    // in a reason and not in new gains.
    return Result(Manager().Colour().WhiteBalance(ToCv(*rect)));
}

int ZORIzidedSetABBState() {
    return Result(Manager().Colour().BlackBalance());
}
int ZORIzidedCalcFlatFielding() {
    return Result(Manager().Colour().CalcFlatField());
}
int ZORIzidedSetFlatFieldingState(int on) {
    return Result(Manager().Colour().SetFlatFieldState(on != 0));
}
int ZORIzidedParameterDefault(int which) {
    return Result(Manager().Colour().ParameterDefault(which));
}

// ---- Levels -----------------------------------------------------------------------------------

int ZORIzidedSetBlackLevel(int level) {
    return Result(Manager().Levels().SetBlackLevel(level));
}
int ZORIzidedSetAutoLevelsState(int on) {
    return Result(Manager().Levels().SetAutoLevels(on != 0));
}

int ZORIzidedGetLevelsValues(int* low, int* high) {
    if (low == nullptr || high == nullptr) {
        return NullPointer();
    }
    return Result(Manager().Levels().LevelsValues(low, high));
}

int ZORIzidedSetLevelsValues(int low, int high) {
    return Result(Manager().Levels().SetLevelsValues(low, high));
}

int QVCDrawHistogramFram(QPainter* painter, const QRect& rect) {
    if (painter == nullptr) {
        return NullPointer();
    }
    zorizided::FrameStats stats;
    // The full 8-bit range, as starting values for the limits that Histogram is given to fill.
    int low = 0, high = 255;
    // Having no histogram is no failure here: the frame is still drawn, with live false, and the
    // call returns 1. The statistics are fetched only because Histogram asks for them.
    const bool live = Manager().Levels().Histogram(&stats, &low, &high);
    zorizided::DrawHistogramFrame(*painter, rect, live, low, high);
    return 1;
}

int QVCDrawHistogramData(QPainter* painter, const QRect& rect) {
    if (painter == nullptr) {
        return NullPointer();
    }
    zorizided::FrameStats stats;
    int low = 0, high = 255;
    // The curves need real data, so without a histogram nothing is painted and the result is 0,
    // unlike for the frame above.
    if (!Manager().Levels().Histogram(&stats, &low, &high)) {
        return 0;
    }
    return zorizided::DrawHistogramCurves(*painter, rect, stats) ? 1 : 0;
}

// ---- Parameter groups -------------------------------------------------------------------------

int ZORIzidedAddParamterTeam(const std::string& name) {
    return Result(Manager().Parameters().AddGroup(name));
}
int ZORIzidedSaveParamterTeam(int index) {
    return Result(Manager().Parameters().SaveGroup(index));
}
int ZORIzidedReadParamterTeam(int index) {
    return Result(Manager().Parameters().ReadGroup(index));
}
int ZORIzidedDelParamterTeam(int index) {
    return Result(Manager().Parameters().DeleteGroup(index));
}
int ZORIzidedSetParamterTeamName(int index, const std::string& name) {
    return Result(Manager().Parameters().RenameGroup(index, name));
}
int ZORIzidedParameterApply() {
    return Result(Manager().Parameters().ParameterApply());
}

// ---- Capture ----------------------------------------------------------------------------------

int ZORIzidedCapture(const CameraCaptureConfig* request) {
    if (request == nullptr) {
        return NullPointer();
    }
    // Works on a copy, since the dialog may change folder, name and time stamp while the caller's
    // request is const. The capture gets both, what was asked for and what was chosen.
    CameraCaptureConfig chosen = *request;
    if (request->saveDialogEnabled != 0) {
        // One name for the request; a continuous capture numbers its pictures after it.
        platform::FileDialogRequest dialog;
        const QString extension = Extension(request->fileType);
        dialog.title = QStringLiteral("Save As");
        // With folder "/data", name "slide" and extension "tif" the dialog opens on
        // "/data/slide.tif".
        dialog.initialPath =
            QString::fromStdString(request->folderPath + "/" + request->fileName) + "." + extension;
        // Only the requested type is offered. The answer changes the folder and the name but not
        // fileType, which stays as requested.
        dialog.filters = {{QString("*.%1").arg(extension), QString("*.%1").arg(extension)}};
        dialog.defaultExtension = extension;
        const QString path = platform::Prompts().GetSaveFileName(dialog);
        // An empty path means that no name was chosen. The call ends here with its own error text,
        // before the capture has been asked for anything.
        if (path.isEmpty()) {
            Manager().Fail(kCaptureNoNameChosen);
            return 0;
        }
        // QFileInfo splits the answer, and absolutePath makes the folder independent of the
        // current directory.
        const QFileInfo info(path);
        chosen.folderPath = info.absolutePath().toStdString();
        // "slide.ome.tif" is "slide" of an OME-TIFF, whose extension has two dots.
        const QString suffix = "." + extension;
        // The extension is cut off whatever its case: "slide.TIF" with ".tif" gives "slide". If
        // the name ends differently, only its last part is dropped, so "a.b.png" gives "a.b".
        chosen.fileName =
            (info.fileName().endsWith(suffix, Qt::CaseInsensitive) ? info.fileName().chopped(suffix.size())
                                                                   : info.completeBaseName())
                .toStdString();
        // The user picked this exact name, so no time stamp may be added to it.
        chosen.timestampName = 0;
    }
    // Taken from the request itself; 0 when nobody is to be told.
    const std::uint32_t window = request->notifyWindow != nullptr ? request->notifyWindow->Handle() : 0;
    return Result(Manager().Capture().Capture(*request, chosen, window));
}

int ZORIzidedReleaseCapture() {
    return Result(Manager().Capture().Release());
}

int ZORIzidedGetSaveImageFileName(std::string* name, int index) {
    if (name == nullptr) {
        return NullPointer();
    }
    return Result(Manager().Capture().SavedFileName(index, name));
}

int ZORIzidedGetCompressors(std::vector<CameraCompressor>* list) {
    if (list == nullptr) {
        return NullPointer();
    }
    // Emptied first, so that a list used twice does not hold each entry twice.
    list->clear();
    for (const zorizided::Compressor& compressor : zorizided::CaptureEngine::AvailableCompressors()) {
        list->push_back({compressor.fourcc, compressor.name, compressor.hasQuality ? 1 : 0});
    }
    return 1;
}

std::string ZORIzidedGetCaptureError() {
    // Asks the capture engine for its own text, apart from the manager's last error that
    // ZORIzidedGetLastError returns.
    return Manager().Capture().CaptureError();
}

int ZORIzidedGetCaptureFramesLost(std::uint64_t* count) {
    if (count == nullptr) {
        return NullPointer();
    }
    *count = Manager().Capture().FramesLost();
    return 1;
}

int ZORIzidedGetPacketCounts(bool sinceCapture, std::uint64_t* resent, std::uint64_t* missing) {
    if (resent == nullptr || missing == nullptr) {
        return NullPointer();
    }
    // Filled locally, so resent and missing change only when the camera could be counted. With
    // sinceCapture the numbers run from the start of the capture, otherwise they are the device's
    // own.
    zorizided::PacketCounts counts;
    if (!Manager().PacketCounts(sinceCapture, &counts)) {
        return 0;
    }
    *resent = counts.resent;
    *missing = counts.missing;
    return 1;
}

int ZORIzidedSetCameraCaptureConfig(const CameraCaptureConfig* config) {
    if (config == nullptr) {
        return NullPointer();
    }
    return Result(Manager().Parameters().SetCaptureConfig(*config));
}
