// The main frame's layout arithmetic over a table of window sizes, including the degenerate ones.
#include <gtest/gtest.h>

#include "app/FrameLayout.h"

namespace {

using app::ComputeFrameLayout;
using app::FrameLayoutInput;

// One window size with the values that vary with it; the fixed ones, 210, 40 and 158, stand in the
// test body. The live rectangle also serves for the compare and split windows, since outside
// compare mode the three share one place.
struct SizeCase {
    const char* name;
    QSize window;
    int mainColumn1;
    int viewColumn0;
    int rightRow0;
    QRect live;
    QRect toolBar;
};

constexpr int kTopBar = 24;

// Typical: 1600 - 210 = 1390 for the right column, 1390 - 42 = 1348 for the picture, 1000 - 158 =
// 842 above the thumbnails. Differences below zero become 0: at width 250, 40 - 42 gives no
// picture, while 253 leaves 43 - 42 = 1. The tool bar's x is the width minus 41 and is not
// clamped, so it is -41 at width 0.
const SizeCase kSizes[] = {
    // x0 = 211 (210 + the 1-pixel gap), y0 = the top bar.
    {"Typical", {1600, 1000}, 1390, 1348, 842, {211, 24, 1600 - 211 - 41, 842}, {1559, 24, 40, 842}},
    {"NarrowerThanColumn", {200, 600}, 0, 0, 442, {201, 24, 0, 442}, {159, 24, 40, 442}},
    {"ExactlyColumn", {210, 600}, 0, 0, 442, {211, 24, 0, 442}, {169, 24, 40, 442}},
    {"JustPastColumn", {211, 600}, 1, 0, 442, {211, 24, 0, 442}, {170, 24, 40, 442}},
    {"ToolColumnOnly", {250, 600}, 40, 0, 442, {211, 24, 0, 442}, {209, 24, 40, 442}},
    {"PictureColumnStarts", {253, 600}, 43, 1, 442, {211, 24, 1, 442}, {212, 24, 40, 442}},
    {"LowerThanThumbnailRow", {1600, 150}, 1390, 1348, 0, {211, 24, 1348, 0}, {1559, 24, 40, 0}},
    {"ExactlyThumbnailRow", {1600, 158}, 1390, 1348, 0, {211, 24, 1348, 0}, {1559, 24, 40, 0}},
    {"Empty", {0, 0}, 0, 0, 0, {1, 0, 0, 0}, {-41, 0, 40, 0}},
};

class FrameLayoutSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(FrameLayoutSizes, PanesAndLiveArea) {
    const SizeCase& c = GetParam();
    const auto layout = ComputeFrameLayout({c.window, kTopBar, false, false});
    EXPECT_EQ(layout.mainColumn0, 210);
    EXPECT_EQ(layout.mainColumn1, c.mainColumn1);
    EXPECT_EQ(layout.viewColumn1, 40);
    EXPECT_EQ(layout.viewColumn0, c.viewColumn0);
    EXPECT_EQ(layout.rightRow1, 158);
    EXPECT_EQ(layout.rightRow0, c.rightRow0);
    EXPECT_EQ(layout.livePreview, c.live);
    // The checks below dereference these three, so a missing one has to end the test here.
    ASSERT_TRUE(layout.captureToolBar && layout.compareWindow && layout.splitWindow);
    EXPECT_EQ(*layout.captureToolBar, c.toolBar);
    EXPECT_EQ(*layout.compareWindow, c.live);
    EXPECT_EQ(*layout.splitWindow, c.live);
    for (const QRect& r : {layout.mainSplitter, layout.rightSplitter, layout.viewSplitter, layout.livePreview,
                           *layout.verticalStrip, *layout.horizontalStrip}) {
        EXPECT_GE(r.width(), 0) << c.name;
        EXPECT_GE(r.height(), 0) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, FrameLayoutSizes, ::testing::ValuesIn(kSizes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FrameLayout, FillerStripsFollowTheLiveArea) {
    const auto layout = ComputeFrameLayout({{1600, 1000}, kTopBar, false, false});
    // The strip runs from the top bar to the window's bottom, 976 pixels. Its middle is in the
    // strip's own coordinates: it starts at 976 - 128 = 848 and ends at 960.
    const int stripHeight = 1000 - kTopBar;
    EXPECT_EQ(*layout.verticalStrip, QRect(210, kTopBar, 3, stripHeight));
    EXPECT_EQ(layout.verticalStripMiddle, QRect(0, stripHeight - 128, 3, 112));
    EXPECT_EQ(*layout.horizontalStrip, QRect(210, kTopBar + 842, 1600 - 211, 6));
}

TEST(FrameLayout, CompareModeSplitsTheLiveAreaInEqualHalves) {
    for (int width : {1600, 1601, 1000, 251}) {
        const auto layout = ComputeFrameLayout({{width, 900}, kTopBar, false, true});
        // The odd pixel is dropped: 1600 leaves 1349 and halves of 674, 1601 leaves 1350 and
        // halves of 675, and 251 leaves 0, so both halves are empty.
        const int half = (width - 211 - 40) / 2;
        EXPECT_EQ(layout.livePreview, QRect(211, kTopBar, half, 742)) << width;
        ASSERT_TRUE(layout.compareWindow);
        EXPECT_EQ(*layout.compareWindow, QRect(211 + half, kTopBar, half, 742)) << width;
        EXPECT_FALSE(layout.splitWindow) << "the split window stays where it is in compare mode";
    }
}

TEST(FrameLayout, FullScreenPutsTheLivePanelOverTheSplittersOnly) {
    // Both flags are set, full screen and then compare mode: full screen wins and no compare
    // window is placed.
    const auto layout = ComputeFrameLayout({{1600, 1000}, kTopBar, true, true});
    EXPECT_EQ(layout.livePreview, QRect(0, kTopBar, 1600, 1000 - kTopBar));
    EXPECT_FALSE(layout.captureToolBar);
    EXPECT_FALSE(layout.compareWindow);
    EXPECT_FALSE(layout.splitWindow);
    EXPECT_FALSE(layout.verticalStrip);
}

}  // namespace
