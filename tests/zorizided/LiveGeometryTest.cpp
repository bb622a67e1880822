// The live view's geometry: choosing resolutions with and without the lock, and finding the sensor's pixels
// under a rectangle of a zoomed, mirrored image window.
#include <gtest/gtest.h>

#include "LiveGeometry.h"

namespace zorizided {
namespace {

CameraModel TwoResolutions() {
    CameraModel model;
    model.resolutions = {{2000, 1000}, {1000, 500}};
    return model;
}

struct ChoiceCase {
    const char* name;
    bool locked;
    bool preview;
    int index;
    int wantPreview, wantCapture;
    bool cropKept;
};

class ChooseResolutionTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseResolutionTest, ChangesWhatTheLockTiesAndDropsTheCropOnlyWithThePreview) {
    const ChoiceCase& c = GetParam();
    ViewGeometry view;
    view.resPreview = 0;
    view.resCapture = 0;
    view.resLock = c.locked;
    view.crop = cv::Rect(10, 10, 100, 100);
    ChooseResolution(view, c.preview, c.index);
    EXPECT_EQ(view.resPreview, c.wantPreview);
    EXPECT_EQ(view.resCapture, c.wantCapture);
    EXPECT_EQ(view.crop.has_value(), c.cropKept);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChooseResolutionTest,
                         testing::Values(ChoiceCase{"PreviewAlone", false, true, 1, 1, 0, false},
                                         ChoiceCase{"CaptureAlone", false, false, 1, 0, 1, true},
                                         ChoiceCase{"PreviewLocked", true, true, 1, 1, 1, false},
                                         ChoiceCase{"CaptureLocked", true, false, 1, 1, 1, false},
                                         ChoiceCase{"SamePreview", false, true, 0, 0, 0, true}),
                         [](const testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

TEST(LiveGeometryTest, AWindowRectangleFindsTheSensorPixelsUnderIt) {
    const CameraModel model = TwoResolutions();
    ViewGeometry view;
    view.crop = cv::Rect(1000, 500, 500, 250);
    view.showSize = cv::Size(1000, 500);  // the crop shown twice as large
    EXPECT_EQ(ClientToRegion(model, view, false, false, cv::Rect(0, 0, 200, 100)),
              cv::Rect(1000, 500, 100, 50));
    // Mirrored, the window's top left shows the crop's top right.
    EXPECT_EQ(ClientToRegion(model, view, true, false, cv::Rect(0, 0, 200, 100)),
              cv::Rect(1400, 500, 100, 50));
    EXPECT_EQ(ClientToRegion(model, view, false, true, cv::Rect(0, 0, 200, 100)),
              cv::Rect(1000, 700, 100, 50));
    // A stream at half the preview's resolution sees the crop at half the size.
    EXPECT_EQ(StreamRegion(model, view, cv::Size(1000, 500)), cv::Rect(500, 250, 250, 125));
}

TEST(LiveGeometryTest, TheDisplayImageNeverGrowsPastTheRegion) {
    EXPECT_EQ(DisplaySize(cv::Size(), cv::Rect(0, 0, 2048, 1024)), cv::Size(1024, 512));
    EXPECT_EQ(DisplaySize(cv::Size(800, 400), cv::Rect(0, 0, 2048, 1024)), cv::Size(800, 400));
    EXPECT_EQ(DisplaySize(cv::Size(800, 400), cv::Rect(0, 0, 400, 200)), cv::Size(400, 200));
}

}  // namespace
}  // namespace zorizided
