// The compare window: a picture pane with its own processor, zoom and 10-pixel scrolling, switched on from
// the capture tool bar of the real frame; the black background reaching every picture window; and the
// processor's guards against a fit to nothing and a failed save.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "app/TopBar.h"
#include "appcore/CameraPanelRules.h"
#include "frame_fixture.h"
#include "live/LivePreviewDlg.h"
#include "pages/CaptureToolBar.h"
#include "panels/FluorescenceDlg.h"
#include "pictureview/QVCaptureDoc.h"
#include "pictureview/QVCaptureView.h"
#include "processing/PicturePane.h"
#include "processing/SplitWindow.h"
#include "res/ControlIds.h"
#include "thumbstrip/ThumbListCtrl.h"

namespace {

using namespace librarytest;
using Pane = processing::CPicturePane;

// Gives each test a 400 × 300 pane already showing a 1234 × 800 pattern, larger than the pane on
// both axes so that both can scroll. A fatal failure in SetUp makes gtest skip the test body, so
// the tests may rely on the picture being open.
class PaneTest : public AppEnvironment {
protected:
    void SetUp() override {
        AppEnvironment::SetUp();
        pane.resize(400, 300);
        ASSERT_TRUE(pane.ShowFile(WritePicture(Folder() + QStringLiteral("wide.png"), Pattern(1234, 800))));
    }
    Pane pane;
};

TEST_F(PaneTest, ScrollRangesAreInTenPixelUnits) {
    // The last unit is the size in whole tens less one, as units count from 0: 1234 gives 123 tens
    // and a maximum of 122, 800 gives 79, and the 617 pixels at half zoom give 60.
    EXPECT_EQ(pane.Axis(Qt::Horizontal).max, 122);
    EXPECT_EQ(pane.Axis(Qt::Vertical).max, 79);
    EXPECT_EQ(pane.PictureControl()->size(), QSize(1234, 800));
    pane.SetPaneZoom(0.5f);
    EXPECT_EQ(pane.Axis(Qt::Horizontal).max, 60);
    EXPECT_EQ(pane.PictureControl()->size(), QSize(617, 400));
}

TEST_F(PaneTest, ScrollRequestsMoveByUnitsAndPages) {
    struct Step {
        Pane::ScrollRequest request;
        int pos;
    };
    const int end = pane.Axis(Qt::Horizontal).End();
    // Each row starts from the position the row before it left, so the order matters. A page is
    // five units: back from 3 would be -2 and is held at 0, and forward requests at the end stay
    // there.
    const Step steps[] = {
        {Pane::ScrollRequest::kLineBack, 0},      {Pane::ScrollRequest::kLineForward, 1},
        {Pane::ScrollRequest::kLineForward, 2},   {Pane::ScrollRequest::kLineForward, 3},
        {Pane::ScrollRequest::kPageBack, 0},      {Pane::ScrollRequest::kPageForward, 5},
        {Pane::ScrollRequest::kToEnd, end},       {Pane::ScrollRequest::kLineForward, end},
        {Pane::ScrollRequest::kPageForward, end}, {Pane::ScrollRequest::kToStart, 0},
    };
    for (const Step& step : steps) {
        pane.Scroll(Qt::Horizontal, step.request);
        EXPECT_EQ(pane.Axis(Qt::Horizontal).pos, step.pos) << static_cast<int>(step.request);
    }
    // From the start again, one page gives position 5, which is 50 pixels of offset. The picture's
    // left edge goes to -50 while the scroll bar keeps the unit value 5, so picture, offset and
    // bar have to agree.
    pane.Scroll(Qt::Horizontal, Pane::ScrollRequest::kPageForward);
    EXPECT_EQ(pane.ScrollOffset().x(), 50);
    EXPECT_EQ(pane.PicturePlacement().left(), -50);
    EXPECT_EQ(pane.Bar(Qt::Horizontal)->value(), 5);
}

TEST_F(PaneTest, DraggingScrollsByTheDistanceFromThePress) {
    // Starts at the far end because a drag to the right scrolls toward the start, and from
    // position 0 there would be nothing left to scroll.
    pane.Scroll(Qt::Horizontal, Pane::ScrollRequest::kToEnd);
    const int end = pane.Axis(Qt::Horizontal).pos;
    QTest::mousePress(&pane, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(&pane, QPoint(220, 100));  // 120 pixels right: two units toward the start
    EXPECT_EQ(pane.Axis(Qt::Horizontal).pos, end - 2);
    // This one-pixel move tells two ways of measuring apart: counted from the previous mouse event
    // it would scroll nothing, counted from the press it is 121 pixels and scrolls two units
    // again.
    QTest::mouseMove(&pane, QPoint(221, 100));  // the press point stays: two more
    EXPECT_EQ(pane.Axis(Qt::Horizontal).pos, end - 4);
    QTest::mouseMove(&pane, QPoint(40, 100));  // 60 left of it: one toward the end
    EXPECT_EQ(pane.Axis(Qt::Horizontal).pos, end - 3);
    QTest::mouseRelease(&pane, Qt::LeftButton, {}, QPoint(40, 100));
}

TEST_F(PaneTest, ASmallPictureIsCentredAndFitUsesThePane) {
    ASSERT_TRUE(pane.ShowFile(WritePicture(Folder() + QStringLiteral("small.png"), Pattern(100, 50))));
    EXPECT_FALSE(pane.Bar(Qt::Horizontal)->isEnabled());
    const QRect placed = pane.PicturePlacement();
    EXPECT_EQ(placed.size(), QSize(100, 50));
    EXPECT_GT(placed.left(), 0);
    // The width limits this fit: 400 / 100 is 4 and 300 / 50 is 6. The check asks only for more
    // than 2, so it does not depend on the exact room the pane leaves for the picture.
    pane.FitPane();
    EXPECT_GT(pane.PaneZoom(), 2.0f);
    // A selection that yields no picture has to empty the pane. Otherwise small.png would stay on
    // show as if it belonged to the new selection.
    pane.LoadFirstSelection({Folder() + QStringLiteral("clip.avi")});
    EXPECT_FALSE(pane.Processor().HasImage());
    EXPECT_EQ(pane.PictureControl()->size(), QSize(0, 0));
}

// Builds the real frame over a folder with two pictures of opposite kinds: a.png at 2000 × 1500
// has to be reduced to fit the compare pane, b.png at 200 × 100 is enlarged by a fit. Both are
// written before the strip opens the folder, so that it finds them.
class CompareFrame : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        MakeFrame();
        first = WritePicture(Folder() + QStringLiteral("a.png"), Pattern(2000, 1500));
        WritePicture(Folder() + QStringLiteral("b.png"), Pattern(200, 100));
        ASSERT_TRUE(Strip().ShowFolderAndOpenFirst(Folder()));
        frame->OnTabChanged(0);
    }
    // The strip's item showing that file.
    int ItemOf(const QString& name) const {
        for (int item = 0; item < frametest::ThumbList(Strip()).count(); ++item) {
            // The list's own items count from the top of the page, while GetPathAt counts from the
            // start of the folder, so the page start is added.
            if (frametest::ThumbList(Strip())
                    .GetPathAt(frametest::ThumbList(Strip()).GetPageStart() + item)
                    .endsWith(name)) {
                return item;
            }
        }
        // The tests use the result without checking it, so a name they ask for must be on the page
        // now shown.
        return -1;
    }
    QString first;
};

