#include "saving/FileSaveDlg.h"

#include "appcore/CameraState.h"
#include "appcore/PreviewControl.h"
#include "platform/ListControl.h"
#include "res/ControlIds.h"

namespace saving {

using namespace res::ids::filesave;

CFileSaveDlg::CFileSaveDlg(appcore::PreviewControl& preview, QWidget* parent)
    : CSkinPanel(kDialog, parent), preview(preview) {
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
    const CameraMgrParameter mgr = appcore::ReadMgr();
    const bool camera = appcore::HasCamera(mgr);
    EnableItem(kCapture, camera && appcore::IsPreviewing(mgr) && mgr.capturing == 0);
    EnableItem(kStart, camera);
}

void CFileSaveDlg::OnCommand(int controlId, int notifyCode) {
    if (controlId == kStart && notifyCode == platform::kClicked) {
        preview.Toggle();
        UpdateCaptureButtons();
    }
}

}  // namespace saving
