// The capture tool bar (zoom caption, button column, black background) and the filler strips' colours.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "app/FillerPanel.h"
#include "appcore/CameraPanelRules.h"
#include "frame_fixture.h"
#include "live/LivePreviewDlg.h"
#include "pages/CaptureToolBar.h"
#include "processing/ToolColumn.h"
#include "res/ControlIds.h"

namespace {

using namespace res::ids::capturetools;

// The factors are all exact in binary, so the expected digits depend on the formatting alone:
// 0.125 · 100 is exactly 12.5 and needs no rounding.
TEST(CaptureToolBar, CaptionShowsTheZoomWithOneDecimal) {
    const std::pair<float, const char*> cases[] = {
        {16.0f, "1600.0%"}, {1.5f, "150.0%"}, {1.0f, "100.0%"}, {0.125f, "12.5%"}, {0.75f, "75.0%"}};
    for (const auto& [zoom, text] : cases) {
        EXPECT_EQ(pages::CCaptureToolBar::ZoomCaption(zoom), QString::fromLatin1(text)) << zoom;
    }
}

TEST(CaptureToolBar, ButtonColumnIsCentredBelowTheCaptionWithBoundedGaps) {
    struct Case {
        int height;
        int firstTop;
        // Distance from one button's top to the next: the button height plus the gap.
        int step;
    };
    // Eleven buttons of 24: a tall bar caps the gap at 30 and centres the column; a short one packs it.
    const Case cases[] = {{1000, 26 + (1000 - 26 - 264 - 300) / 2, 54}, {400, 26, 24 + (400 - 264) / 10}};
    // At 1000 the uncapped gap would be (1000 − 264) / 10 = 73, so 30 applies: the column starts
    // at 26 + 410 / 2 = 231 and steps by 54. At 400 the gap is 136 / 10 = 13 in whole pixels,
    // which gives a step of 37 from the top limit of 26.
    for (const Case& c : cases) {
        const std::vector<int> tops = processing::ToolColumnTops(c.height, 24, 11, 30);
        ASSERT_EQ(tops.size(), 11u);
        EXPECT_EQ(tops.front(), c.firstTop) << c.height;
        EXPECT_EQ(tops[1] - tops[0], c.step) << c.height;
    }
}

// The capture tool bar of the real main frame, 600 pixels tall.
class ToolBarTest : public frametest::FrameTest {
protected:
    // The frame has to exist before its tool bar can be fetched. The fixed size of 40 × 600 is
    // what the expected rectangles of the geometry test are worked out from.
    void SetUp() override {
        FrameTest::SetUp();
        MakeFrame();
        toolBar = frame->CaptureToolBar();
        toolBar->resize(40, 600);
    }

