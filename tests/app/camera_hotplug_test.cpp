// Cameras plugged in and pulled out while the program runs: the simulated cameras announce themselves
// through the same device notifications as real ones, so the whole chain from the listener through the main
// frame and the basic panel to the camera library runs as in the program.
#include <gtest/gtest.h>

#include "WaitFor.h"
#include "app/CameraListener.h"
#include "app/PreviewSwitch.h"
#include "app/TopBar.h"
#include "appcore/CameraPanelRules.h"
#include "camera/ZORIzided.h"
#include "frame_fixture.h"
#include "panels/BasicControlDlg.h"
#include "platform/DeviceNotifications.h"
#include "platform/ListControl.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "res/Strings.h"
#include "saving/FileSaveDlg.h"
#include "saving/RecordDlg.h"
#include "ui/KitMessages.h"
#include "zorizided/TestSeam.h"

namespace {

using testsupport::WaitFor;
namespace basic = res::ids::basic;
namespace toptitle = res::ids::toptitle;

class HotplugTest : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        zorizided::testseam::UnplugAllSimCameras();
        cameraPath = zorizided::testseam::PlugSimCamera(4);
        MakeFrame("sim");
    }
    void TearDown() override {
        FrameTest::TearDown();
        zorizided::testseam::UnplugAllSimCameras();
        zorizided::testseam::PlugSimCamera(4);
    }

    panels::CBasicControlDlg& Basic() const { return *CapturePage().BasicPanel(); }
    void PressStart() const { Basic().Command(basic::kStart); }
    int CameraType() const { return appcore::ReadMgr().cameraType; }
    platform::ListControl* CameraList() const {
        return platform::AsListControl(frame->TopBar()->Item(toptitle::kCameraList));
    }
    QString StartCaption() const { return Basic().ItemText(basic::kStart); }
    // The three start buttons: the basic panel's, the file-save section's and the record panel's.
    std::vector<std::pair<platform::Panel*, int>> StartButtons() const {
        return {{&Basic(), basic::kStart},
                {CapturePage().FileSavePanel(), res::ids::filesave::kStart},
                {CapturePage().RecordPanel(), res::ids::record::kStart}};
    }

    std::string cameraPath;
};

TEST_F(HotplugTest, PullingThePreviewingCameraReleasesItAndPluggingItBackSelectsIt) {
    PressStart();
    ASSERT_TRUE(appcore::CameraPreviewing());
    ASSERT_EQ(StartCaption(), res::LoadString(res::kStrPause));

    ASSERT_TRUE(zorizided::testseam::UnplugSimCamera(cameraPath));
    ASSERT_TRUE(WaitFor([&] { return StartCaption() == res::LoadString(res::kStrStart); }));
    EXPECT_EQ(CameraType(), -1);
    EXPECT_FALSE(appcore::CameraPreviewing());
    EXPECT_TRUE(frame->TopBar()->Item(toptitle::kCameraName)->isVisibleTo(frame->TopBar()));
    EXPECT_EQ(frame->TopBar()->ItemText(toptitle::kCameraName), res::LoadString(res::kStrUnknownDevice));
    EXPECT_TRUE(MessageBoxes().empty()) << "a camera that went away is no error";

    zorizided::testseam::ReplugSimCamera(4, cameraPath);
    ASSERT_TRUE(WaitFor([&] { return CameraType() == 4; }));
    EXPECT_FALSE(appcore::CameraPreviewing()) << "the user starts the preview";
    EXPECT_TRUE(frame->TopBar()->Item(toptitle::kCameraList)->isVisibleTo(frame->TopBar()));
    ASSERT_NE(CameraList(), nullptr);
    EXPECT_EQ(CameraList()->GetCount(), 1);

    PressStart();
    EXPECT_TRUE(appcore::CameraPreviewing());
    EXPECT_TRUE(MessageBoxes().empty());
    cv::Mat display;
    EXPECT_TRUE(zorizided::testseam::NextFrame(&display));
}

TEST_F(HotplugTest, ABusyCameraIsReleasedByTheRetryTimerOnceItStops) {
    PressStart();
    zorizided::testseam::RefuseUnInit(2);
    zorizided::testseam::UnplugSimCamera(cameraPath);
    ASSERT_TRUE(WaitFor([&] { return Basic().HasTimer(panels::CBasicControlDlg::kDeselectCameraTimer); }));
    ASSERT_TRUE(WaitFor([&] { return !Basic().HasTimer(panels::CBasicControlDlg::kDeselectCameraTimer); }));
    EXPECT_EQ(CameraType(), -1);
    EXPECT_EQ(StartCaption(), res::LoadString(res::kStrStart));
}

