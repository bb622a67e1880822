// The program on Aravis's fake GenICam camera, as `halvicap --camera=aravis:fake` runs it: the camera is
// listed, its image comes live and the exposure section drives it.
#include <gtest/gtest.h>

#include <opencv2/core.hpp>

#include "WaitFor.h"
#include "app/TopBar.h"
#include "appcore/CameraPanelRules.h"
#include "camera/ZORIzided.h"
#include "frame_fixture.h"
#include "panels/BasicControlDlg.h"
#include "panels/ExposureControlDlg.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "res/Strings.h"
#include "saving/RecordDlg.h"
#include "ui/SkinSlider.h"
#include "zorizided/TestSeam.h"

namespace {

class GenICamTest : public frametest::FrameTest {
protected:
    void TearDown() override {
        FrameTest::TearDown();
        ZORIzidedSelectBackend("sim");
    }
    static double Brightness() {
        cv::Mat display;
        EXPECT_TRUE(zorizided::testseam::NextFrame(&display));
        EXPECT_TRUE(zorizided::testseam::NextFrame(&display));
        return cv::mean(display)[0] + cv::mean(display)[1] + cv::mean(display)[2];
    }
};

TEST_F(GenICamTest, TheFakeCameraPreviewsAndTakesTheExposureOfItsSection) {
    MakeFrame("aravis:fake");
    EXPECT_NE(frame->TopBar()->ItemText(res::ids::toptitle::kCameraName).indexOf("Aravis"), -1);
    CapturePage().BasicPanel()->Command(res::ids::basic::kStart);
    ASSERT_TRUE(appcore::CameraPreviewing());
    EXPECT_TRUE(MessageBoxes().empty());

    // 16-bit data: the fake camera's Mono16 ramp brightens with the exposure (its Bayer pattern does not).
    panels::CExposureControlDlg& exposure = *CapturePage().ExposurePanel();
    exposure.Command(res::ids::exposure::kDepth16);
    ASSERT_TRUE(testsupport::WaitFor([] { return appcore::ReadCur().dataWide16 == 1; }));
    exposure.Command(res::ids::exposure::kManual);
    ASSERT_EQ(appcore::ReadCur().aeState, 0);
    exposure.ItemAs<ui::CSkinSlider>(res::ids::exposure::kExposure)->StepTo(5);
    ASSERT_TRUE(testsupport::WaitFor([] { return appcore::ReadCur().exposureTimeMs == 5; }));
    const double shorter = Brightness();
    exposure.ItemAs<ui::CSkinSlider>(res::ids::exposure::kExposure)->StepTo(40);
    ASSERT_TRUE(testsupport::WaitFor([] { return appcore::ReadCur().exposureTimeMs == 40; }));
    EXPECT_GT(Brightness(), shorter);
}

// A network camera sends no removal notice when its connection is lost: the panels show the preview stopped
// as for a camera pulled out, the camera stays chosen, and 开始 connects to it again.
TEST_F(GenICamTest, AfterItsConnectionIsLostThePreviewStopsAndStartConnectsAgain) {
    MakeFrame("aravis:fake");
    panels::CBasicControlDlg& basic = *CapturePage().BasicPanel();
    basic.Command(res::ids::basic::kStart);
    ASSERT_TRUE(appcore::CameraPreviewing());

    ASSERT_TRUE(zorizided::testseam::LoseGenicamControl());
    ASSERT_TRUE(testsupport::WaitFor(
        [&] { return basic.ItemText(res::ids::basic::kStart) == res::LoadString(res::kStrStart); }));
    EXPECT_FALSE(appcore::CameraPreviewing());
    EXPECT_EQ(CapturePage().RecordPanel()->ItemText(res::ids::record::kStart),
              res::LoadString(res::kStrStart));
    EXPECT_TRUE(basic.Item(res::ids::basic::kStart)->isEnabled());
    EXPECT_TRUE(MessageBoxes().empty()) << "a lost link is no error";

    basic.Command(res::ids::basic::kStart);
    EXPECT_TRUE(appcore::CameraPreviewing());
    EXPECT_EQ(basic.ItemText(res::ids::basic::kStart), res::LoadString(res::kStrPause));
    cv::Mat display;
    EXPECT_TRUE(zorizided::testseam::NextFrame(&display));
    EXPECT_TRUE(MessageBoxes().empty());
}

}  // namespace