using namespace res::ids::capturetools;

TEST_F(CompareFrame, CompareShowsTheFirstSelectedPictureAndFollowsTheToolBar) {
    // The pane takes the first selected picture, so whatever opening the folder left selected is
    // cleared before a.png is chosen.
    frametest::ThumbList(Strip()).clearSelection();
    frametest::ThumbList(Strip()).item(ItemOf(QStringLiteral("a.png")))->setSelected(true);
    pages::CCaptureToolBar* tools = frame->CaptureToolBar();
    const int liveWidth = frame->LivePreview()->width();
    // The command acts on the state of the box, so the box is set first. The same kCompare command
    // opens the window here and hides it at the end of the test.
    tools->SetChecked(kCompare, true);
    tools->Command(kCompare);
    Pane* pane = frame->CompareWindow();
    ASSERT_TRUE(pane->isVisible());
    EXPECT_EQ(frame->LivePreview()->width(), liveWidth / 2);
    EXPECT_EQ(pane->Processor().Identity().path, QString());  // opened without its note and details
    int width = 0;
    int height = 0;
    pane->Processor().GetImageSize(&width, &height);
    EXPECT_EQ(width, 2000);
    // The camera is stopped: the pane fits its picture, the caption shows the pane's zoom.
    EXPECT_LT(pane->PaneZoom(), 1.0f);
    EXPECT_EQ(tools->ItemText(kZoomCaption), pages::CCaptureToolBar::ZoomCaption(pane->PaneZoom()));

    cv::Mat before;
    {
        // The copy is a clone because assigning a cv::Mat only shares its pixels, and a mirror
        // done in place would then change the reference too. The inner scope gives up the lock
        // before the tool bar command works on the same picture.
        std::lock_guard guard(pane->Processor().Picture().Lock());
        before = pane->Processor().Picture().Current()->Pixels().clone();
    }
    tools->Command(kMirrorHorizontalAlways);
    {
        std::lock_guard guard(pane->Processor().Picture().Lock());
        cv::Mat mirrored;
        cv::flip(before, mirrored, 1);
        EXPECT_TRUE(SamePixels(pane->Processor().Picture().Current()->Pixels(), mirrored));
    }

    // A thumbnail click in compare mode opens the picture in the pane too.
    Strip().ClickItem(ItemOf(QStringLiteral("b.png")));
    pane->Processor().GetImageSize(&width, &height);
    EXPECT_EQ(width, 200);

    tools->SetChecked(kCompare, false);
    tools->Command(kCompare);
    EXPECT_FALSE(pane->isVisible());
    // The width is worked out from the halved one, not remembered: 801 is halved to 400 and comes
    // back as 801, and 800 also gives 400 and then 801.
    EXPECT_EQ(frame->LivePreview()->width(), 2 * (liveWidth / 2) + 1);
}

