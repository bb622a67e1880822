// The program on a GigE Vision camera named by its address, as `halvicap --camera=aravis:127.0.0.1` runs it,
// against Aravis's camera emulator on the loopback address: the image comes live through the network
// protocol, and a camera that drops off the network ends its preview quietly and resumes it by itself when
// it answers again.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <opencv2/core.hpp>
#include <optional>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "GigeEmulator.h"
#include "TestLanguage.h"
#include "WaitFor.h"
#include "app/TopBar.h"
#include "appcore/CameraPanelRules.h"
#include "camera/ZORIzided.h"
#include "frame_fixture.h"
#include "panels/BasicControlDlg.h"
#include "platform/ListControl.h"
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
        zorizided::testseam::ForgetNetworkCameras();
        ZORIzidedSelectBackend("sim");
    }
    static std::filesystem::path SettingsFile() {
        return std::filesystem::path(qEnvironmentVariable("XDG_CONFIG_HOME").toStdString()) / "halvicap" /
               "zorizided.ini";
    }
    static std::string SettingsText() {
        std::ifstream in(SettingsFile());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    platform::ListControl& CameraList() const {
        return *platform::AsListControl(frame->TopBar()->Item(res::ids::toptitle::kCameraList));
    }
    // The help menu's entry, answered with `typed` (nullopt: cancelled).
    void NameNetworkCamera(std::optional<QString> typed) {
        prompts->QueueText(std::move(typed));
        frame->TopBar()->Command(app::CTopBar::kNetworkCameraCommand);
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

// A camera no search finds is named by its address from the help menu: it joins the list, is chosen, its
// image comes live, and the next start lists it again.
TEST_F(NetworkCameraTest, ACameraNamedFromTheHelpMenuIsChosenAndKeptForTheNextStart) {
    GigeEmulator emulator("HALVICAP-APP");
    ASSERT_TRUE(emulator.Running());
    MakeFrame("sim");
    ASSERT_EQ(CameraList().GetCount(), 1);
    NameNetworkCamera(QStringLiteral(" 127.0.0.1 "));
    ASSERT_EQ(prompts->RecordsOf(platform::PromptKind::Text).size(), 1u);
    EXPECT_TRUE(MessageBoxes().empty()) << MessageBoxes().front().text.toStdString();
    ASSERT_EQ(CameraList().GetCount(), 2);
    EXPECT_EQ(CameraList().GetCurSel(), 1);
    EXPECT_NE(SettingsText().find("127.0.0.1"), std::string::npos);

    Basic().Command(res::ids::basic::kStart);
    ASSERT_TRUE(appcore::CameraPreviewing());
    cv::Mat display;
    EXPECT_TRUE(zorizided::testseam::NextFrame(&display));
    Basic().Command(res::ids::basic::kStart);

    frame.reset();
    zorizided::testseam::ReloadSettings();
    MakeFrame("sim");
    EXPECT_EQ(CameraList().GetCount(), 2) << "listed again at the next start";
}

// What is typed is checked before anything is kept; a cancelled question changes nothing either.
TEST_F(NetworkCameraTest, AnAddressThatIsNotOneIsToldAndNothingIsKept) {
    MakeFrame("sim");
    NameNetworkCamera(std::nullopt);
    EXPECT_TRUE(MessageBoxes().empty());
    NameNetworkCamera(QStringLiteral("camera one; reboot"));
    ASSERT_EQ(MessageBoxes().size(), 1u);
    const QString told = MessageBoxes().front().text;
    EXPECT_TRUE(told.contains(QStringLiteral("camera one; reboot"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QCoreApplication::translate("reasons", "not a host name or IPv4 address")))
        << told.toStdString();
    EXPECT_EQ(CameraList().GetCount(), 1);
    EXPECT_EQ(SettingsText().find("camera one"), std::string::npos);
}

// A camera that does not answer is told by its address; it stays in the list to be tried again later.
TEST_F(NetworkCameraTest, ANamedCameraThatDoesNotAnswerIsToldByItsAddress) {
    GigeEmulator emulator("HALVICAP-APP");
    emulator.Stop();  // held, so that no other test's emulator answers meanwhile
    MakeFrame("sim");
    NameNetworkCamera(QStringLiteral("127.0.0.1"));
    ASSERT_EQ(MessageBoxes().size(), 1u);
    const QString told = MessageBoxes().front().text;
    EXPECT_TRUE(told.contains(QStringLiteral("\"network camera 127.0.0.1\""))) << told.toStdString();
    EXPECT_EQ(CameraList().GetCount(), 2);
}

// With so many packets dropped that hardly a frame arrives whole, the frames that arrive incomplete are
// counted as lost, and the program keeps previewing.
TEST_F(NetworkCameraTest, FramesThatArriveIncompleteAreCountedAsLost) {
    GigeEmulator emulator("HALVICAP-APP", 50);
    ASSERT_TRUE(emulator.Running());
    MakeFrame("aravis:127.0.0.1");
    const std::uint64_t before = zorizided::testseam::FramesLost();
    Basic().Command(res::ids::basic::kStart);
    ASSERT_TRUE(appcore::CameraPreviewing());
    EXPECT_TRUE(WaitFor([&] { return zorizided::testseam::FramesLost() > before; }, kNetworkWaitMs));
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