TEST_F(HotplugTest, ASecondModelPluggedInJoinsTheListAndCanBeChosen) {
    const std::string second = zorizided::testseam::PlugSimCamera(9);
    ASSERT_TRUE(WaitFor([&] { return CameraList() != nullptr && CameraList()->GetCount() == 2; }));
    EXPECT_EQ(CameraType(), 4) << "the camera in use stays chosen";

    CameraList()->SetCurSel(1);
    frame->TopBar()->SendMessage(ui::kMsgComboSelChange, toptitle::kCameraList);
    EXPECT_EQ(CameraType(), 9);
    PressStart();
    EXPECT_TRUE(appcore::CameraPreviewing());

    // Pulling the one not in use leaves the preview alone and the list follows.
    zorizided::testseam::UnplugSimCamera(cameraPath);
    ASSERT_TRUE(WaitFor([&] { return CameraList()->GetCount() == 1; }));
    EXPECT_TRUE(appcore::CameraPreviewing());
    EXPECT_EQ(CameraType(), 9);
}

// The camera in use is pulled out while another stays plugged in: the panels show it let go at once. When it
// is back it is chosen again, and a camera that was previewing starts again by itself.
TEST_F(HotplugTest, PullingTheCameraInUseWhileAnotherStaysLetsItGoUntilItIsBack) {
    const std::string second = zorizided::testseam::PlugSimCamera(9);
    ASSERT_TRUE(WaitFor([&] { return CameraList() != nullptr && CameraList()->GetCount() == 2; }));
    for (const bool previewing : {true, false}) {
        SCOPED_TRACE(previewing ? "previewing" : "idle");
        ASSERT_EQ(CameraType(), 4);
        if (previewing) {
            PressStart();
            ASSERT_EQ(StartCaption(), res::LoadString(res::kStrPause));
        }

        ASSERT_TRUE(zorizided::testseam::UnplugSimCamera(cameraPath));
        ASSERT_TRUE(WaitFor([&] { return CameraList()->GetCount() == 1; }));
        EXPECT_EQ(CameraType(), -1);
        EXPECT_FALSE(appcore::CameraPreviewing());
        EXPECT_EQ(StartCaption(), res::LoadString(res::kStrStart));
        EXPECT_FALSE(Basic().Item(basic::kStart)->isEnabled()) << "nothing to start until a camera is chosen";
        EXPECT_FALSE(Basic().Item(basic::kExposure)->isEnabled());
        EXPECT_TRUE(MessageBoxes().empty());

        zorizided::testseam::ReplugSimCamera(4, cameraPath);
        ASSERT_TRUE(WaitFor([&] { return CameraList()->GetCount() == 2 && CameraType() != -1; }));
        EXPECT_EQ(CameraType(), 4) << "the camera that went away, not the first in the list";
        if (previewing) {
            ASSERT_TRUE(WaitFor([] { return appcore::CameraPreviewing(); }));
            EXPECT_EQ(StartCaption(), res::LoadString(res::kStrPause));
            EXPECT_TRUE(Basic().Item(basic::kExposure)->isEnabled());
            cv::Mat display;
            EXPECT_TRUE(zorizided::testseam::NextFrame(&display));
            PressStart();  // stop, for the idle round
        } else {
            QCoreApplication::processEvents();
            EXPECT_FALSE(appcore::CameraPreviewing()) << "the user starts an idle camera";
            EXPECT_EQ(StartCaption(), res::LoadString(res::kStrStart));
        }
        EXPECT_TRUE(MessageBoxes().empty());
    }
}

// A stop the library refused is tried again by timer 15; the camera pulled out meanwhile must not make that
// retry start a preview (which would fail with an error box: no camera is left in use).
TEST_F(HotplugTest, AStopRetriedAfterTheCameraWasPulledOutStartsNothing) {
    const std::string second = zorizided::testseam::PlugSimCamera(9);
    ASSERT_TRUE(WaitFor([&] { return CameraList() != nullptr && CameraList()->GetCount() == 2; }));
    PressStart();
    zorizided::testseam::RefuseUnInit(1);
    PressStart();
    ASSERT_TRUE(frame->HasTimer(app::PreviewSwitch::kStopRetryTimer));

    ASSERT_TRUE(zorizided::testseam::UnplugSimCamera(cameraPath));
    ASSERT_TRUE(WaitFor([&] { return !frame->HasTimer(app::PreviewSwitch::kStopRetryTimer); }));
    EXPECT_FALSE(appcore::CameraPreviewing());
    EXPECT_EQ(StartCaption(), res::LoadString(res::kStrStart));
    EXPECT_TRUE(MessageBoxes().empty());
}