TEST_F(CompareFrame, WhileTheCameraRunsBothHalvesShowTheLiveZoom) {
    // The frame from SetUp has no running camera, so it is replaced. The strip and the chosen tab
    // go with it, which is why the folder is opened and the tab selected again.
    frame.reset();
    MakeFrame("sim");
    ASSERT_TRUE(Strip().ShowFolderAndOpenFirst(Folder()));
    frame->OnTabChanged(0);
    frame->Preview().Toggle();
    // Everything below depends on a running preview; with the camera stopped the pane would fit
    // its own picture instead of taking the live zoom.
    ASSERT_TRUE(appcore::IsPreviewing(appcore::ReadMgr()));
    frametest::ThumbList(Strip()).item(ItemOf(QStringLiteral("a.png")))->setSelected(true);
    pages::CCaptureToolBar* tools = frame->CaptureToolBar();
    tools->SetChecked(kCompare, true);
    tools->Command(kCompare);
    Pane* pane = frame->CompareWindow();
    // Exact equality of the floats is intended: the pane takes over the live value and does not
    // work out one of its own.
    EXPECT_EQ(pane->PaneZoom(), frame->LivePreview()->GetZoom());
    tools->Command(kZoomIn);
    EXPECT_EQ(pane->PaneZoom(), frame->LivePreview()->GetZoom());
    tools->Command(kZoomFit);
    EXPECT_LT(pane->PaneZoom(), 1.0f);  // the compare picture fits its own half
    frame->Preview().Toggle();
}

TEST_F(CompareFrame, BlackBackgroundReachesEveryPictureWindow) {
    pages::CCaptureToolBar* tools = frame->CaptureToolBar();
    tools->SetChecked(kBlackBackground, true);
    tools->Command(kBlackBackground);
    EXPECT_EQ(Processor().View().Background().color(), QColor(0, 0, 0));
    EXPECT_EQ(frame->LivePreview()->Background(), QColor(0, 0, 0));
    // Looks at a painted pixel and not at a stored colour. Compare is not switched on here, but
    // grab renders a hidden widget as well, so the background must reach the window before it is
    // shown.
    const QImage shot = frame->CompareWindow()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(2, 2), QColor(0, 0, 0));
    tools->SetChecked(kBlackBackground, false);
    tools->Command(kBlackBackground);
    EXPECT_EQ(Processor().View().Background().color(), QColor(189, 189, 189));
}

