// The live preview panel: zoom steps, centring with disabled scroll bars, every scroll request, dragging,
// Escape and Return, full screen only while previewing, and the forwarding of the frame reports.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>

#include "WaitFor.h"
#include "camera/CameraMessages.h"
#include "camera/ZORIzided.h"
#include "frame_fixture.h"
#include "live/LiveLayout.h"
#include "live/LivePreviewDlg.h"
#include "res/ControlIds.h"
#include "saving/RecordDlg.h"
#include "ui/RegisterSkinControls.h"
#include "zorizided/TestSeam.h"

namespace {

using live::ScrollRange;
using live::ScrollRequest;

// One zoom factor with the factors expected after a single step in and a single step out.
struct ZoomStep {
    float from;
    float in;
    float out;
};

// The steps are not inverses of each other. From 0.25 a step in gives 0.75, but a step out from
// 0.75 gives 0.5. Factors between the usual stops, such as 0.3 and 1.2, are here because the zoom
// may start anywhere.
TEST(LiveZoom, StepsUpAndDownFromEveryBand) {
    // At the ends a step can leave the factor alone: 0.1 to 0.2 do not go further out, and 4 and 6
    // do not go further in. From 0.25 to 0.6 a step out halves the factor, so 0.6 becomes 0.3.
    const ZoomStep steps[] = {
        {0.1f, 0.5f, 0.1f},   {0.125f, 0.5f, 0.125f}, {0.2f, 0.5f, 0.2f}, {0.25f, 0.75f, 0.125f},
        {0.3f, 0.75f, 0.15f}, {0.5f, 0.75f, 0.25f},   {0.6f, 1.0f, 0.3f}, {0.75f, 1.0f, 0.5f},
        {1.0f, 1.5f, 0.75f},  {1.2f, 2.0f, 0.75f},    {1.5f, 2.0f, 1.0f}, {2.0f, 4.0f, 1.5f},
        {3.0f, 6.0f, 1.5f},   {4.0f, 4.0f, 2.0f},     {6.0f, 6.0f, 2.0f},
    };
    for (const ZoomStep& step : steps) {
        EXPECT_FLOAT_EQ(live::ZoomInStep(step.from), step.in) << "in from " << step.from;
        EXPECT_FLOAT_EQ(live::ZoomOutStep(step.from), step.out) << "out from " << step.from;
    }
}

// One scroll request made at a given position. The thumb value matters for kThumbTrack; the other
// rows pass 0.
struct ScrollCase {
    int position;
    ScrollRequest request;
    int thumb;
    int expected;
};

TEST(LiveScroll, EveryRequestStaysInRange) {
    // 1000 pixels of content in a client of 300: units 0..99, page 30, last position 70.
    ScrollRange range = live::ScrollRangeFor(1000, 300);
    // The expected positions below rest on these three values. The last position is 99 - 30 + 1 =
    // 70, because the thumb itself covers a page of 30 units.
    ASSERT_EQ(range.maximum, 99);
    ASSERT_EQ(range.page, 30);
    ASSERT_EQ(range.Last(), 70);
    // A line moves one unit and a page request five, not the 30 of the visible page: 12 goes back
    // to 7 and 10 forward to 15. Results outside 0..70 are clamped, so a thumb at 99 gives 70. An
    // unrelated request keeps the position.
    const ScrollCase cases[] = {
        {0, ScrollRequest::kLineBack, 0, 0},      {1, ScrollRequest::kLineBack, 0, 0},
        {0, ScrollRequest::kLineForward, 0, 1},   {70, ScrollRequest::kLineForward, 0, 70},
        {3, ScrollRequest::kPageBack, 0, 0},      {12, ScrollRequest::kPageBack, 0, 7},
        {10, ScrollRequest::kPageForward, 0, 15}, {68, ScrollRequest::kPageForward, 0, 70},
        {10, ScrollRequest::kThumbTrack, 42, 42}, {10, ScrollRequest::kThumbTrack, 99, 70},
        {10, ScrollRequest::kToEnd, 0, 70},       {50, ScrollRequest::kToStart, 0, 0},
        {50, ScrollRequest::kOther, 0, 50},
    };
    for (const ScrollCase& c : cases) {
        range.position = c.position;
        EXPECT_EQ(live::ScrollTarget(range, c.request, c.thumb), c.expected)
            << "request " << int(c.request) << " at " << c.position;
    }
}

TEST(LiveScroll, ContentThatFitsCannotScroll) {
    EXPECT_FALSE(live::ScrollRangeFor(640, 800).CanScroll());
    EXPECT_FALSE(live::ScrollRangeFor(5, 800).CanScroll());
    // With ten pixels to a unit, 810 pixels are just one unit more than the client shows, the
    // smallest excess that still scrolls.
    EXPECT_TRUE(live::ScrollRangeFor(810, 800).CanScroll());
}

// DragScroll returns a change in units, not a new position. Its sign is opposite to the mouse
// distance, so the image follows the hand.
TEST(LiveDrag, StepsGrowWithTheDistanceAndStopAtTheEnds) {
    ScrollRange range = live::ScrollRangeFor(1000, 300);  // last position 70
    range.position = 10;
    EXPECT_EQ(live::DragScroll(range, 49), 0);
    EXPECT_EQ(live::DragScroll(range, 120), -2);    // right of the anchor: towards the start
    EXPECT_EQ(live::DragScroll(range, -120), 2);    // left of it: towards the end
    EXPECT_EQ(live::DragScroll(range, 1000), -10);  // no further than the start
    range.position = 69;
    // Only one unit is left between 69 and the last position 70, so a very long pull still gives
    // 1.
    EXPECT_EQ(live::DragScroll(range, -1000), 1);
}

TEST(LiveFit, FullScreenFitsKeepTheAspect) {
    // The width limits: 800 / 1280 = 0.625, and 960 * 0.625 = 600.
    EXPECT_EQ(live::FitToShowRectSize({1280, 960}, {800, 800}), QSize(800, 600));
    EXPECT_EQ(live::FitToShowRectSize({960, 1280}, {800, 800}), QSize(600, 800));
    // An image without a size takes the whole room, which avoids a division by zero; a room
    // without a size gives an empty result.
    EXPECT_EQ(live::FitToShowRectSize({0, 0}, {800, 600}), QSize(800, 600));
    EXPECT_EQ(live::FitToShowRectSize({640, 480}, {0, 0}), QSize(0, 0));
    // Fits already: unchanged; above twice the room: a whole divisor; between: exactly fitted.
    EXPECT_EQ(live::FitWithMarginSize({640, 480}, {806, 606}), QSize(640, 480));
    // The margin takes 6 pixels each way, leaving 800 by 600. The image is 3.25 times that, so it
    // is divided by 3: 866 by 650, which is still larger than the room.
    EXPECT_EQ(live::FitWithMarginSize({2600, 1950}, {806, 606}), QSize(866, 650));
    EXPECT_EQ(live::FitWithMarginSize({1200, 900}, {806, 606}), QSize(800, 600));
}

// The image size the camera library reports, or 640 by 480 when it reports none, so the layout
// tests have a size before any preview is started.
QSize LibraryImageSize() {
    int width = 0;
    int height = 0;
    if (ZORIzidedGetImageSize(&width, &height) != 1) {
        return {640, 480};
    }
    return {width, height};
}

// The live panel of the real main frame on the simulated camera.
class LivePanelTest : public frametest::FrameTest {
protected:
    // The preview is left stopped, since several tests check what the panel refuses until
    // StartPreview is called. The panel is shown because the tests ask whether its children are
    // visible.
    void SetUp() override {
        FrameTest::SetUp();
        MakeFrame("sim");
        panel = frame->LivePreview();
        panel->show();
        panel->raise();
    }
    void StartPreview() { ASSERT_EQ(ZORIzidedInit(0, panel->ImageControl(), panel->NotifyWindow(), 1), 1); }
    // A client area of `client` pixels, whatever the scroll bars take.
    void SetClientSize(QSize client) {
        // Both scroll bars keep their place even when disabled, so their thickness is added to
        // each dimension. The assertion catches a style for which this sum does not give the
        // wanted client area.
        const int extent = panel->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, panel);
        panel->resize(client + QSize(extent, extent));
        ASSERT_EQ(panel->ClientRect().size(), client);
    }
    // Qt reports a move with no causing button and the held ones in `buttons`, so a drag is a move
    // with the left button in `buttons`. Delivery is immediate, and the result can be checked on
    // the next line.
    void SendMouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), panel->mapToGlobal(QPointF(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(panel, &event);
    }
    bool SendKey(int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(panel, &event);
        return event.isAccepted();
    }

    live::CLivePreviewDlg* panel = nullptr;
};

