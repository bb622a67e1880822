/*
 * Puts the camera library into a known state for each test and takes it down again. SetUp makes
 * the two windows and lets UseModel plug in a single simulated camera; a test may then call
 * StartPreview and fetch pictures with NextDisplay or NextFull. The library's state is shared by
 * the whole process, so TearDown has to end the preview before the windows handed to it are
 * destroyed. The small getters return copies, and a failed read counts as a test failure without
 * stopping the test.
 */
#include "CameraFixture.h"

#include <QComboBox>
#include <QRect>
#include <cstdlib>
#include <filesystem>

namespace zoritest {

int RecordingWindow::Count(unsigned msg) const {
    int n = 0;
    for (const Message& m : messages) {
        n += m.msg == msg ? 1 : 0;
    }
    return n;
}

// Each message is stored in order of arrival and answered with 0; none is passed on to the base
// class.
platform::LResult RecordingWindow::OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) {
    messages.push_back({msg, wParam, lParam});
    return 0;
}

void CameraFixture::SetUp() {
    zorizided::testseam::ClearFaults();
    // Flat-field calibrations are kept per model: every test starts without one.
    std::error_code ec;
    // With the error code given, a folder that does not exist yet yields no entries instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(std::getenv("XDG_CONFIG_HOME")) / "halvicap", ec)) {
        if (entry.path().filename().string().rfind("flatfield-", 0) == 0) {
            std::filesystem::remove(entry.path(), ec);
        }
    }
    zorizided::testseam::SetSceneSeed(7);
    imageWindow = std::make_unique<QWidget>();
    imageWindow->resize(320, 256);
    notifyWindow = std::make_unique<RecordingWindow>();
    UseModel(2);
}

void CameraFixture::TearDown() {
    zorizided::testseam::ClearFaults();
    // A capture may still be finishing its files.
    while (ZORIzidedUnInit() == 0) {
        // ZORIzidedUnInit returns 0 while a capture holds it up, so the capture is released and
        // the call repeated until it succeeds.
        ZORIzidedReleaseCapture();
    }
    notifyWindow.reset();
    imageWindow.reset();
}

// The preview must end first, because the library refuses another camera while it runs. Refreshing
// once with nothing plugged in empties the list, so the second refresh must find exactly the new
// camera.
void CameraFixture::UseModel(int modelCode) {
    ZORIzidedUnInit();
    zorizided::testseam::UnplugAllSimCameras();
    QVCReflashCamera();
    devicePath = zorizided::testseam::PlugSimCamera(modelCode);
    ASSERT_FALSE(devicePath.empty());
    ASSERT_EQ(1, QVCReflashCamera());
    ASSERT_EQ(1, QVCSetCamera(modelCode));
    ASSERT_EQ(1, ZORIzidedParameterDefault(0));
}

void CameraFixture::StartPreview() {
    CameraParameterInfo info = Info();
    ASSERT_GE(info.infoCameraIndex, 0);
    QComboBox resolutions;
    ASSERT_EQ(1, ZORIzidedRegisterpixel(&resolutions, 1));
    int width = 0, height = 0;
    // The last entry of the filled list is the smallest resolution.
    ASSERT_EQ(1, ZORIzidedInit(resolutions.count() - 1, imageWindow.get(), notifyWindow.get(), 1));
    ASSERT_EQ(1, ZORIzidedParameterInit());
    ASSERT_EQ(1, ZORIzidedGetImageSize(&width, &height));
    // A quarter of each side is shown: 640 by 480 would give 160 by 120.
    const QRect show(0, 0, width / 4, height / 4);
    ASSERT_EQ(1, ZORIzidedSetShowRect(&show));
    ASSERT_EQ(1, ZORIzidedSetAeState(0));
}

void CameraFixture::StopPreview() {
    ASSERT_EQ(1, ZORIzidedUnInit());
}

cv::Mat CameraFixture::NextDisplay() {
    cv::Mat display;
    EXPECT_TRUE(zorizided::testseam::NextFrame(&display));
    return display;
}

cv::Mat CameraFixture::NextFull() {
    cv::Mat full;
    EXPECT_TRUE(zorizided::testseam::NextFrame(nullptr, &full));
    return full;
}

CameraMgrParameter CameraFixture::Mgr() {
    CameraMgrParameter r;
    EXPECT_EQ(1, ZORIzidedGetMgrParameter(&r));
    return r;
}

CameraCurParameter CameraFixture::Cur() {
    CameraCurParameter r;
    EXPECT_EQ(1, ZORIzidedGetCurParameter(&r));
    return r;
}

CameraParameterInfo CameraFixture::Info() {
    CameraParameterInfo r;
    EXPECT_EQ(1, ZORIzidedGetParameterInfo(&r, 1));
    return r;
}

CameraCaptureConfig CameraFixture::CaptureRequest(const std::string& folder, int fileType, int frames) {
    // Starts from the library's current settings, so fields not set below keep their values.
    CameraCaptureConfig request = Mgr();
    request.saveDialogEnabled = 0;
    request.folderPath = folder;
    request.fileName = "cells";
    request.fileType = std::uint8_t(fileType);
    request.timestampName = 0;
    request.continuousCapture = frames > 1;
    request.frameCount = frames;
    request.intervalMs = 0;
    request.captureMode = 0;
    request.captureRequest = 1;
    request.notifyWindow = notifyWindow.get();
    return request;
}

// OpenCV keeps colour as blue, green, red, hence the order of the weights. They add up to 1, so a
// grey of 100 gives 100 in colour as in mono.
double Brightness(const cv::Mat& image) {
    const cv::Scalar m = cv::mean(image);
    return image.channels() == 3 ? 0.114 * m[0] + 0.587 * m[1] + 0.299 * m[2] : m[0];
}

}  // namespace zoritest