// The capture tool bar's box and the fluorescence panel's hidden 黑背景 button switch one setting: either
// reaches every picture window, and the box shows it whoever switched it.
TEST_F(CompareFrame, BothBlackBackgroundSwitchesShareOneSetting) {
    pages::CCaptureToolBar& tools = *frame->CaptureToolBar();
    platform::Panel& fluorescence = *CapturePage().FluorescencePanel();
    // A click flips a checkable button and sends its signals, as a user would, so no check state
    // is set by hand. QAbstractButton::click works on a hidden button but does nothing on a
    // disabled one.
    auto click = [](platform::Panel& panel, int id) {
        static_cast<QAbstractButton*>(panel.Item(id))->click();
    };
    struct Switch {
        const char* name;
        platform::Panel& panel;
        int id;
    };
    const Switch switches[] = {
        {"tool bar", tools, kBlackBackground},
        {"fluorescence panel", fluorescence, res::ids::fluorescence::kBlackBackground}};
    // Runs the four pairs of on and off switch. The mixed pairs show that the setting is shared,
    // since a click on the second panel has to undo the first one's. Each pass must end switched
    // off, because the next one starts with a flip.
    for (const Switch& on : switches) {
        for (const Switch& off : switches) {
            SCOPED_TRACE(std::string(on.name) + " on, " + off.name + " off");
            click(on.panel, on.id);
            EXPECT_TRUE(tools.IsChecked(kBlackBackground));
            EXPECT_EQ(frame->LivePreview()->Background(), QColor(0, 0, 0));
            EXPECT_EQ(Processor().View().Background().color(), QColor(0, 0, 0));
            EXPECT_EQ(frame->CompareWindow()->grab().toImage().pixelColor(2, 2), QColor(0, 0, 0));
            click(off.panel, off.id);
            EXPECT_FALSE(tools.IsChecked(kBlackBackground));
            EXPECT_EQ(frame->LivePreview()->Background(), QColor(189, 189, 189));
            EXPECT_EQ(Processor().View().Background().color(), QColor(189, 189, 189));
        }
    }
}

// The compare window takes the live zoom whenever the live image is fitted anew: when the preview starts and
// when the window is maximised or restored, as when compare is switched on.
TEST_F(CompareFrame, TheCompareWindowTakesTheLiveZoomWheneverTheLiveImageIsFitted) {
    frame.reset();
    MakeFrame("sim");
    ASSERT_TRUE(Strip().ShowFolderAndOpenFirst(Folder()));
    frame->OnTabChanged(0);
    frametest::ThumbList(Strip()).clearSelection();
    frametest::ThumbList(Strip()).item(ItemOf(QStringLiteral("b.png")))->setSelected(true);
    pages::CCaptureToolBar& tools = *frame->CaptureToolBar();
    tools.SetChecked(kCompare, true);
    tools.Command(kCompare);
    Pane& pane = *frame->CompareWindow();
    live::CLivePreviewDlg& live = *frame->LivePreview();
    struct Step {
        const char* name;
        std::function<void()> act;
    };
    // The order counts: the preview has to run before the two window steps, and the same toggle
    // first maximises and then restores.
    const Step steps[] = {
        {"the preview starts", [&] { frame->Preview().Toggle(); }},
        {"maximised", [&] { frame->TopBar()->ToggleMaximize(); }},
        {"restored", [&] { frame->TopBar()->ToggleMaximize(); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        tools.Command(kZoomFit);  // the pane fits its 200 × 100 picture, far larger than the live zoom
        // Without a difference beforehand, the equality after the step would also hold for a pane
        // that ignored it.
        ASSERT_NE(pane.PaneZoom(), live.GetZoom());
        step.act();
        ASSERT_TRUE(appcore::CameraPreviewing());
        // Rules out a pane that merely went back to 1:1 and happened to match.
        ASSERT_NE(live.GetZoom(), 1.0f);
        EXPECT_EQ(pane.PaneZoom(), live.GetZoom());
        EXPECT_EQ(tools.ItemText(kZoomCaption), pages::CCaptureToolBar::ZoomCaption(live.GetZoom()));
    }
    frame->Preview().Toggle();
}

TEST_F(CompareFrame, AFitToAViewOfNoSizeKeepsTheZoom) {
    Processor().View().SetZoom(1.5f);
    // A null rectangle has no width or height, so a fit worked out from it would give a zoom of 0,
    // and doubling could never lead out of that.
    Processor().ZoomToFit(QRect());
    EXPECT_EQ(Processor().GetZoom(), 1.5f);
    // The refused fit must leave the fixed steps in force too: after 1.5 comes 2.0, while
    // doubling, as after a real fit, would give 3.0.
    Processor().ZoomIn();
    EXPECT_EQ(Processor().GetZoom(), 2.0f);
}

TEST_F(CompareFrame, AFailedSaveKeepsZoomAndStamp) {
    Processor().View().SetZoom(0.5f);
    Processor().Labels().SetText(QStringLiteral("kept"));
    // The folder does not exist, so the file cannot be written. A successful save sets the zoom to
    // 1 and clears the label text, and a failed one must stop before either.
    EXPECT_FALSE(Processor().SavePicture(Folder() + QStringLiteral("no/such/folder/x.png")));
    EXPECT_EQ(Processor().GetZoom(), 0.5f);
    EXPECT_EQ(Processor().Labels().Text(), QStringLiteral("kept"));
    ASSERT_FALSE(MessageBoxes().empty());
    EXPECT_TRUE(MessageBoxes().back().text.contains(QStringLiteral("x.png")));
}

}  // namespace