// A camera outside the fixed table (a UVC or GenICam camera) is placed by its path. Pulling it out stops the
// preview only when it is the camera in use, wherever it stands in the list.
TEST_F(HotplugTest, PullingACameraOutsideTheFixedTableStopsOnlyItsOwnPreview) {
    const std::string generic = zorizided::testseam::ReplugSimCamera(9, "sim:usb-VID_1234&PID_0001-0001");
    ASSERT_TRUE(WaitFor([&] { return CameraList() != nullptr && CameraList()->GetCount() == 2; }));
    for (const bool inUse : {false, true}) {
        SCOPED_TRACE(inUse ? "the camera in use" : "another camera");
        CameraList()->SetCurSel(inUse ? 1 : 0);
        frame->TopBar()->SendMessage(ui::kMsgComboSelChange, toptitle::kCameraList);
        ASSERT_EQ(CameraType(), inUse ? 9 : 4);
        PressStart();
        ASSERT_TRUE(appcore::CameraPreviewing());

        ASSERT_TRUE(zorizided::testseam::UnplugSimCamera(generic));
        ASSERT_TRUE(WaitFor([&] { return CameraList()->GetCount() == 1; }));
        QCoreApplication::processEvents();
        EXPECT_EQ(appcore::CameraPreviewing(), !inUse);
        EXPECT_EQ(StartCaption(), res::LoadString(inUse ? res::kStrStart : res::kStrPause));
        EXPECT_TRUE(MessageBoxes().empty());

        zorizided::testseam::ReplugSimCamera(9, generic);
        ASSERT_TRUE(WaitFor([&] { return CameraList()->GetCount() == 2 && appcore::CameraPreviewing(); }));
        EXPECT_EQ(CameraType(), inUse ? 9 : 4);
        PressStart();  // stopped, so that the list can choose
    }
}

// No 0x501 follows: the basic panel's release alone brings every start button back to 开始.
TEST_F(HotplugTest, AnUnknownDeviceTheLibraryCannotPlaceReleasesTheCameraOnRemoval) {
    PressStart();
    for (const auto& [panel, id] : StartButtons()) {
        ASSERT_EQ(panel->ItemText(id), res::LoadString(res::kStrPause)) << id;
    }
    platform::DeviceBroadcast header;
    header.name = "usb:/dev/bus/usb/001/007#VID_1234&PID_5678";
    frame->SendMessage(platform::kMsgDeviceChange, platform::kDeviceRemoveComplete,
                       reinterpret_cast<platform::LParam>(&header));
    ASSERT_TRUE(WaitFor([&] { return !appcore::CameraPreviewing(); }));
    ASSERT_TRUE(WaitFor([&] { return appcore::ReadMgr().cameraType == -1; }));
    QCoreApplication::processEvents();
    for (const auto& [panel, id] : StartButtons()) {
        EXPECT_EQ(panel->ItemText(id), res::LoadString(res::kStrStart)) << id;
    }
    EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(HotplugTest, OtherEventsAndHeadersAreIgnored) {
    PressStart();
    platform::DeviceBroadcast header;
    header.name = cameraPath;
    header.deviceType = 3;  // a port, not a device interface
    frame->SendMessage(platform::kMsgDeviceChange, platform::kDeviceRemoveComplete,
                       reinterpret_cast<platform::LParam>(&header));
    header.deviceType = platform::kDeviceTypeInterface;
    frame->SendMessage(platform::kMsgDeviceChange, 0x8001, reinterpret_cast<platform::LParam>(&header));
    QCoreApplication::processEvents();
    EXPECT_TRUE(appcore::CameraPreviewing());
}

TEST(FixedModelTable, DevicePathsGiveTheirModelCodeWithoutRegardToCase) {
    struct Case {
        const char* path;
        int code;
    };
    const Case cases[] = {
        {"\\\\?\\USB#VID_0547&PID_6001#5&1A2B#{guid}", 1},
        {"\\\\?\\usb#vid_0547&pid_6004#5&1a2b#{guid}", 4},
        {"sim:usb-VID_0547&PID_600a-0003", 10},
        {"usb#VID_0547&PID_600B", 11},
        {"usb#VID_0547&PID_6008", -1},    // no model 8
        {"usb#VID_0548&PID_6004", -1},    // another vendor
        {"usb#VID_0547&PID_6004X", 4},    // four characters only
        {"usb#PID_6004&VID_0547", 4},     // order does not matter
        {"video4linux:/dev/video0", -1},  // no ids at all
        {"usb#VID_0547", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app::FixedModelCode(c.path), c.code) << c.path;
    }
}

}  // namespace
