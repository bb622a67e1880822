// The Aravis backend against Aravis's in-process fake GenICam camera: it is listed, streams through the
// library's chain at 8 and 16 bits, takes exposure and gain, and ends its stream when it is pulled out.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "CameraFixture.h"
#include "WaitFor.h"
#include "camera/CameraMessages.h"
#include "zorizided/TestSeam.h"

namespace {

using testsupport::WaitFor;

class AravisTest : public zoritest::CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        ASSERT_EQ(ZORIzidedSelectBackend("aravis:fake"), 1) << ZORIzidedGetLastError();
    }
    void TearDown() override {
        ZORIzidedUnInit();
        ASSERT_EQ(ZORIzidedSelectBackend("sim"), 1);
        CameraFixture::TearDown();
    }
    void Start(int resolution = 0) {
        ASSERT_EQ(ZORIzidedInit(resolution, imageWindow.get(), notifyWindow.get(), 1), 1)
            << ZORIzidedGetLastError();
    }
};

TEST_F(AravisTest, TheFakeCameraIsListedAndChosen) {
    int count = 0;
    ASSERT_EQ(QVCGetCameraCount(&count), 1);
    ASSERT_GE(count, 1);
    const CameraParameterInfo info = Info();
    EXPECT_NE(info.cameraName.find("Aravis"), std::string::npos) << info.cameraName;
    EXPECT_EQ(Mgr().cameraType, 0) << "a camera the library identifies, none of the fixed models";
}

TEST_F(AravisTest, StreamsEightBitFramesThroughTheChain) {
    Start();
    cv::Mat display, full;
    ASSERT_TRUE(zorizided::testseam::NextFrame(&display, &full));
    EXPECT_FALSE(display.empty());
    EXPECT_EQ(full.depth(), CV_8U);
    EXPECT_GT(full.cols, 0);
}

// The fake camera's 2048×2048 sensor is offered whole and as centred regions of the common sizes.
TEST_F(AravisTest, SmallerResolutionsStreamCentredRegionsOfTheSensor) {
    const struct {
        int index;
        int width, height;
    } cases[] = {{0, 2048, 2048}, {2, 1280, 1024}, {4, 640, 480}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        Start(c.index);
        cv::Mat display, full;
        ASSERT_TRUE(zorizided::testseam::NextFrame(&display, &full));
        EXPECT_EQ(full.cols, c.width);
        EXPECT_EQ(full.rows, c.height);
        ASSERT_EQ(ZORIzidedUnInit(), 1);
    }
}

TEST_F(AravisTest, SixteenBitDataStaysSixteenBitAlsoWhenChosenWhilePreviewing) {
    Start();
    cv::Mat display, full;
    ASSERT_TRUE(zorizided::testseam::NextFrame(&display, &full));
    EXPECT_EQ(full.depth(), CV_8U);
    ASSERT_EQ(ZORIzidedSetDataWide(1), 1) << ZORIzidedGetLastError();
    ASSERT_TRUE(zorizided::testseam::NextFrame(&display, &full));
    EXPECT_EQ(full.depth(), CV_16U);
}

// A GenICam camera pulled out mid-stream loses its control connection: Aravis says "control-lost". The
// preview ends as lost, and a recording that was running ends with its file and names the disconnection.
TEST_F(AravisTest, ACameraThatLosesItsControlMidStreamEndsThePreviewAndTheRecording) {
    Start(4);
    cv::Mat display;
    ASSERT_TRUE(zorizided::testseam::NextFrame(&display));
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "halvicap-aravis-lost";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    CameraCaptureConfig request = CaptureRequest(folder.string(), 0x20, 1);  // AVI
    request.captureCount = 100000;  // far longer than the test: only the loss ends it
    ASSERT_EQ(ZORIzidedCapture(&request), 1) << ZORIzidedGetLastError();
    ASSERT_TRUE(WaitFor([&] { return notifyWindow->Count(camera::kMsgCaptureFrame) >= 2; }));

    ASSERT_TRUE(zorizided::testseam::LoseGenicamControl());
    ASSERT_TRUE(WaitFor([&] { return Mgr().previewStopped != 0; }));
    ASSERT_TRUE(WaitFor([&] { return notifyWindow->Count(camera::kMsgCaptureSaved) == 1; }));
    EXPECT_NE(ZORIzidedGetCaptureError().find("disconnected"), std::string::npos)
        << ZORIzidedGetCaptureError();
    const auto& messages = notifyWindow->messages;
    const auto saved = std::find_if(messages.begin(), messages.end(),
                                    [](const auto& m) { return m.msg == camera::kMsgCaptureSaved; });
    std::string name;
    ASSERT_EQ(ZORIzidedGetSaveImageFileName(&name, int(saved->wParam)), 1);
    EXPECT_TRUE(std::filesystem::exists(name)) << "the frames recorded before stay: " << name;
    EXPECT_EQ(ZORIzidedCapture(&request), 0) << "no capture from a camera that is gone";
    ZORIzidedReleaseCapture();
    std::filesystem::remove_all(folder);
}

// The fake camera's Mono16 ramp brightens with the exposure (its Bayer pattern does not).
TEST_F(AravisTest, ExposureChangesTheImage) {
    ASSERT_EQ(ZORIzidedSetDataWide(1), 1) << ZORIzidedGetLastError();
    ZORIzidedSetAeState(0);
    ASSERT_EQ(ZORIzidedSetExposureTimeMS(2, 1), 1) << ZORIzidedGetLastError();
    Start();
    const double dark = zoritest::Brightness(NextDisplay());
    ASSERT_EQ(ZORIzidedSetExposureTimeMS(20, 1), 1) << ZORIzidedGetLastError();
    NextDisplay();
    const double bright = zoritest::Brightness(NextDisplay());
    EXPECT_GT(bright, dark);
}

}  // namespace
