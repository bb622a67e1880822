// Starting and stopping the preview, the records it changes, the frame reports and the live drawing.
#include <QImage>
#include <QPixmap>

#include "CameraFixture.h"
#include "WaitFor.h"

using testsupport::WaitFor;

namespace zoritest {
namespace {

// The tests start and stop the preview of a simulated camera and watch it from three sides:
// previewStopped in the manager record, the messages collected by the notify window and the pixels
// painted in the image window. Reports and images arrive some time after the call that causes
// them, so those checks wait for a condition. The refusals and failures are switched on through
// the test seam before the call they affect.
constexpr unsigned kMsgFrameReport = 0x0465;

using LifeCycle = CameraFixture;

TEST_F(LifeCycle, InitStartsThePreviewAndUnInitStopsIt) {
    EXPECT_NE(0, Mgr().previewStopped);
    StartPreview();
    EXPECT_EQ(0, Mgr().previewStopped);
    StopPreview();
    EXPECT_NE(0, Mgr().previewStopped);
    // Stopping twice is harmless.
    EXPECT_EQ(1, ZORIzidedUnInit());
}

TEST_F(LifeCycle, RecordsReadTwiceWithoutActionAreIdentical) {
    StartPreview();
    const CameraMgrParameter a = Mgr(), b = Mgr();
    EXPECT_EQ(a.cameraType, b.cameraType);
    EXPECT_EQ(a.previewStopped, b.previewStopped);
    EXPECT_EQ(a.folderPath, b.folderPath);
    EXPECT_EQ(a.groupNames, b.groupNames);
    const CameraCurParameter c = Cur(), d = Cur();
    // Comparing the whole record as bytes covers every field without naming it, including one
    // added later.
    EXPECT_EQ(0, std::memcmp(&c, &d, sizeof c));
}

TEST_F(LifeCycle, FrameReportsCarryTheFrameRate) {
    StartPreview();
    ASSERT_TRUE(WaitFor([&] { return notifyWindow->Count(kMsgFrameReport) >= 3; }));
    const auto& last = notifyWindow->messages.back();
    EXPECT_EQ(kMsgFrameReport, last.msg);
    // lParam is fps / 0.0012; the simulated camera runs at 20 ms exposure, so about 50 fps.
    const double fps = last.lParam * 0.0012;
    // 50 fps arrives as an lParam of about 41667. The bounds lie far to both sides, so a busy
    // machine does not fail the test.
    EXPECT_GT(fps, 5.0);
    EXPECT_LT(fps, 120.0);
}

TEST_F(LifeCycle, TheFrameRateFollowsTheExposure) {
    StartPreview();
    ASSERT_EQ(1, ZORIzidedSetExposureTimeMS(100, 1));
    // A frame cannot come sooner than its exposure ends: at 100 ms the rate falls to 10 fps.
    EXPECT_TRUE(WaitFor(
        [&] {
            // Only the newest message counts, since older ones carry the rate from before the
            // change. 10 fps is an lParam of about 8333, and the limit of 11 leaves some room
            // above it.
            const auto& m = notifyWindow->messages;
            return !m.empty() && m.back().msg == kMsgFrameReport && m.back().lParam * 0.0012 < 11.0;
        },
        10000));
}

TEST_F(LifeCycle, TheImageWindowShowsTheLiveImage) {
    StartPreview();
    NextDisplay();
    QImage painted;
    ASSERT_TRUE(WaitFor([&] {
        // The window is grabbed anew on each try, because painting may lag behind the frame.
        painted = imageWindow->grab().toImage();
        return painted.pixelColor(40, 32) != QColor(Qt::black);
    }));
}

TEST_F(LifeCycle, RefusedUnInitIsRetriedUntilItSucceeds) {
    StartPreview();
    // Two refusals are set up, so the first two calls return 0 and the third stops the preview,
    // which counts as running until then.
    zorizided::testseam::RefuseUnInit(2);
    EXPECT_EQ(0, ZORIzidedUnInit());
    EXPECT_EQ(0, Mgr().previewStopped);
    EXPECT_EQ(0, ZORIzidedUnInit());
    EXPECT_EQ(1, ZORIzidedUnInit());
    EXPECT_NE(0, Mgr().previewStopped);
}

TEST_F(LifeCycle, FailedInitLeavesThePreviewStopped) {
    zorizided::testseam::FailInit(true);
    EXPECT_EQ(0, ZORIzidedInit(0, imageWindow.get(), notifyWindow.get(), 1));
    EXPECT_NE(0, Mgr().previewStopped);
    EXPECT_FALSE(ZORIzidedGetLastError().empty());
    zorizided::testseam::FailInit(false);
    // Starting normally after the failure shows that the failed attempt left nothing behind that
    // blocks the next one.
    StartPreview();
}

TEST_F(LifeCycle, WithoutACameraNothingStarts) {
    // Choosing -1 counts as a success and means no camera.
    ASSERT_EQ(1, QVCSetCamera(-1));
    const CameraMgrParameter mgr = Mgr();
    EXPECT_EQ(-1, mgr.cameraType);
    EXPECT_NE(0, mgr.previewStopped);
    EXPECT_EQ(-1, Info().infoCameraIndex);
    EXPECT_EQ(0, ZORIzidedInit(0, imageWindow.get(), notifyWindow.get(), 1));
    int width = 0, height = 0;
    EXPECT_EQ(0, ZORIzidedGetImageSize(&width, &height));
}

}  // namespace
}  // namespace zoritest