    // Belongs to the frame, so it must be fetched again whenever a test replaces the frame.
    pages::CCaptureToolBar* toolBar = nullptr;
};

TEST_F(ToolBarTest, ButtonsStandInOneColumnAtX8) {
    // Listed from top to bottom: the index of an id here is also its index in the computed tops,
    // so a new button has to be entered at its place in the column.
    const int column[] = {kMirrorHorizontal,
                          kMirrorVertical,
                          kZoomIn,
                          kZoomOut,
                          kZoomActual,
                          kZoomFit,
                          kFullScreen,
                          kCrop,
                          kRestore,
                          kCompare,
                          kBlackBackground,
                          kCrosshair,
                          kGrid,
                          kScaleBar,
                          kReticle,
                          kText};
    // The tops come from the function the bar's layout is compared with, so this checks position,
    // order and button count; the gap rule itself is tested above. A button of 24 at x 8 leaves 8
    // pixels on either side of the 40.
    const std::vector<int> tops = processing::ToolColumnTops(600, 24, int(std::size(column)), 30);
    for (std::size_t i = 0; i < std::size(column); ++i) {
        EXPECT_EQ(toolBar->Item(column[i])->geometry(), QRect(8, tops[i], 24, 24)) << column[i];
    }
    EXPECT_EQ(toolBar->Item(kZoomCaption)->geometry(), QRect(0, 1, 40, 20)) << "the caption spans the column";
    EXPECT_EQ(toolBar->ItemText(kZoomCaption), QStringLiteral("100.0%"));
}

TEST_F(ToolBarTest, BlackBackgroundTogglesTheLiveView) {
    // The check state is set by hand before each command, because the same command is expected to
    // give black with the box checked and the usual grey with it clear.
    toolBar->SetChecked(kBlackBackground, true);
    toolBar->Command(kBlackBackground);
    EXPECT_EQ(frame->LivePreview()->Background(), QColor(0, 0, 0));
    toolBar->SetChecked(kBlackBackground, false);
    toolBar->Command(kBlackBackground);
    EXPECT_EQ(frame->LivePreview()->Background(), QColor(189, 189, 189));
}

// The mirror boxes show the camera's mirrors: clicked while the camera is stopped, a box goes back to clear
// and the camera keeps its image; clicked while it previews, the box and the camera change together.
TEST_F(ToolBarTest, MirrorBoxesShowOnlyTheMirrorsTheCameraHas) {
    // The frame from SetUp has to go before one with the simulated camera is made, and the old
    // tool bar pointer goes with it.
    frame.reset();
    MakeFrame("sim");
    toolBar = frame->CaptureToolBar();
    struct Box {
        int id;
        // A pointer to member lets one loop body read the mirror value that belongs to each box.
        int CameraCurParameter::*mirror;
    };
    const Box boxes[] = {{kMirrorHorizontal, &CameraCurParameter::mirrorHorizontal},
                         {kMirrorVertical, &CameraCurParameter::mirrorVertical}};
    // A real click changes the check state and emits the signal in one go, as the user's does. The
    // cast is unchecked, so the id must be that of a button.
    auto click = [&](int id) { static_cast<QAbstractButton*>(toolBar->Item(id))->click(); };
    for (const Box& box : boxes) {
        SCOPED_TRACE(box.id);
        ASSERT_FALSE(appcore::CameraPreviewing());
        click(box.id);
        EXPECT_FALSE(toolBar->IsChecked(box.id)) << "the stopped camera has no mirror";
        frame->Preview().Toggle();
        ASSERT_TRUE(appcore::CameraPreviewing());
        // The refused click must not be remembered and applied once the preview starts.
        EXPECT_EQ(appcore::ReadCur().*box.mirror, 0) << "the click on the stopped camera mirrored nothing";
        EXPECT_FALSE(toolBar->IsChecked(box.id));
        click(box.id);
        EXPECT_TRUE(toolBar->IsChecked(box.id));
        EXPECT_EQ(appcore::ReadCur().*box.mirror, 1);
        click(box.id);
        EXPECT_FALSE(toolBar->IsChecked(box.id));
        EXPECT_EQ(appcore::ReadCur().*box.mirror, 0);
        // Stops the preview again, since the next box has to start from a stopped camera.
        frame->Preview().Toggle();
    }
}

TEST(FillerPanel, PaintsTheStripTheMiddleAndBelowInTheirColours) {
    app::CFillerPanel strip;
    strip.resize(3, 200);
    // Sets the middle and bottom colours too, so it has to come before the two setters that
    // follow.
    strip.SetAllColors(10, 20, 30);
    strip.SetMiddleColor(149, 149, 149);
    strip.SetBottomColor(189, 189, 189);
    // Built from two corners, a QRect includes both: the middle runs from y 72 to y 183. The
    // probes sit on either side of both edges, at 71 and 72 and at 183 and 184.
    strip.SetMiddleRect(QRect(QPoint(0, 200 - 128), QPoint(2, 200 - 17)));
    const QImage image = strip.grab().toImage();
    struct Probe {
        int y;
        QColor color;
    };
    const Probe probes[] = {{0, {10, 20, 30}},      {71, {10, 20, 30}},     {72, {149, 149, 149}},
                            {183, {149, 149, 149}}, {184, {189, 189, 189}}, {199, {189, 189, 189}}};
    for (const Probe& probe : probes) {
        EXPECT_EQ(image.pixelColor(1, probe.y), probe.color) << "y " << probe.y;
    }
    // The bottom row had its own colour until now; setting the colours together replaces it.
    strip.SetAllColors(149, 149, 149);
    EXPECT_EQ(strip.grab().toImage().pixelColor(1, 199), QColor(149, 149, 149));
}

// No colour and no middle rectangle is set, so the first, middle and last rows show what the
// constructor leaves.
TEST(FillerPanel, StartsGreyEverywhere) {
    app::CFillerPanel strip;
    strip.resize(3, 50);
    const QImage image = strip.grab().toImage();
    for (int y : {0, 25, 49}) {
        EXPECT_EQ(image.pixelColor(1, y), QColor(189, 189, 189));
    }
}

}  // namespace