TEST_F(LivePanelTest, ASmallImageIsCentredWithBothScrollBarsDisabled) {
    const QSize image = LibraryImageSize();
    // The spare 101 by 60 pixels are halved for centring. The odd width shows that the half is
    // rounded down: 101 / 2 = 50.
    SetClientSize(image + QSize(101, 60));
    panel->LayoutImage();
    EXPECT_EQ(panel->ImageControl()->geometry(), QRect(QPoint(50, 30), image));
    // Starting from -1 proves that GetScrollState wrote the zeros.
    int horizontal = -1;
    int vertical = -1;
    panel->GetScrollState(&horizontal, &vertical);
    EXPECT_EQ(horizontal, 0);
    EXPECT_EQ(vertical, 0);
    for (auto* bar : panel->findChildren<QScrollBar*>()) {
        EXPECT_FALSE(bar->isEnabled());
        EXPECT_TRUE(bar->isVisible());
    }
}

TEST_F(LivePanelTest, PageBackNearTheStartScrollsToTheStartOnEitherBar) {
    const QSize image = LibraryImageSize();
    // Half the image in each direction leaves both bars something to scroll.
    SetClientSize(image / 2);
    panel->LayoutImage();
    int horizontal = 0;
    int vertical = 0;
    panel->GetScrollState(&horizontal, &vertical);
    ASSERT_EQ(horizontal, 1);
    ASSERT_EQ(vertical, 1);
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        // Read again for each bar, because the first pass leaves the image shifted by 50 pixels
        // horizontally.
        const QPoint origin = panel->ImageControl()->pos();
        panel->Scroll(orientation, ScrollRequest::kThumbTrack, 3);
        // Five units back from 3 would be -2. The position must stop at 0 and the image return
        // exactly to its origin, so the image may move only by the units really scrolled.
        panel->Scroll(orientation, ScrollRequest::kPageBack);
        EXPECT_EQ(panel->Range(orientation).position, 0);
        EXPECT_EQ(panel->ImageControl()->pos(), origin) << "orientation " << int(orientation);
        panel->Scroll(orientation, ScrollRequest::kPageForward);
        // A page is five units of ten pixels, and scrolling forward moves the image the other way.
        const QPoint moved = orientation == Qt::Horizontal ? QPoint(-50, 0) : QPoint(0, -50);
        EXPECT_EQ(panel->ImageControl()->pos(), origin + moved);
    }
}

