/*
 * Runs the panel on which the user sets how captures are named, stored and compressed, and sends
 * the capture request to the camera library. One configuration, record, is the shared state: it is
 * read from the library at construction, shown by LoadSettings, refilled from the controls by
 * TakeControlValues and handed over by Capture. UpdateControlStates enables controls mostly from
 * record, so handlers take the control values first. The scale is kept apart, in the calibration
 * table of the picture measurement, and is copied into record when a capture is requested.
 */
#include "saving/FileSaveDlg.h"
#include <QCoreApplication>

#include "appcore/CameraPanelRules.h"
#include "appcore/PreviewControl.h"
#include "camera/ZORIzided.h"
#include "measurelib/QVMeasure.h"
#include "picture/ImageProcessor.h"
#include "picture/PictureScale.h"
#include "platform/ListControl.h"
#include "platform/Prompts.h"
#include "platform/ReasonText.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "res/Strings.h"
#include "saving/CaptureDisplay.h"
#include "saving/PathDlg.h"
#include "saving/VideoCompressDlg.h"
#include "ui/KitMessages.h"
#include "ui/SkinNumberEdit.h"
#include "ui/TimeEditor.h"

namespace saving {

using namespace res::ids::filesave;

namespace {

// An unknown type code counts as a still, so the caller needs no check of its own.
bool IsVideo(std::uint8_t fileType) {
    const camera::CaptureFileType* type = camera::FindCaptureFileType(fileType);
    return type != nullptr && type->video;
}

// The TIFF compressions in the list's order, as the configuration codes them (0 none, 1 Deflate, 2
// Zstandard).
constexpr const char* kCompressionNames[] = {QT_TRANSLATE_NOOP("saving", "None"), "Deflate", "Zstandard"};

// "10x (0.65 µm/px)"; the pixel scale says that the pictures get none.
QString ScaleChoiceText(const measurelib::Calibration& calibration) {
    if (!picture::ScaleOf(calibration).Known()) {
        return QCoreApplication::translate("saving", "None (pixels)");
    }
    // The number has at most six significant digits, so 1.2345678 reads 1.23457.
    return QStringLiteral("%1 (%2 %3/px)")
        .arg(QString::fromStdString(calibration.name))
        .arg(calibration.unitsPerPixel, 0, 'g', 6)
        .arg(QString::fromStdString(calibration.unit));
}

// The wide first limit for both counts. LoadSettings narrows the length to two hours (7200
// seconds) or 10000 frames; the interval ends at one hour, 3600000 ms.
constexpr int kCountMaximum = 4000000;
constexpr int kSecondsMaximum = 7200;
constexpr int kFramesMaximum = 10000;
constexpr int kIntervalMaximumMs = 3600000;

// Does nothing if the panel has no number edit under this id.
void SetNumberRange(platform::Panel& panel, int id, int minimum, int maximum) {
    if (auto* edit = panel.ItemAs<ui::CSkinNumberEdit>(id)) {
        edit->SetRange(minimum, maximum);
    }
}

}  // namespace

// An index outside the table, such as -1 for no selection, gives BMP. The list is filled in table
// order, which is what makes its index valid here.
std::uint8_t CFileSaveDlg::FileTypeOfIndex(int index) {
    const auto types = camera::CaptureFileTypes();
    return index >= 0 && index < int(types.size()) ? types[size_t(index)].code : camera::kFileBmp;
}

// The reverse of FileTypeOfIndex. An unknown code selects the first entry.
int CFileSaveDlg::IndexOfFileType(std::uint8_t fileType) {
    const auto types = camera::CaptureFileTypes();
    for (size_t i = 0; i < types.size(); ++i) {
        if (types[i].code == fileType) {
            return int(i);
        }
    }
    return 0;
}

// The order matters: the type and compression lists are filled before LoadSettings selects in
// them, and record is read before anything shows it. UpdateControlStates comes last because it
// uses both record and the input button.
CFileSaveDlg::CFileSaveDlg(appcore::PreviewControl& preview, CaptureDisplay& display,
                           picture::CImageProcessor& pictures, QWidget* parent)
    : CSkinPanel(kDialog, parent), preview(preview), display(display), pictures(pictures) {
    SkinButtons({kCompress, kBrowse, kInput, kCapture, kStart}, res::kSkinPushButton);
    SkinButtons({kAskName, kUseSettings}, res::kSkinRadioButton, 0);
    SkinButtons({kTimestamp, kContinuous, kRecordTime, kStack}, res::kSkinCheckBox, 0);
    SkinList(kFileType, res::kSkinComboBoxNarrow);
    SkinList(kScale, res::kSkinComboBoxNarrow);
    SkinList(kTiffCompression, res::kSkinComboBoxNarrow);
    SetNumberRange(*this, kLength, 1, kCountMaximum);
    SetNumberRange(*this, kFrameCount, 1, kCountMaximum);
    interval = CreateTimeEditor(kIntervalPlace, 1, kIntervalMaximumMs);
    if (platform::ListControl* types = platform::AsListControl(Item(kFileType))) {
        types->ResetContent();
        for (const camera::CaptureFileType& type : camera::CaptureFileTypes()) {
            types->AddString(QString::fromLatin1(type.extension));
        }
    }
    if (platform::ListControl* compressions = platform::AsListControl(Item(kTiffCompression))) {
        compressions->ResetContent();
        for (const char* name : kCompressionNames) {
            compressions->AddString(QString::fromUtf8(name));
        }
    }
    ZORIzidedGetMgrParameter(&record);
    UpdateCaptureButtons();
    LoadSettings();
    LoadScaleList();
    UpdateControlStates();
}

// Adds one entry per calibration in table order, so that a list index can go straight to
// SetCurrent. Without a measurement object the list is left as it is.
void CFileSaveDlg::LoadScaleList() {
    platform::ListControl* list = platform::AsListControl(Item(kScale));
    if (list == nullptr || !pictures.Measure().Object()) {
        return;
    }
    const measurelib::CalibrationTable& table = pictures.Measure().Object()->Calibrations();
    list->ResetContent();
    for (const measurelib::Calibration& calibration : table.Items()) {
        list->AddString(ScaleChoiceText(calibration));
    }
    list->SetCurSel(int(table.CurrentIndex()));
}

// A negative index, or one the table refuses, changes nothing. If saving fails the user is warned,
// but the new calibration stays current in the table and later captures carry it.
void CFileSaveDlg::ChooseScale(int index) {
    if (!pictures.Measure().Object() || index < 0 ||
        !pictures.Measure().Object()->Calibrations().SetCurrent(size_t(index))) {
        return;
    }
    std::string error;
    if (!pictures.Measure().Object()->SaveSettings(&error)) {
        platform::Prompts().MessageBox(
            QCoreApplication::translate("saving", "The calibration was not saved: ") +
                platform::ReasonText(error),
            platform::MB_OK | platform::MB_ICONWARNING, window());
    }
}

// Capture needs a running preview and no capture in progress; start needs just a camera, since it
// is also the way to begin the preview.
void CFileSaveDlg::UpdateCaptureButtons() {
    const CameraMgrParameter mgr = appcore::ReadMgr();
    const bool camera = appcore::HasCamera(mgr);
    const bool previewing = camera && appcore::IsPreviewing(mgr);
    EnableItem(kCapture, previewing && mgr.capturing == 0);
    EnableItem(kStart, camera);
    // The caption follows the camera however its preview ended (a stop, a camera pulled out).
    SetItemText(kStart, res::LoadString(previewing ? res::kStrPause : res::kStrStart));
}

void CFileSaveDlg::LoadSettings() {
    SetItemText(kFileName, QString::fromStdString(record.fileName));
    SetItemText(kFolder, QString::fromStdString(record.folderPath));
    if (interval != nullptr) {
        interval->SetValue(record.intervalMs);
    }
    const bool seconds = record.recordTimeMode != 0;
    // The range is set before the number, so the length is entered under the limits of its own
    // unit.
    SetNumberRange(*this, kLength, 1, seconds ? kSecondsMaximum : kFramesMaximum);
    SetItemInt(kLength, record.captureCount);
    SetItemInt(kFrameCount, record.frameCount);
    SetChecked(kTimestamp, record.timestampName != 0);
    SetChecked(kContinuous, record.continuousCapture != 0);
    SetChecked(kStack, record.stackCapture != 0);
    SetChecked(kRecordTime, seconds);
    if (platform::ListControl* types = platform::AsListControl(Item(kFileType))) {
        types->SetCurSel(IndexOfFileType(record.fileType));
    }
    if (platform::ListControl* compressions = platform::AsListControl(Item(kTiffCompression))) {
        compressions->SetCurSel(record.tiffCompression);
    }
    SetItemText(kLengthUnit, seconds ? QStringLiteral("S") : QStringLiteral("F"));
}

// Three choices decide: asking for a name disables all the settings handled here, a video type
// opens length and compressor, and a still type opens continuous capture. With a still type,
// continuous capture on and the input button checked, the interval and frame count open as well;
// switching to a video type closes them.
void CFileSaveDlg::UpdateControlStates() {
    const bool dialog = record.saveDialogEnabled != 0;
    const bool avi = IsVideo(record.fileType);
    const bool continuous = record.continuousCapture != 0;
    const bool input = IsChecked(kInput);
    SetChecked(kAskName, dialog);
    SetChecked(kUseSettings, !dialog);
    EnableItems({kFileNameLabel, kFileName}, !dialog && record.timestampName == 0);
    EnableItems({kFileType, kTimestamp, kTimestampLabel, kFolderLabel, kFolder, kBrowse}, !dialog);
    EnableItems({kContinuous, kContinuousLabel}, !dialog && !avi);
    EnableItems({kInput, kContinuousCaption}, !dialog && !avi && continuous);
    const bool editing = !dialog && !avi && continuous && input;
    EnableItems({kIntervalLabel, kMinutesLabel, kSecondsLabel, kMillisecondsLabel, kFrameCountLabel,
                 kFrameCount, kFrameCountUnit},
                editing);
    if (interval != nullptr) {
        interval->Enable(editing);
    }
    EnableItems({kRecordTime, kRecordTimeLabel, kLengthLabel, kLength, kLengthUnit, kCompress},
                !dialog && avi);
    // An unknown type has no entry, so compression and stacking stay disabled for it.
    const camera::CaptureFileType* type = camera::FindCaptureFileType(record.fileType);
    EnableItems({kTiffCompressionLabel, kTiffCompression}, !dialog && type != nullptr && type->compresses);
    EnableItems({kStack, kStackLabel}, !dialog && continuous && type != nullptr && type->stack != nullptr);
}

// Interval and frame count are left out because they count only once the input button is released.
// A length that does not parse keeps the previous value.
void CFileSaveDlg::TakeControlValues() {
    record.fileName = ItemText(kFileName).trimmed().toStdString();
    record.folderPath = ItemText(kFolder).trimmed().toStdString();
    bool ok = false;
    if (const int count = GetItemInt(kLength, &ok); ok) {
        record.captureCount = count;
    }
    record.timestampName = IsChecked(kTimestamp) ? 1 : 0;
    record.continuousCapture = IsChecked(kContinuous) ? 1 : 0;
    record.stackCapture = IsChecked(kStack) ? 1 : 0;
    record.recordTimeMode = IsChecked(kRecordTime) ? 1 : 0;
    if (const platform::ListControl* types = platform::AsListControl(Item(kFileType))) {
        record.fileType = FileTypeOfIndex(types->GetCurSel());
    }
    if (const platform::ListControl* compressions = platform::AsListControl(Item(kTiffCompression))) {
        // No selection is -1, which becomes 0, no compression.
        record.tiffCompression = std::uint8_t(std::max(0, compressions->GetCurSel()));
    }
}

CameraCaptureConfig CFileSaveDlg::CurrentConfiguration() {
    TakeControlValues();
    // The capture mode is the fluorescence panel's: it writes it into the library's configuration.
    record.captureMode = appcore::ReadMgr().captureMode;
    return record;
}

// Returns true once the library has accepted the request, not when the files exist. The capture
// buttons are disabled before the request; after a refusal they return to what the preview allows,
// while after success this method leaves them disabled.
bool CFileSaveDlg::Capture() {
    CurrentConfiguration();
    display.EnableCaptureButtons(false);
    SetItemInt(kFrameCounter, 0);
    record.captureRequest = 1;
    record.notifyWindow = &display.CaptureNotifyWindow();
    // Captures carry the calibration of the user's table, never a scale that the open picture brought.
    const kit::PictureScale scale =
        pictures.Measure().Object() ? picture::ScaleOf(pictures.Measure().Object()->Calibrations().Current())
                                    : picture::ScaleOf(picture::ProgramCalibration());
    record.scaleUnitsPerPixel = scale.unitsPerPixel;
    record.scaleUnit = scale.unit;
    record.scaleName = scale.name;
    record.burnIn = display.OverlayBurnIn();
    if (ZORIzidedCapture(&record) != 1) {
        const std::string reason = ZORIzidedGetLastError();
        display.EnableCaptureButtons(appcore::CameraPreviewing());
        // A save dialog the user cancelled is no failure.
        if (!(record.saveDialogEnabled != 0 && reason == kCaptureNoNameChosen)) {
            platform::Prompts().MessageBox(
                res::LoadString(res::kStrCaptureRefused).arg(platform::ReasonText(reason)),
                platform::MB_OK | platform::MB_ICONWARNING, window());
        }
        update();
        return false;
    }
    const bool stills = !IsVideo(record.fileType);
    // Continuous stills with a frame count of 20 give 20 and a single still gives 1; a video
    // passes its length setting.
    const int expected = !stills                         ? record.captureCount
                         : record.continuousCapture != 0 ? record.frameCount
                                                         : 1;
    display.ShowCaptureStarted(record, expected);
    return true;
}

void CFileSaveDlg::BrowseFolder() {
    const QString chosen = platform::Prompts().BrowseForFolder(
        QCoreApplication::translate("saving", "Choose a folder"), ItemText(kFolder).trimmed(), window());
    // An empty answer keeps the field and record unchanged.
    if (chosen.isEmpty()) {
        return;
    }
    const QString folder = CPathDlg::WithTrailingSlash(chosen);
    SetItemText(kFolder, folder);
    record.folderPath = folder.toStdString();
}

// The compressor fields in record change together, and only when the dialog ends with OK.
void CFileSaveDlg::ChooseCompressor() {
    CVideoCompressDlg dialog(record.compressorIndex, record.compressorQuality, window());
    if (dialog.DoModal() == platform::IDOK) {
        record.compressorIndex = dialog.SelectedIndex();
        record.compressorFourcc = dialog.SelectedCompressorFourcc();
        record.compressorQuality = dialog.Quality();
    }
}

platform::LResult CFileSaveDlg::OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) {
    // The values are taken first, because the new file type in record decides which controls are
    // enabled.
    if (msg == ui::kMsgComboSelChange && (wParam == kFileType || wParam == kTiffCompression)) {
        TakeControlValues();
        UpdateControlStates();
        return 0;
    }
    if (msg == ui::kMsgComboSelChange && wParam == kScale) {
        if (const platform::ListControl* list = platform::AsListControl(Item(kScale))) {
            ChooseScale(list->GetCurSel());
        }
        return 0;
    }
    return CSkinPanel::OnMessage(msg, wParam, lParam);
}

