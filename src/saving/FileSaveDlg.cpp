#include "saving/FileSaveDlg.h"

#include <array>

#include "appcore/CameraState.h"
#include "appcore/PreviewControl.h"
#include "camera/ZORIzided.h"
#include "platform/ListControl.h"
#include "platform/Prompts.h"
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

using camera::kFileAvi;
using camera::kFileBmp;
using camera::kFileJpg;
using camera::kFileRaw;
using camera::kFileTif;
// The list's order.
constexpr std::array<std::uint8_t, 5> kTypes = {kFileBmp, kFileJpg, kFileTif, kFileRaw, kFileAvi};
constexpr std::array<const char*, 5> kTypeNames = {".bmp", ".jpg", ".tif", ".raw", ".avi"};

constexpr int kCountMaximum = 4000000;
constexpr int kSecondsMaximum = 7200;
constexpr int kFramesMaximum = 10000;
constexpr int kIntervalMaximumMs = 3600000;

void SetNumberRange(platform::Panel& panel, int id, int minimum, int maximum) {
    if (auto* edit = panel.ItemAs<ui::CSkinNumberEdit>(id)) {
        edit->SetRange(minimum, maximum);
    }
}

}  // namespace

std::uint8_t CFileSaveDlg::FileTypeOfIndex(int index) {
    return index >= 0 && index < int(kTypes.size()) ? kTypes[size_t(index)] : kFileBmp;
}

int CFileSaveDlg::IndexOfFileType(std::uint8_t fileType) {
    for (size_t i = 0; i < kTypes.size(); ++i) {
        if (kTypes[i] == fileType) {
            return int(i);
        }
    }
    return 0;
}

CFileSaveDlg::CFileSaveDlg(appcore::PreviewControl& preview, CaptureDisplay& display, QWidget* parent)
    : CSkinPanel(kDialog, parent), preview(preview), display(display) {
    SkinButtons({kCompress, kBrowse, kInput, kCapture, kStart}, res::kSkinPushButton);
    SkinButtons({kAskName, kUseSettings}, res::kSkinRadioButton, 0);
    SkinButtons({kTimestamp, kContinuous, kRecordTime}, res::kSkinCheckBox, 0);
    SkinList(kFileType, res::kSkinComboBoxNarrow);
    SetNumberRange(*this, kLength, 1, kCountMaximum);
    SetNumberRange(*this, kFrameCount, 1, kCountMaximum);
    interval = CreateTimeEditor(kIntervalPlace, 1, kIntervalMaximumMs);
    if (platform::ListControl* types = platform::AsListControl(Item(kFileType))) {
        types->ResetContent();
        for (const char* type : kTypeNames) {
            types->AddString(QString::fromLatin1(type));
        }
    }
    ZORIzidedGetMgrParameter(&record);
    UpdateCaptureButtons();
    LoadSettings();
    UpdateControlStates();
}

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
    SetNumberRange(*this, kLength, 1, seconds ? kSecondsMaximum : kFramesMaximum);
    SetItemInt(kLength, record.captureCount);
    SetItemInt(kFrameCount, record.frameCount);
    SetChecked(kTimestamp, record.timestampName != 0);
    SetChecked(kContinuous, record.continuousCapture != 0);
    SetChecked(kRecordTime, seconds);
    if (platform::ListControl* types = platform::AsListControl(Item(kFileType))) {
        types->SetCurSel(IndexOfFileType(record.fileType));
    }
    SetItemText(kLengthUnit, seconds ? QStringLiteral("S") : QStringLiteral("F"));
}

void CFileSaveDlg::UpdateControlStates() {
    const bool dialog = record.saveDialogEnabled != 0;
    const bool avi = record.fileType == kFileAvi;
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
}

void CFileSaveDlg::TakeControlValues() {
    record.fileName = ItemText(kFileName).trimmed().toStdString();
    record.folderPath = ItemText(kFolder).trimmed().toStdString();
    bool ok = false;
    if (const int count = GetItemInt(kLength, &ok); ok) {
        record.captureCount = count;
    }
    record.timestampName = IsChecked(kTimestamp) ? 1 : 0;
    record.continuousCapture = IsChecked(kContinuous) ? 1 : 0;
    record.recordTimeMode = IsChecked(kRecordTime) ? 1 : 0;
    if (const platform::ListControl* types = platform::AsListControl(Item(kFileType))) {
        record.fileType = FileTypeOfIndex(types->GetCurSel());
    }
}

CameraCaptureConfig CFileSaveDlg::CurrentConfiguration() {
    TakeControlValues();
    // The capture mode is the fluorescence panel's: it writes it into the library's configuration.
    record.captureMode = appcore::ReadMgr().captureMode;
    return record;
}

bool CFileSaveDlg::Capture() {
    CurrentConfiguration();
    display.EnableCaptureButtons(false);
    SetItemInt(kFrameCounter, 0);
    record.captureRequest = 1;
    record.notifyWindow = &display.CaptureNotifyWindow();
    if (ZORIzidedCapture(&record) != 1) {
        const std::string reason = ZORIzidedGetLastError();
        display.EnableCaptureButtons(appcore::CameraPreviewing());
        // A save dialog the user cancelled is no failure.
        if (!(record.saveDialogEnabled != 0 && reason == kCaptureNoNameChosen)) {
            platform::Prompts().MessageBox(
                res::LoadString(res::kStrCaptureRefused).arg(QString::fromStdString(reason)),
                platform::MB_OK | platform::MB_ICONWARNING, window());
        }
        update();
        return false;
    }
    const bool stills = record.fileType != kFileAvi;
    const int expected = !stills                         ? record.captureCount
                         : record.continuousCapture != 0 ? record.frameCount
                                                         : 1;
    display.ShowCaptureStarted(record, expected);
    return true;
}

void CFileSaveDlg::BrowseFolder() {
    const QString chosen = platform::Prompts().BrowseForFolder(QStringLiteral("Select a directory"),
                                                               ItemText(kFolder).trimmed(), window());
    if (chosen.isEmpty()) {
        return;
    }
    const QString folder = CPathDlg::WithTrailingSlash(chosen);
    SetItemText(kFolder, folder);
    record.folderPath = folder.toStdString();
}

void CFileSaveDlg::ChooseCompressor() {
    CVideoCompressDlg dialog(record.compressorIndex, record.compressorQuality, window());
    if (dialog.DoModal() == platform::IDOK) {
        record.compressorIndex = dialog.SelectedIndex();
        record.compressorFourcc = dialog.SelectedCompressorFourcc();
        record.compressorQuality = dialog.Quality();
    }
}

platform::LResult CFileSaveDlg::OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) {
    if (msg == ui::kMsgComboSelChange && wParam == kFileType) {
        TakeControlValues();
        UpdateControlStates();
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
            TakeControlValues();
            UpdateControlStates();
            break;
        case kRecordTime:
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
            UpdateCaptureButtons();
            break;
        default:
            break;
    }
}

}  // namespace saving
