/*
 * Builds the file-save section's controls once, at construction, and keeps its capture and start
 * buttons in step with the camera. Their enabled states are worked out from a fresh camera record,
 * first at the end of construction and again after each click on start.
 */
#include "capture/FileSaveDlg.h"

#include "app/PreviewSwitch.h"
#include "panels/CameraState.h"
#include "platform/ListControl.h"
#include "res/ControlIds.h"

namespace capture {

using namespace res::ids::filesave;

CFileSaveDlg::CFileSaveDlg(QWidget* parent) : CSkinPanel(kDialog, parent) {
    SkinButtons({kCompress, kBrowse, kInput, kCapture, kStart}, res::kSkinPushButton);
    SkinButtons({kAskName, kUseSettings}, res::kSkinRadioButton, 0);
    SkinButtons({kTimestamp, kContinuous, kRecordTime}, res::kSkinCheckBox, 0);
    SkinList(kFileType, res::kSkinComboBoxNarrow);
    if (platform::ListControl* types = platform::AsListControl(Item(kFileType))) {
        types->ResetContent();
        for (const char* type : {".bmp", ".jpg", ".tif", ".raw", ".avi"}) {
            types->AddString(QString::fromLatin1(type));
        }
        types->SetCurSel(0);
    }
    CreateTimeEditor(kIntervalPlace, 1, 3600000);
    UpdateCaptureButtons();
}

void CFileSaveDlg::UpdateCaptureButtons() {
    const CameraMgrParameter mgr = panels::ReadMgr();
    const bool camera = panels::HasCamera(mgr);
    // Capture needs a running preview and no capture in progress. Start needs only a camera,
    // because its click toggles the preview and must also work while that is stopped.
    EnableItem(kCapture, camera && panels::IsPreviewing(mgr) && mgr.capturing == 0);
    EnableItem(kStart, camera);
}

void CFileSaveDlg::OnCommand(int controlId, int notifyCode) {
    if (controlId == kStart && notifyCode == platform::kClicked) {
        app::PreviewSwitch::Toggle(this);
        UpdateCaptureButtons();
    }
}

}  // namespace capture
