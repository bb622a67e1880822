/*
 * Runs the start and capture buttons and shows what the preview reports. A click on start toggles
 * the preview and then rereads the camera record, so captions and enabled states come from the
 * camera and not from the click. Capture is passed on to the file-save section. Messages bring in
 * the frame rate and start or stop a timer that moves the exposure progress bar.
 */
#include "saving/RecordDlg.h"

#include <QKeyEvent>

#include "appcore/AppMessages.h"
#include "appcore/CameraPanelRules.h"
#include "appcore/PreviewControl.h"
#include "camera/CameraMessages.h"
#include "camera/ZORIzided.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "res/Strings.h"
#include "saving/FileSaveDlg.h"
#include "ui/SkinSlider.h"

namespace saving {

using namespace res::ids::record;

CRecordDlg::CRecordDlg(appcore::PreviewControl& preview, CFileSaveDlg& fileSave, QWidget* parent)
    : CSkinPanel(kDialog, parent), preview(preview), fileSave(fileSave) {
    SkinButton(kCapture, res::kSkinPushButton);
    SkinButton(kStart, res::kSkinStartButton);
    RefreshRecordPanel();
}

QString CRecordDlg::FrameRateText(platform::LParam report) {
    // A report of 25000 reads "30.000".
    return QString::asprintf("%.3f", double(report) * camera::kFrameRateUnit);
}

void CRecordDlg::RefreshRecordPanel() {
    const CameraMgrParameter mgr = appcore::ReadMgr();
    const bool camera = appcore::HasCamera(mgr);
    // Without a camera the panel counts as not running, whatever the record says about previewing,
    // so both buttons are disabled and the start caption is shown.
    const bool running = camera && appcore::IsPreviewing(mgr);
    SkinButton(kStart, running ? res::kSkinRunningButton : res::kSkinStartButton);
    SetItemText(kStart, res::LoadString(running ? res::kStrPause : res::kStrStart));
    // Capture needs a running preview and no capture in progress, so a second one can't be started
    // from this button.
    EnableItem(kCapture, running && mgr.capturing == 0);
    EnableItem(kStart, camera);
    if (!running || mgr.capturing == 0) {
        for (int id : {kFrameRate, kFrameRateLabel, kFpsLabel}) {
            ShowItem(id, true);
        }
    }
    ShowItem(kCounter, mgr.capturing != 0);
    update();
}

platform::LResult CRecordDlg::OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) {
    if (msg == appcore::kMsgRecordFrameRate) {
        SetItemText(kFrameRate, FrameRateText(lParam));
        // A network camera's packets, resent and missing, explain a frame rate that falls short.
        std::uint64_t resent = 0, missing = 0;
        if (QWidget* rate = Item(kFrameRate)) {
            // When the counts can't be read, the empty text removes a tooltip left from an earlier
            // report.
            rate->setToolTip(ZORIzidedGetPacketCounts(false, &resent, &missing) == 1
                                 ? res::LoadString(res::kStrPacketCounts).arg(resent).arg(missing)
                                 : QString());
        }
        // The same message carries two values: lParam is the frame rate, wParam the position of
        // the exposure progress.
        if (auto* progress = ItemAs<ui::CSkinSlider>(kExposureProgress)) {
            progress->SetPos(int(wParam));
        }
        return 0;
    }
    if (msg == appcore::kMsgPreviewStarted) {
        // An exposure time was applied: the hidden exposure progress starts over.
        const int maximum = appcore::ReadCur().exposureTimeMs / 15 + 1;
        SetSliderRange(kExposureProgress, 0, maximum);
        SetSliderPos(kExposureProgress, 1);
        SetTimer(kExposureProgressTimer, kExposureProgressMs);
        return 0;
    }
    if (msg == appcore::kMsgPreviewStopped) {
        KillTimer(kExposureProgressTimer);
        return 0;
    }
    return CSkinPanel::OnMessage(msg, wParam, lParam);
}

void CRecordDlg::OnTimer(int id) {
    if (id != kExposureProgressTimer) {
        return;
    }
    auto* progress = ItemAs<ui::CSkinSlider>(kExposureProgress);
    // The hidden bar only moves while its box is ticked and until it is full; otherwise the timer has
    // nothing to do until the next exposure starts it again.
    if (progress == nullptr || !IsChecked(kExposureProgressOn) ||
        progress->GetPos() >= progress->GetRangeMax()) {
        KillTimer(id);
        return;
    }
    progress->SetPos(progress->GetPos() + 1);
}

void CRecordDlg::OnCommand(int controlId, int notifyCode) {
    // Other notifications end here and don't reach the base class, nor do clicks on other
    // controls.
    if (notifyCode != platform::kClicked) {
        return;
    }
    if (controlId == kStart) {
        preview.Toggle();
        // Toggle may have changed the preview state, so the refresh has to follow it.
        RefreshRecordPanel();
    } else if (controlId == kCapture) {
        fileSave.Capture();
    }
}

bool CRecordDlg::event(QEvent* e) {
    // Return and Escape never close or trigger the panel.
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            // Accepting the event and returning true keeps the key from the base class and from
            // parent widgets.
            e->accept();
            return true;
        }
    }
    return CSkinPanel::event(e);
}

}  // namespace saving
