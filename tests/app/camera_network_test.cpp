// The program on a GigE Vision camera named by its address, as `halvicap --camera=aravis:127.0.0.1` runs it,
// against Aravis's camera emulator on the loopback address: the image comes live through the network
// protocol, and a camera that drops off the network ends its preview quietly and resumes it by itself when
// it answers again.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <opencv2/core.hpp>

#include "GigeEmulator.h"
#include "TestLanguage.h"
#include "WaitFor.h"
#include "appcore/CameraState.h"
#include "camera/ZORIzided.h"
#include "frame_fixture.h"
#include "panels/BasicControlDlg.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "res/Strings.h"
#include "saving/RecordDlg.h"
#include "zorizided/TestSeam.h"

namespace {

using testsupport::GigeEmulator;
using testsupport::WaitFor;

// The heartbeat notices a silent camera after some seconds; asking it again takes a few more.
constexpr int kNetworkWaitMs = 30000;

class NetworkCameraTest : public frametest::FrameTest {
protected:
    void SetUp() override {
        if (!GigeEmulator::Installed()) {
            GTEST_SKIP() << GigeEmulator::kMissing;
        }
        FrameTest::SetUp();
    }
    void TearDown() override {
        FrameTest::TearDown();
        ZORIzidedSelectBackend("sim");
    }
    panels::CBasicControlDlg& Basic() const { return *CapturePage().BasicPanel(); }
    bool ShowsStart() const {
        return Basic().ItemText(res::ids::basic::kStart) == res::LoadString(res::kStrStart);
    }
};

TEST_F(NetworkCameraTest, ThePreviewEndsWhenTheCameraGoesAndResumesWhenItAnswers) {
    GigeEmulator emulator("HALVICAP-APP");
    ASSERT_TRUE(emulator.Running());
    MakeFrame("aravis:127.0.0.1");
    Basic().Command(res::ids::basic::kStart);
    ASSERT_TRUE(appcore::CameraPreviewing());
    cv::Mat display;
    ASSERT_TRUE(zorizided::testseam::NextFrame(&display));
    EXPECT_FALSE(display.empty());

    emulator.Stop();
    ASSERT_TRUE(WaitFor([&] { return ShowsStart(); }, kNetworkWaitMs));
    EXPECT_FALSE(appcore::CameraPreviewing());
    EXPECT_EQ(CapturePage().RecordPanel()->ItemText(res::ids::record::kStart),
              res::LoadString(res::kStrStart));
    EXPECT_TRUE(MessageBoxes().empty()) << "a lost link is no error";

    ASSERT_TRUE(emulator.Start());
    ASSERT_TRUE(WaitFor([] { return appcore::CameraPreviewing(); }, kNetworkWaitMs));
    EXPECT_EQ(Basic().ItemText(res::ids::basic::kStart), res::LoadString(res::kStrPause));
    EXPECT_TRUE(zorizided::testseam::NextFrame(&display));
    EXPECT_TRUE(MessageBoxes().empty());
}

// With packets dropped on the way, the frame rate's tooltip counts those resent and missing while the preview
// runs, and the program keeps previewing.
TEST_F(NetworkCameraTest, TheFrameRateTooltipCountsThePacketsLostOnTheWay) {
    GigeEmulator emulator("HALVICAP-APP", 1);
    ASSERT_TRUE(emulator.Running());
    MakeFrame("aravis:127.0.0.1");
    Basic().Command(res::ids::basic::kStart);
    ASSERT_TRUE(appcore::CameraPreviewing());
    QWidget* rate = CapturePage().RecordPanel()->Item(res::ids::record::kFrameRate);
    ASSERT_NE(rate, nullptr);
    const QRegularExpression counts(
        InSuiteLanguage("(\\d+) resent, (\\d+) missing", "重发 (\\d+) 个，丢失 (\\d+) 个"));
    const auto lostSome = [&] {
        const QRegularExpressionMatch match = counts.match(rate->toolTip());
        return match.hasMatch() && match.captured(1).toULongLong() + match.captured(2).toULongLong() > 0;
    };
    EXPECT_TRUE(WaitFor(lostSome, kNetworkWaitMs)) << rate->toolTip().toStdString();
    EXPECT_TRUE(appcore::CameraPreviewing());
    EXPECT_TRUE(MessageBoxes().empty());
}

// A USB camera's stream has no packets: its frame rate has no packet tooltip.
TEST_F(NetworkCameraTest, AUsbCameraHasNoPacketTooltip) {
    MakeFrame("sim");
    Basic().Command(res::ids::basic::kStart);
    ASSERT_TRUE(appcore::CameraPreviewing());
    cv::Mat display;
    ASSERT_TRUE(zorizided::testseam::NextFrame(&display));
    ASSERT_TRUE(zorizided::testseam::NextFrame(&display));
    EXPECT_TRUE(CapturePage().RecordPanel()->Item(res::ids::record::kFrameRate)->toolTip().isEmpty());
}

}  // namespace
