/*
 * Starts and stops the camera's live image, then brings captions, panels and tool bars into line
 * with the result. Toggle picks the direction from the camera state read at that moment, while a
 * lost camera and the retry timer go straight to Stop. A stop the camera refuses arms a timer on
 * the frame and leaves the captions alone; they change only once a later try is accepted.
 */
#include "app/PreviewSwitch.h"

#include "app/MainFrame.h"
#include "app/TopBar.h"
#include "appcore/AppMessages.h"
#include "appcore/CameraPanelRules.h"
#include "camera/ZORIzided.h"
#include "live/LivePreviewDlg.h"
#include "pages/CapturePage.h"
#include "pages/CaptureToolBar.h"
#include "pages/ManageView.h"
#include "pages/ProcessPage.h"
#include "panels/BasicControlDlg.h"
#include "platform/ListControl.h"
#include "platform/Panel.h"
#include "platform/Prompts.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "res/Strings.h"
#include "saving/FileSaveDlg.h"
#include "saving/ProgressDlg.h"
#include "saving/RecordDlg.h"

namespace app {

void PreviewSwitch::Toggle() {
    if (!appcore::IsPreviewing(appcore::ReadMgr())) {
        Start();
    } else {
        Stop();
    }
}

// Leaves the preview itself as it is and only refreshes the list, panels and tool bar, unlike
// FollowCameraLoss, which stops first.
void PreviewSwitch::FollowCameraRemoval() {
    frame.RefreshCameraList();
    frame.ManageView()->CapturePage()->RefreshAllPanels();
    frame.ManageView()->ProcessPage()->RefreshProcessPanels();
    frame.CaptureToolBar()->RefreshCameraState();
}

// The stop already brings the capture page and the tool bars in line; the list and the process page follow.
void PreviewSwitch::FollowCameraLoss() {
    Stop();
    frame.RefreshCameraList();
    frame.ManageView()->ProcessPage()->RefreshProcessPanels();
}

// Only the stop is tried again: a preview that ended meanwhile (its camera pulled out) must not start.
void PreviewSwitch::RetryStop() {
    // The timer is killed before the try because Stop sets it again when the camera still refuses;
    // tries thus repeat every 200 ms until one is accepted.
    frame.KillTimer(kStopRetryTimer);
    Stop();
}

void PreviewSwitch::Start() {
    pages::CCapturePage& page = *frame.ManageView()->CapturePage();
    panels::CBasicControlDlg& basic = *page.BasicPanel();
    live::CLivePreviewDlg& live = *frame.LivePreview();
    platform::ListControl* resolutions =
        platform::AsListControl(basic.Item(res::ids::basic::kPreviewResolution));
    // A negative selection such as -1 becomes 0, and so does a missing list control.
    const int resolution = resolutions != nullptr ? std::max(0, resolutions->GetCurSel()) : 0;
    if (ZORIzidedInit(resolution, live.ImageControl(), live.NotifyWindow(), 1) != 1) {
        platform::Prompts().MessageBox(res::kStrCameraInitFailed, platform::MB_OK, &frame);
        return;
    }
    ZORIzidedParameterInit();
    const QString pause = res::LoadString(res::kStrPause);
    basic.SetItemText(res::ids::basic::kStart, pause);
    frame.FitLive();
    page.RecordPanel()->PostMessage(appcore::kMsgPreviewStarted);
    page.RefreshAllPanels();
    page.update();
    page.FileSavePanel()->UpdateCaptureButtons();
    page.RecordPanel()->RefreshRecordPanel();
    page.RecordPanel()->SetItemText(res::ids::record::kStart, pause);
    frame.CaptureToolBar()->RefreshCameraState();
    frame.TopBar()->Refresh();
}

void PreviewSwitch::Stop() {
    pages::CCapturePage& page = *frame.ManageView()->CapturePage();
    panels::CBasicControlDlg& basic = *page.BasicPanel();
    page.RecordPanel()->PostMessage(appcore::kMsgPreviewStopped);
    page.ProgressPanel()->PostMessage(appcore::kMsgProgressEnd);
    // Zero means the camera refused. Nothing below runs then, so the buttons keep their pause
    // captions; the two messages above have already been posted and are posted again with each
    // retry.
    if (ZORIzidedUnInit() == 0) {
        cameraReleased = 0;
        frame.SetTimer(kStopRetryTimer, kStopRetryMs);
        return;
    }
    // Start does not touch this flag, so it tells how the last stop ended, not whether a preview
    // is running.
    cameraReleased = 1;
    const QString start = res::LoadString(res::kStrStart);
    basic.SetItemText(res::ids::basic::kStart, start);
    if (basic.IsCropped()) {
        basic.UndoCrop();
    }
    basic.UpdateControlStates();
    page.RefreshAllPanels();
    page.FileSavePanel()->UpdateCaptureButtons();
    page.RecordPanel()->RefreshRecordPanel();
    page.RecordPanel()->SetItemText(res::ids::record::kStart, start);
    frame.CaptureToolBar()->RefreshCameraState();
    basic.KillTimer(panels::CBasicControlDlg::kLongExposureProgressTimer);
    page.ShowRecordPanel();
    page.update();
    frame.TopBar()->Refresh();
}

}  // namespace app
