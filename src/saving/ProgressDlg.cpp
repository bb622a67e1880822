/*
 * Turns capture messages and two timers into a moving bar and a percentage text. The start message
 * sets the exposure timer going with a plan computed from fresh camera records. A step message
 * with zero wParam ends that phase, and in a continuous capture the interval timer takes over
 * until the bar is full, then hands back to the exposure timer. Both timers advance the same
 * `current`, so each handover sets it back to zero.
 */
#include "saving/ProgressDlg.h"

#include <QCoreApplication>

#include "appcore/AppMessages.h"
#include "appcore/CameraPanelRules.h"
#include "res/ControlIds.h"
#include "saving/ProgressPlan.h"
#include "ui/SkinSlider.h"

namespace saving {

using namespace res::ids::progress;

namespace {
constexpr int kFull = 100;
}  // namespace

CProgressDlg::CProgressDlg(QWidget* parent) : CSkinPanel(kDialog, parent) {
    // The bar is a progress display: a channel without thumb.
    if (auto* bar = ItemAs<ui::CSkinSlider>(kBar)) {
        bar->SetChannel(res::kBmpSliderChannel, res::kBmpSliderActiveChannel, false);
        bar->SetRange(0, kFull);
    }
    ShowPercent(0);
}

void CProgressDlg::ShowPercent(int percent) {
    SetSliderPos(kBar, percent);
    SetItemText(kPercent, QString::asprintf("%d%%", percent));
}

void CProgressDlg::StartExposure(bool afterInterval) {
    const ProgressPlan plan = PlanExposureProgress(appcore::ReadMgr(), appcore::ReadCur(), afterInterval);
    current = 0;
    total = plan.total;
    SetSliderPos(kBar, 0);
    SetTimer(kExposureTimer, plan.periodMs);
}

platform::LResult CProgressDlg::OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) {
    switch (msg) {
        case appcore::kMsgProgressStart:
            Item(kDoneLabel)->update();
            ShowPercent(0);
            StartExposure(false);
            return 0;
        case appcore::kMsgProgressStep: {
            current = int(wParam);
            Item(kDoneLabel)->update();
            if (wParam != 0) {
                ShowPercent(int(wParam));
                return 0;
            }
            // A picture was saved: a continuous capture now waits for its interval.
            KillTimer(kExposureTimer);
            const CameraMgrParameter mgr = appcore::ReadMgr();
            if (mgr.continuousCapture != 0) {
                SetItemText(kPercent, QCoreApplication::translate("saving", "Interval"));
                // Here `total` holds the timer period, not a step count: an interval of 5000 ms
                // gives 50, and anything under 200 ms gives 1. The interval ticks count to kFull
                // instead, and StartExposure stores a step count again before the exposure timer
                // divides by it.
                total = std::max(1, mgr.intervalMs / 100);
                SetTimer(kIntervalTimer, total);
            }
            return 0;
        }
        case appcore::kMsgProgressEnd:
            KillTimer(kExposureTimer);
            KillTimer(kIntervalTimer);
            return 0;
        default:
            return CSkinPanel::OnMessage(msg, wParam, lParam);
    }
}

void CProgressDlg::OnTimer(int id) {
    if (id == kExposureTimer) {
        current = AdvanceProgress(current, total);
        // With 27 steps the first tick moves `current` to 2 and shows 7 %. The timer keeps ticking
        // at 100 % until a message stops it.
        ShowPercent(current * kFull / total);
    } else if (id == kIntervalTimer) {
        current = AdvanceProgress(current, kFull);
        SetSliderPos(kBar, current);
        SetItemText(kPercent, QCoreApplication::translate("saving", "Interval"));
        if (current >= kFull) {
            KillTimer(kIntervalTimer);
            current = 0;
            SetItemText(kPercent, QStringLiteral("0%"));
            StartExposure(true);
        }
    }
}

}  // namespace saving
