// The completion panel's pacing: steps and period from the exposure, two steps per tick, and its messages.
#include <gtest/gtest.h>

#include "appcore/AppMessages.h"
#include "res/ControlIds.h"
#include "saving/ProgressDlg.h"
#include "saving/ProgressPlan.h"
#include "ui/RegisterSkinControls.h"

namespace {

// One row of the pacing table: a label, the camera settings and the interval flag go in, total and
// periodMs are expected back. Rows are filled by position, so a new or moved member needs the same
// change in every row.
struct PlanCase {
    const char* name;
    int exposureMs;
    int fixedRange;
    int cameraType;
    int previewIndex;
    int captureIndex;
    int captureRequest;
    int captureMode;
    int flatField;
    bool afterInterval;
    int total;
    int periodMs;
};

// At a period of 100 ms, the plain 1000 ms row expects 35 steps and the 50 ms row, counted as 200
// ms, expects 27. So 800 ms less exposure takes away 8 steps.
TEST(ProgressPlan, StepsAndPeriodFollowTheExposure) {
    const PlanCase cases[] = {
        {"plain 1 s", 1000, 0, 0, 0, 1, 0, 0, 0, false, 35, 100},
        {"fixed range", 1000, 1, 0, 0, 1, 0, 0, 0, false, 15, 15},
        {"model 9 paces by its period", 1000, 0, 9, 0, 1, 0, 0, 0, false, 15, 15},
        {"model 7, same resolutions", 1000, 0, 7, 1, 1, 0, 0, 0, false, 40, 40},
        {"best mode takes ten exposures", 1000, 0, 0, 0, 1, 1, 2, 0, false, 170, 100},
        {"a capture request waits longer", 1000, 0, 9, 0, 1, 1, 0, 0, false, 80, 100},
        {"short exposures count as 200 ms", 50, 0, 0, 0, 1, 0, 0, 0, false, 27, 100},
        {"model 7 with flat field", 1000, 0, 7, 0, 1, 0, 0, 1, false, 80, 100},
        {"after an interval the exposure is as it is", 50, 0, 0, 0, 1, 1, 2, 0, true, 26, 100},
        {"after an interval, same resolutions", 20, 0, 0, 1, 1, 0, 0, 0, true, 5, 5},
    };
    for (const PlanCase& c : cases) {
        // Both structures are made anew for each row, so no setting carries over from the row
        // before.
        CameraMgrParameter mgr;
        mgr.fixedExposureRange = c.fixedRange;
        mgr.cameraType = c.cameraType;
        mgr.resPreviewIndex = std::uint8_t(c.previewIndex);
        mgr.resCaptureIndex = std::uint8_t(c.captureIndex);
        mgr.captureRequest = c.captureRequest;
        mgr.captureMode = std::uint8_t(c.captureMode);
        CameraCurParameter current;
        current.exposureTimeMs = c.exposureMs;
        current.flatFieldingState = c.flatField;
        const saving::ProgressPlan plan = saving::PlanExposureProgress(mgr, current, c.afterInterval);
        // EXPECT keeps the loop going after a wrong row, and the name in the message tells which
        // row it was.
        EXPECT_EQ(plan.total, c.total) << c.name;
        EXPECT_EQ(plan.periodMs, c.periodMs) << c.name;
    }
}

// The step is cut off at the total: 33 + 2 lands exactly on 35, 34 + 2 would be 36 and gives 35,
// and a finished bar stays at 35.
TEST(ProgressPlan, EachTickAdvancesTwoStepsUpToTheTotal) {
    EXPECT_EQ(saving::AdvanceProgress(0, 35), 2);
    EXPECT_EQ(saving::AdvanceProgress(33, 35), 35);
    EXPECT_EQ(saving::AdvanceProgress(34, 35), 35);
    EXPECT_EQ(saving::AdvanceProgress(35, 35), 35);
}

TEST(ProgressPanel, MessagesStartStepAndStopThePacing) {
    ui::RegisterSkinControls();
    using namespace res::ids::progress;
    saving::CProgressDlg progress;
    // The messages are sent directly, so the test needs no event loop and waits for no timer tick.
    progress.SendMessage(appcore::kMsgProgressStart);
    EXPECT_EQ(progress.ItemText(kPercent), QStringLiteral("0%"));
    EXPECT_TRUE(progress.HasTimer(saving::CProgressDlg::kExposureTimer));
    progress.SendMessage(appcore::kMsgProgressStep, 40);
    EXPECT_EQ(progress.ItemText(kPercent), QStringLiteral("40%"));
    EXPECT_EQ(progress.Current(), 40);
    progress.SendMessage(appcore::kMsgProgressEnd);
    EXPECT_FALSE(progress.HasTimer(saving::CProgressDlg::kExposureTimer));
    EXPECT_FALSE(progress.HasTimer(saving::CProgressDlg::kIntervalTimer));
}

}  // namespace