TEST_F(LivePanelTest, DraggingScrollsOnlyWhilePreviewing) {
    const QSize image = LibraryImageSize();
    SetClientSize(image / 2);
    panel->LayoutImage();
    panel->Scroll(Qt::Horizontal, ScrollRequest::kThumbTrack, 5);

    // The same drag as further down, made while the preview is stopped, so only the preview can
    // explain the different outcome.
    SendMouse(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton);
    SendMouse(QEvent::MouseMove, {220, 100}, Qt::LeftButton);
    EXPECT_EQ(panel->Range(Qt::Horizontal).position, 5) << "the preview is stopped";

    StartPreview();
    // LayoutImage resets the bars; the sim camera's image keeps its size.
    panel->LayoutImage();
    panel->Scroll(Qt::Horizontal, ScrollRequest::kThumbTrack, 5);
    const int x = panel->ImageControl()->x();
    SendMouse(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton);
    SendMouse(QEvent::MouseMove, {220, 100}, Qt::LeftButton);  // 120 px right: two units back
    EXPECT_EQ(panel->Range(Qt::Horizontal).position, 3);
    // Two units back show more of the left side, so the image moves 20 pixels to the right.
    EXPECT_EQ(panel->ImageControl()->x(), x + 20);
    // A move to the same point still scrolls, since the distance is measured from the press at x =
    // 100 and not from the last move.
    SendMouse(QEvent::MouseMove, {220, 100}, Qt::LeftButton);  // the anchor stays: two more
    EXPECT_EQ(panel->Range(Qt::Horizontal).position, 1);
    SendMouse(QEvent::MouseMove, {-20, 100}, Qt::LeftButton);  // 120 px left: two units forward
    EXPECT_EQ(panel->Range(Qt::Horizontal).position, 3);
    SendMouse(QEvent::MouseMove, {220, 100}, Qt::NoButton);  // button up: no drag
    EXPECT_EQ(panel->Range(Qt::Horizontal).position, 3);
}