void CFileSaveDlg::OnCommand(int controlId, int notifyCode) {
    if (notifyCode != platform::kClicked) {
        return;
    }
    switch (controlId) {
        case kTimestamp:
        case kContinuous:
        case kStack:
            TakeControlValues();
            UpdateControlStates();
            break;
        case kRecordTime:
            // Stores the new unit, then LoadSettings applies that unit's length limit and its
            // letter.
            TakeControlValues();
            UpdateControlStates();
            LoadSettings();
            break;
        case kAskName:
        case kUseSettings:
            // Unsaved edits of the name, folder and length give way to the configuration.
            record.saveDialogEnabled = controlId == kAskName ? 1 : 0;
            LoadSettings();
            UpdateControlStates();
            break;
        case kInput:
            // Checking opens the fields and turns the caption into the confirm text. Unchecking is
            // the confirmation: it copies frame count and interval into record.
            if (IsChecked(kInput)) {
                SetItemText(kInput, res::LoadString(res::kStrConfirm));
            } else {
                bool ok = false;
                if (const int count = GetItemInt(kFrameCount, &ok); ok) {
                    record.frameCount = count;
                }
                if (interval != nullptr) {
                    record.intervalMs = interval->GetValue();
                }
                SetItemText(kInput, res::LoadString(res::kStrInput));
            }
            UpdateControlStates();
            break;
        case kBrowse:
            TakeControlValues();
            BrowseFolder();
            break;
        case kCompress:
            TakeControlValues();
            ChooseCompressor();
            break;
        case kCapture:
            Capture();
            break;
        case kStart:
            preview.Toggle();
            // The state is read again after the toggle, so the caption shows what the camera does
            // and not what was asked for.
            UpdateCaptureButtons();
            break;
        default:
            break;
    }
}

}  // namespace saving
