// The real main frame hands every window the windows it acts on: the ones the user sees, never stand-ins,
// so that no button of the program can end up acting on nothing.
#include <gtest/gtest.h>

#include "frame_fixture.h"
#include "live/LivePreviewDlg.h"
#include "pages/CaptureToolBar.h"
#include "panels/BasicControlDlg.h"
#include "panels/ColorControlDlg.h"
#include "pictureview/QVCaptureView.h"
#include "processing/ImageToolBar.h"
#include "saving/FileSaveDlg.h"
#include "saving/PathDlg.h"
#include "saving/RecordDlg.h"
#include "thumbstrip/PictureInfoDlg.h"

namespace {

// Builds the real main frame anew for each test and compares addresses: a peer passes only if it
// is the very object the frame or its pages hand out, so an equal but separate window fails. The
// checks are EXPECT_EQ, so one run reports every mismatched link in a test.
class Wiring : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // The base set-up has to come first. The tests dereference the frame at once, so it must
        // exist before their bodies run.
        MakeFrame("sim");
    }
};

// The last links are followed in steps: file-save panel to its display, then that display to its
// capture notify window. Both must end at the same capture page.
TEST_F(Wiring, CameraPanelsActOnTheFramesWindows) {
    const panels::CBasicControlDlg::Peers& basic = CapturePage().BasicPanel()->GetPeers();
    EXPECT_EQ(&basic.preview, &frame->Preview());
    EXPECT_EQ(&basic.livePanel, frame->LivePreview());
    EXPECT_EQ(&basic.colorPanel, CapturePage().ColorPanel());
    EXPECT_EQ(&basic.recordPanel, CapturePage().RecordPanel());
    EXPECT_EQ(&basic.page, &CapturePage());
    EXPECT_EQ(&CapturePage().RecordPanel()->Preview(), &frame->Preview());
    EXPECT_EQ(&CapturePage().FileSavePanel()->Preview(), &frame->Preview());
    EXPECT_EQ(&CapturePage().RecordPanel()->FileSave(), CapturePage().FileSavePanel()) << "拍摄 captures";
    EXPECT_EQ(&CapturePage().FileSavePanel()->Display(), &CapturePage());
    EXPECT_EQ(&CapturePage().FileSavePanel()->Display().CaptureNotifyWindow(), &CapturePage());
    EXPECT_EQ(&CapturePage().Strip(), frame->Strip());
}

// The info panel and the picture tool bar must share one process page and one strip.
TEST_F(Wiring, PicturePanelsActOnTheFramesPictureAndStrip) {
    thumbstrip::CPictureInfoDlg& info = *ManagePage().PictureInfoPanel();
    EXPECT_EQ(&info.Strip(), frame->Strip());
    EXPECT_EQ(&info.AdjustPage(), &ProcessPage());
    EXPECT_EQ(&ManagePage().PathPanel()->Strip(), frame->Strip());

    // The view's document is compared as well as the tool bar's, since each holds its own link and
    // one could differ alone.
    const processing::CImageToolBar::Peers& tools = frame->PictureToolBar()->GetPeers();
    EXPECT_EQ(&tools.document, &frame->Document());
    EXPECT_EQ(&tools.view, frame->PictureView());
    EXPECT_EQ(&tools.strip, frame->Strip());
    EXPECT_EQ(&tools.infoPanel, &info);
    EXPECT_EQ(&tools.pathPanel, ManagePage().PathPanel());
    EXPECT_EQ(&tools.adjustPage, &ProcessPage());
    EXPECT_EQ(&frame->PictureView()->Document(), &frame->Document());
}

// Where a host is a base class of the frame, the comparison converts the frame's pointer to that
// base first, so a shifted base address does not matter.
TEST_F(Wiring, FrameIsTheHostOfItsBarsStripAndLivePanel) {
    const pages::CCaptureToolBar::Peers& capture = frame->CaptureToolBar()->GetPeers();
    EXPECT_EQ(&capture.live, frame->LivePreview());
    EXPECT_EQ(&capture.basic, CapturePage().BasicPanel());
    EXPECT_EQ(&capture.compare, frame.get());
    EXPECT_EQ(&frame->TopBar()->GetHost(), frame.get());
    EXPECT_EQ(&Strip().GetHost(), frame.get());
    EXPECT_EQ(&frame->LivePreview()->GetFullScreenHost(), frame.get());
}

}  // namespace