TEST_F(LivePanelTest, ZoomAndFullScreenWaitForThePreview) {
    panel->ZoomIn();
    panel->ToggleFullScreen();
    EXPECT_FLOAT_EQ(panel->GetZoom(), 1.0f);
    EXPECT_FALSE(frame->IsFullScreen());

    StartPreview();
    panel->ZoomIn();
    // 1.5 is the step in from 1.0, so the two calls made before the preview left no trace in the
    // zoom.
    EXPECT_FLOAT_EQ(panel->GetZoom(), 1.5f);
    panel->ZoomActual();
    EXPECT_FLOAT_EQ(panel->GetZoom(), 1.0f);
    panel->ToggleFullScreen();
    EXPECT_TRUE(frame->IsFullScreen());
    EXPECT_TRUE(frame->IsMaximized()) << "full screen starts from a maximised window";
    EXPECT_TRUE(panel->ExitDialog()->isVisible());
}

TEST_F(LivePanelTest, EscapeLeavesFullScreenOnlyAndReturnNeverCloses) {
    StartPreview();
    EXPECT_TRUE(SendKey(Qt::Key_Escape));
    EXPECT_FALSE(frame->IsFullScreen()) << "Escape outside full screen does nothing";
    // Return and the keypad's Enter are different keys in Qt, so both are tried.
    EXPECT_TRUE(SendKey(Qt::Key_Return));
    EXPECT_TRUE(SendKey(Qt::Key_Enter));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(frame->IsFullScreen());

    panel->ToggleFullScreen();
    ASSERT_TRUE(frame->IsFullScreen());
    EXPECT_TRUE(SendKey(Qt::Key_Escape));
    EXPECT_FALSE(frame->IsFullScreen());
    EXPECT_FALSE(panel->ExitDialog()->isVisible());
}

TEST_F(LivePanelTest, FrameReportsShowTheFrameRateOnTheRecordPanel) {
    saving::CRecordDlg& record = *CapturePage().RecordPanel();
    EXPECT_EQ(panel->SendMessage(camera::kMsgFrameReport, 7, 25000), 0);
    // The rate may reach the record panel later than SendMessage returns. The expected text comes
    // from the panel's own formatter, so this checks the forwarding and not the wording.
    EXPECT_TRUE(testsupport::WaitFor([&] {
        return record.ItemText(res::ids::record::kFrameRate) == saving::CRecordDlg::FrameRateText(25000);
    }));
}

TEST_F(LivePanelTest, BackgroundColourIsWhatWasSet) {
    EXPECT_EQ(panel->Background(), QColor(189, 189, 189));
    panel->SetBackground(0, 0, 0);
    // Read from a grabbed image, so the colour is checked as painted and not just as stored.
    EXPECT_EQ(panel->grab().toImage().pixelColor(1, 1), QColor(0, 0, 0));
}

}  // namespace
