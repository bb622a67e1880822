// The application shell on the real main frame: start-up with and without a camera, starting and stopping
// the preview through the preview switch (with the camera refusing), closing, full screen, compare mode,
// tab rules and the sections of the pages.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "TestLanguage.h"
#include "WaitFor.h"
#include "app/AppCommands.h"
#include "app/FillerPanel.h"
#include "app/FrameLayout.h"
#include "app/MainFrame.h"
#include "app/TopBar.h"
#include "camera/CameraMessages.h"
#include "camera/ZORIzided.h"
#include "live/LivePreviewDlg.h"
#include "measurelib/QVMeasure.h"
#include "pages/CapturePage.h"
#include "pages/CaptureToolBar.h"
#include "pages/ManagePage.h"
#include "pages/ManageView.h"
#include "pages/ProcessPage.h"
#include "panels/BasicControlDlg.h"
#include "picture/ImageProcessor.h"
#include "pictureview/QVCaptureDoc.h"
#include "platform/Panel.h"
#include "platform/ScriptedPrompts.h"
#include "processing/PicturePane.h"
#include "processing/SplitWindow.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "res/Strings.h"
#include "saving/FileSaveDlg.h"
#include "saving/ProgressDlg.h"
#include "saving/RecordDlg.h"
#include "ui/FixedSplitter.h"
#include "ui/RegisterSkinControls.h"
#include "ui/SectionDlg.h"
#include "ui/SkinButton.h"
#include "zorizided/TestSeam.h"

namespace {

using platform::PromptKind;
using testsupport::WaitFor;

// Asks the camera library and not the frame, so a test can tell a wrong caption from a camera in
// the wrong state.
bool Previewing() {
    CameraMgrParameter mgr;
    ZORIzidedGetMgrParameter(&mgr);
    return mgr.previewStopped == 0;
}

void StopCamera() {
    // Faults go first: a refusal still pending from RefuseUnInit would also meet the call below
    // and leave the camera running into the next test.
    zorizided::testseam::ClearFaults();
    if (Previewing()) {
        ZORIzidedUnInit();
    }
}

// The string ids in the order the boxes came up. Comparing the whole vector checks the number of
// boxes as well as their order, whatever language the suite runs in.
std::vector<int> MessageBoxIds(const platform::ScriptedPrompts& prompts) {
    std::vector<int> ids;
    for (const auto& record : prompts.RecordsOf(PromptKind::MessageBox)) {
        ids.push_back(record.stringId);
    }
    return ids;
}

// Each test calls SetUpFrame itself, because the back end differs from test to test and has to be
// chosen before the frame exists. The fixture owns the frame; the scripted prompts are only
// pointed to.
class ShellTest : public ::testing::Test {
protected:
    void SetUpFrame(const char* backend) {
        // The skin controls, the string loader and the scripted prompts have to be in place before
        // the frame is built: it creates its panels and captions with them, and a message box
        // raised later must land in the records instead of waiting for a user.
        ui::RegisterSkinControls();
        platform::SetStringLoader(res::LoadString);
        prompts = &platform::InstallScriptedPrompts();
        ASSERT_EQ(ZORIzidedSelectBackend(backend), 1);
        frame = std::make_unique<app::CMainFrame>();
        frame->resize(1600, 1000);
        frame->show();
    }
    void TearDown() override {
        // The camera stops while the frame is still alive, because a capture may hold one of the
        // frame's pages as its notify window.
        StopCamera();
        frame.reset();
    }

    pages::CCapturePage& CapturePage() { return *frame->ManageView()->CapturePage(); }
    // The caption shows what the button would do next: Pause while the preview runs, Start once it
    // has been stopped.
    QString StartCaption() { return CapturePage().BasicPanel()->ItemText(res::ids::basic::kStart); }

    platform::ScriptedPrompts* prompts = nullptr;
    std::unique_ptr<app::CMainFrame> frame;
};

TEST_F(ShellTest, StartupWithoutCameraSaysSoOnceAndKeepsTheStartCaptions) {
    SetUpFrame("none");
    frame->FinishStartup();
    // Equality with a list of one also rules out a second box.
    EXPECT_EQ(MessageBoxIds(*prompts), std::vector<int>{res::kStrNoCamera});
    EXPECT_EQ(prompts->Records().front().text,
              InSuiteLanguage("The camera is not recognized!", "无法识别相机！"));
    EXPECT_FALSE(Previewing());
    // Before the first start the caption is only required not to be the running one; the exact
    // Start text is checked after a real stop, in the toggle test.
    EXPECT_NE(StartCaption(), res::LoadString(res::kStrPause));
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Halvicap"));
}

TEST_F(ShellTest, StartupWithCameraStartsThePreviewSilently) {
    SetUpFrame("sim");
    frame->FinishStartup();
    // No prompt of any kind may appear, not just no message box.
    EXPECT_TRUE(prompts->Records().empty());
    EXPECT_TRUE(Previewing());
    EXPECT_EQ(StartCaption(), InSuiteLanguage("Pause", "暂停"));
    // Three panels carry a start button, and one start has to change the caption on each of them.
    EXPECT_EQ(CapturePage().FileSavePanel()->ItemText(res::ids::filesave::kStart),
              InSuiteLanguage("Pause", "暂停"));
    EXPECT_EQ(CapturePage().RecordPanel()->ItemText(res::ids::record::kStart),
              InSuiteLanguage("Pause", "暂停"));
}

// A measurement settings file that cannot be used whole: once the window is up the user reads which file
// and why. A damaged one is copied aside first, since the next save writes the calibrations that could be
// read over it; one that cannot be read at all is left alone.
TEST_F(ShellTest, AMeasurementFileThatCannotBeUsedWholeIsReportedOnceTheWindowIsUp) {
    // This is the path the program itself uses, so the test writes there and has to clear it again
    // after each case.
    const std::filesystem::path file = measurelib::CQVMeasure::DefaultSettingsFile();
    const std::filesystem::path copy = file.string() + ".damaged";
    // Two calibrations are announced. The first is complete; the second has a word where its scale
    // should be a number, so one of two can be read and the expected reason contains 1/2.
    const std::string damaged =
        "[Calibrations]\nCount=2\nName0=10x\nUnitsPerPixel0=0.5\nUnit0=um\nName1=broken\nUnitsPerPixel1="
        "none\n";
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* reason;
        bool kept;
    };
    // The folder stands for a file that cannot be read at all: opening it fails with the system's
    // own text, and no copy is expected since there is no content to keep.
    const Case cases[] = {
        {"damaged", [&] { std::ofstream(file) << damaged; }, "1/2", true},
        {"a folder", [&] { std::filesystem::create_directory(file); }, "Is a directory", false},
    };
    for (const Case& c : cases) {
        // The parent folder may not exist yet on a fresh machine, and the bad file has to be there
        // before the frame is built and started.
        std::filesystem::create_directories(file.parent_path());
        c.make();
        SetUpFrame("none");
        frame->FinishStartup();
        const auto boxes = prompts->RecordsOf(PromptKind::MessageBox);
        // Both ends of the list are read below, so a different count must stop the test. The
        // second box is the missing camera's, which comes from running without a back end.
        ASSERT_EQ(boxes.size(), 2u) << c.what;
        const QString text = boxes.front().text;
        EXPECT_TRUE(text.contains(QString::fromStdString(file.string()))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.reason))) << text.toStdString();
        EXPECT_EQ(boxes.back().stringId, res::kStrNoCamera) << "the camera's message comes after";
        EXPECT_EQ(std::filesystem::exists(copy), c.kept) << c.what;
        if (c.kept) {
            EXPECT_TRUE(text.contains(QString::fromStdString(copy.string()))) << text.toStdString();
            // Two items are left from the damaged file: the built-in pixels and 10x. The broken
            // one is dropped without taking the good one with it.
            measurelib::CQVMeasure& measure = *frame->Document().Processor().Measure().Object();
            EXPECT_EQ(measure.Calibrations().Items().size(), 2u)
                << "pixels and the calibration that could be read";
            std::string error;
            // This save replaces the damaged file with the calibrations that were read. The copy
            // must still hold the original text byte for byte, or the broken entry would be lost
            // for good.
            ASSERT_TRUE(measure.SaveSettings(&error)) << error;
            std::ifstream kept(copy);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), damaged)
                << "the copy outlives a save";
        }
        // The next case starts clean. A copy left here would make the folder case find one where
        // none is expected, and remove_all is used because the path may be a file or a folder.
        frame.reset();
        std::filesystem::remove_all(file);
        std::filesystem::remove(copy);
    }
}

TEST_F(ShellTest, TogglingTwiceStopsOnceAndStartsOnce) {
    SetUpFrame("sim");
    // The frame is not taken through FinishStartup, so the preview is still stopped and the first
    // toggle starts it; the second stops it and the third starts it again.
    frame->Preview().Toggle();
    ASSERT_TRUE(Previewing());
    frame->Preview().Toggle();
    EXPECT_FALSE(Previewing());
    EXPECT_EQ(StartCaption(), InSuiteLanguage("Start", "开始"));
    // The released state is tracked apart from the preview: 1 after a stop that went through, and
    // 0 while one is refused, as in the retry test below.
    EXPECT_EQ(frame->Preview().CameraReleased(), 1);
    frame->Preview().Toggle();
    EXPECT_TRUE(Previewing());
    EXPECT_EQ(StartCaption(), InSuiteLanguage("Pause", "暂停"));
    EXPECT_TRUE(prompts->Records().empty());
}

TEST_F(ShellTest, FailedInitLeavesThePreviewStoppedAndTheNextStartRetries) {
    SetUpFrame("sim");
    // The fault stays on until it is switched off below, so the success of the second toggle comes
    // from the camera answering again.
    zorizided::testseam::FailInit(true);
    frame->Preview().Toggle();
    EXPECT_EQ(MessageBoxIds(*prompts), std::vector<int>{res::kStrCameraInitFailed});
    EXPECT_FALSE(Previewing());
    // A failed start must not leave the button offering Pause, since the next click has to start
    // and not stop.
    EXPECT_NE(StartCaption(), res::LoadString(res::kStrPause));

    zorizided::testseam::FailInit(false);
    frame->Preview().Toggle();
    EXPECT_TRUE(Previewing());
    EXPECT_EQ(StartCaption(), InSuiteLanguage("Pause", "暂停"));
}

TEST_F(ShellTest, RefusedStopIsRetriedFromTimer15) {
    SetUpFrame("sim");
    frame->Preview().Toggle();
    ASSERT_TRUE(Previewing());
    // The stop is refused, so the toggle returns with the camera still running. The caption, the
    // released state and the preview must all still say so, and only the timer shows that a stop
    // is pending.
    zorizided::testseam::RefuseUnInit(2);
    frame->Preview().Toggle();
    EXPECT_TRUE(Previewing());
    EXPECT_EQ(frame->Preview().CameraReleased(), 0);
    EXPECT_TRUE(frame->HasTimer(app::PreviewSwitch::kStopRetryTimer));
    EXPECT_EQ(StartCaption(), InSuiteLanguage("Pause", "暂停"));

    // Nothing toggles again here: the pending timer has to finish the stop by itself, then end and
    // change the caption.
    ASSERT_TRUE(WaitFor([] { return !Previewing(); }));
    EXPECT_EQ(frame->Preview().CameraReleased(), 1);
    EXPECT_FALSE(frame->HasTimer(app::PreviewSwitch::kStopRetryTimer));
    EXPECT_EQ(StartCaption(), InSuiteLanguage("Start", "开始"));
}

TEST_F(ShellTest, CloseWaitsForTheCameraAndRetriesFromTimer18) {
    SetUpFrame("sim");
    frame->Preview().Toggle();
    ASSERT_TRUE(Previewing());
    zorizided::testseam::RefuseUnInit(3);
    // Closing with a camera that will not stop is turned down: close() returns false and the
    // window stays up, with a timer left to try again.
    EXPECT_FALSE(frame->close());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->HasTimer(app::CMainFrame::kCloseRetryTimer));

    // The window disappears without a second close() from the test, and the camera must have
    // stopped by then.
    ASSERT_TRUE(WaitFor([this] { return !frame->isVisible(); }));
    EXPECT_FALSE(Previewing());
    EXPECT_FALSE(frame->HasTimer(app::CMainFrame::kCloseRetryTimer));
}

// A camera pulled out ends its capture: the pictures taken are final, and the close goes through.
TEST_F(ShellTest, CloseAfterTheCameraWasPulledOutMidCaptureFindsTheCaptureEnded) {
    SetUpFrame("sim");
    frame->Preview().Toggle();
    ASSERT_TRUE(Previewing());
    QTemporaryDir folder;
    CameraMgrParameter mgr;
    ASSERT_EQ(ZORIzidedGetMgrParameter(&mgr), 1);
    // Starting from the library's current settings keeps valid values in the fields that are not
    // set below.
    CameraCaptureConfig request = mgr;
    request.saveDialogEnabled = 0;
    request.folderPath = folder.path().toStdString();
    request.fileName = "cells";
    request.fileType = 2;
    request.timestampName = 0;
    // The first of three pictures comes at once and the next is due 100 seconds later, so the
    // capture is still under way when the camera goes.
    request.continuousCapture = 1;
    request.frameCount = 3;
    request.intervalMs = 100000;  // the later frames never come: the camera is pulled out first
    request.captureRequest = 1;
    request.notifyWindow = &CapturePage();
    ASSERT_EQ(ZORIzidedCapture(&request), 1);
    // Waiting for the first file puts the unplugging between two frames: exactly one picture is
    // finished and two are outstanding.
    ASSERT_TRUE(WaitFor([&] { return QDir(folder.path()).entryList({"cells_*.bmp"}).size() == 1; }));

    zorizided::testseam::UnplugAllSimCameras();
    ASSERT_TRUE(WaitFor([] { return !Previewing(); }));
    // The preview and the capture end separately, so each is waited for. The error text is read
    // afterwards, when the capture has recorded why it ended.
    ASSERT_TRUE(WaitFor([&] {
        ZORIzidedGetMgrParameter(&mgr);
        return mgr.capturing == 0;
    }));
    EXPECT_THAT(ZORIzidedGetCaptureError(), testing::HasSubstr("disconnected"));
    // close() is repeated until it succeeds, because a first try may still be turned down.
    ASSERT_TRUE(WaitFor([this] { return frame->close(); }));
    // Hidden files are counted too, so a half-written temporary file would show up next to the one
    // picture.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    // The simulated cameras belong to the library and not to this frame, so one is plugged in
    // again for the tests that follow in the same process.
    zorizided::testseam::PlugSimCamera(4);
}

TEST_F(ShellTest, FrameReportsOfTheCameraReachTheRecordPanel) {
    SetUpFrame("none");
    // The report is posted to the live panel while the text is read from the record panel, so this
    // covers the way between the two. Posting returns before the message is handled, hence the
    // wait.
    frame->LivePreview()->PostMessage(camera::kMsgFrameReport, 0, 25000);
    EXPECT_TRUE(WaitFor(
        [&] { return CapturePage().RecordPanel()->ItemText(res::ids::record::kFrameRate) == "30.000"; }));
}

TEST_F(ShellTest, AboutCommandRunsDialog100ThroughThePromptService) {
    SetUpFrame("none");
    QString caption;
    // The answer has to be queued before the command runs, since the dialog is modal. The lambda
    // runs while the dialog exists, which is the only time its title can be read.
    prompts->QueueModal([&caption](QDialog& dialog) {
        caption = dialog.windowTitle();
        return platform::IDOK;
    });
    frame->Command(app::CMainFrame::kAboutCommand);
    const auto modals = prompts->RecordsOf(PromptKind::Modal);
    ASSERT_EQ(modals.size(), 1u);
    EXPECT_EQ(modals.front().dialogId, 100);
    EXPECT_EQ(caption, InSuiteLanguage("About Halvicap V3.0", "关于 Halvicap V3.0"));
}

TEST_F(ShellTest, AMissingHelpFileIsReported) {
    SetUpFrame("none");
    // The folder is empty, so the help file cannot be there. OpenHelp takes the folder with its
    // closing slash.
    QTemporaryDir emptyFolder;
    EXPECT_FALSE(app::OpenHelp(frame.get(), emptyFolder.path() + u'/'));
    EXPECT_EQ(MessageBoxIds(*prompts), std::vector<int>{res::kStrHelpOpenFailed});
    EXPECT_EQ(prompts->Records().front().text,
              InSuiteLanguage("The help document could not be opened!", "打开帮助文档失败！"));
}

TEST_F(ShellTest, CloseWithTheCameraStoppedClosesAtOnce) {
    // With no preview running there is nothing to wait for, so the first close() goes through
    // without the retry timer.
    SetUpFrame("none");
    EXPECT_TRUE(frame->close());
}

TEST_F(ShellTest, EveryResizePlacesTheWindowsAsTheLayoutSays) {
    SetUpFrame("none");
    // The sizes go down and up again: 240 by 150 is too small for a picture area or the rows above
    // the thumbnails, and 1280 by 800 after it shows that the windows recover from being squeezed
    // to nothing.
    for (QSize size : {QSize(1600, 1000), QSize(1000, 700), QSize(240, 150), QSize(1280, 800)}) {
        frame->resize(size);
        // The top bar's real height is used instead of a fixed 24, so the comparison holds for
        // whatever height the bar has here.
        const auto layout = app::ComputeFrameLayout({size, frame->TopBar()->height(), false, false});
        EXPECT_EQ(frame->LivePreview()->geometry(), layout.livePreview) << size.width();
        EXPECT_EQ(frame->CaptureToolBar()->geometry(), *layout.captureToolBar) << size.width();
        EXPECT_EQ(frame->VerticalStrip()->geometry(), *layout.verticalStrip) << size.width();
        EXPECT_EQ(frame->HorizontalStrip()->geometry(), *layout.horizontalStrip) << size.width();
        EXPECT_EQ(frame->MainSplitter()->geometry(), layout.mainSplitter) << size.width();
        // The splitters put the picture area exactly under the live panel.
        const QRect pictureArea =
            frame->MainSplitter()->PaneRect(0, 1).translated(layout.mainSplitter.topLeft());
        // PaneRect counts from the splitter's corner, so it was moved into the frame's
        // coordinates. Only the corner is compared, because this pane also takes in the tool bar's
        // column and the thumbnail row.
        EXPECT_EQ(pictureArea.topLeft(), layout.livePreview.topLeft()) << size.width();
    }
}

TEST_F(ShellTest, CompareModeHalvesTheLivePanelAndRestoresTwiceTheHalfPlusOne) {
    SetUpFrame("none");
    for (int liveWidth : {1001, 1000}) {
        // The width is set by hand to get an odd and an even one. Both have a half of 500 and both
        // come back as 2 * 500 + 1 = 1001, so 1001 is restored exactly and 1000 ends one pixel
        // wider.
        frame->LivePreview()->setGeometry(211, 24, liveWidth, 700);
        frame->SetCompareMode(true);
        const int half = liveWidth / 2;
        EXPECT_TRUE(frame->IsCompareMode());
        EXPECT_EQ(frame->LivePreview()->geometry(), QRect(211, 24, half, 700));
        EXPECT_EQ(frame->CompareWindow()->geometry(), QRect(211 + half, 24, half, 700));
        EXPECT_TRUE(frame->CompareWindow()->isVisible());

        frame->SetCompareMode(false);
        EXPECT_FALSE(frame->CompareWindow()->isVisible());
        EXPECT_EQ(frame->LivePreview()->width(), 2 * half + 1);
    }
}

TEST_F(ShellTest, FullScreenHidesTheSideWindowsAndLeavingItShowsThemAsTheModeSays) {
    SetUpFrame("none");
    for (bool compare : {false, true}) {
        frame->SetCompareMode(compare);
        // The split window is switched on so that full screen has something to hide in both
        // rounds.
        frame->ShowSplitWindow(true);
        frame->SetFullScreen(true);
        EXPECT_TRUE(frame->IsFullScreen());
        EXPECT_FALSE(frame->CaptureToolBar()->isVisible());
        EXPECT_FALSE(frame->CompareWindow()->isVisible());
        EXPECT_FALSE(frame->SplitWindow()->isVisible());
        EXPECT_FALSE(frame->MainSplitter()->isVisible());
        // The live panel takes the frame's whole area, including the place of the top bar.
        EXPECT_EQ(frame->LivePreview()->geometry(), frame->rect());

        frame->SetFullScreen(false);
        EXPECT_FALSE(frame->IsFullScreen());
        EXPECT_TRUE(frame->MainSplitter()->isVisible());
        EXPECT_TRUE(frame->CaptureToolBar()->isVisible());
        // The mode outlives full screen: the compare window returns only in the round that had it
        // on.
        EXPECT_EQ(frame->CompareWindow()->isVisible(), compare);
        EXPECT_NE(frame->LivePreview()->geometry(), frame->rect());
        // One frame serves both rounds, so the modes are put back before the next.
        frame->SetCompareMode(false);
        frame->ShowSplitWindow(false);
    }
}

// The first three values after the name are the input: the tab and the two modes. The rest is what
// must be seen, with page as the index of the one visible page.
struct TabCase {
    const char* name;
    int tab;
    bool compareMode;
    bool splitShown;
    bool live, toolBar, compare, split;
    int page;
};

// Adds a parameter to the existing fixture, so the cases share its frame and its clean-up.
class TabRules : public ShellTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabRules, ShowTheWindowsOfThePickedPage) {
    const TabCase& c = GetParam();
    SetUpFrame("none");
    // Both modes are set before the tab is picked, so the checks show what the switch makes of
    // them.
    frame->SetCompareMode(c.compareMode);
    frame->ShowSplitWindow(c.splitShown);
    frame->ManageView()->SelectTab(c.tab);
    EXPECT_EQ(frame->LivePreview()->isVisible(), c.live);
    EXPECT_EQ(frame->CaptureToolBar()->isVisible(), c.toolBar);
    EXPECT_EQ(frame->CompareWindow()->isVisible(), c.compare);
    EXPECT_EQ(frame->SplitWindow()->isVisible(), c.split);
    EXPECT_TRUE(frame->ViewSplitter()->isVisible());
    const pages::CManageView& view = *frame->ManageView();
    EXPECT_EQ(view.CapturePage()->isVisible(), c.page == 0);
    EXPECT_EQ(view.ManagePage()->isVisible(), c.page == 1);
    EXPECT_EQ(view.ProcessPage()->isVisible(), c.page == 2);
}

// The capture page shows the compare window in compare mode and hides the split window even when
// it is set. The other two pages do the reverse: compare mode is on in the first Manage case and
// its window stays hidden.
const TabCase kTabCases[] = {
    {"CaptureHidesTheSplitWindow", 0, false, true, true, true, false, false, 0},
    {"CaptureShowsCompareInCompareMode", 0, true, false, true, true, true, false, 0},
    {"ManageShowsTheSplitWindowWhenSet", 1, true, true, false, false, false, true, 1},
    {"ManageWithoutSplitWindow", 1, false, false, false, false, false, false, 1},
    {"ProcessShowsTheSplitWindowWhenSet", 2, false, true, false, false, false, true, 2},
};

INSTANTIATE_TEST_SUITE_P(Tabs, TabRules, ::testing::ValuesIn(kTabCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Opens or closes a section as a click on its toggle does.
void ClickToggle(ui::CSectionDlg* section) {
    // The check state changes before the parent is told, so whoever handles the notice finds the
    // new state, as after a real click.
    section->Toggle()->SetCheck(!section->IsExpanded());
    platform::NotifyParent(section->Toggle());
}

// Walks the sections downwards from top: each must begin one margin below the end of the one
// before. A section 20 high at 22 puts the next at 42 plus the margin. Closed sections count with
// the height they have left.
void ExpectStacked(const pages::CPanelPage& page, int top) {
    for (const ui::CSectionDlg* section : page.Sections()) {
        EXPECT_EQ(section->pos(), QPoint(pages::CPanelPage::kMargin, top)) << section->Title().toStdString();
        top += section->height() + pages::CPanelPage::kMargin;
    }
}

std::vector<bool> OpenStates(const pages::CPanelPage& page) {
    std::vector<bool> states;
    for (const ui::CSectionDlg* section : page.Sections()) {
        states.push_back(section->IsExpanded());
    }
    return states;
}

TEST_F(ShellTest, PagesOpenTheirFirstSectionsAndStackThemBelowTheirFixedWindows) {
    SetUpFrame("none");
    const pages::CManageView& view = *frame->ManageView();
    EXPECT_EQ(OpenStates(*view.CapturePage()),
              (std::vector<bool>{true, false, false, false, false, true, false, false}));
    EXPECT_EQ(OpenStates(*view.ManagePage()), (std::vector<bool>{true, true}));
    EXPECT_EQ(OpenStates(*view.ProcessPage()),
              (std::vector<bool>{true, true, false, false, false, false, false}));
    EXPECT_EQ(view.CapturePage()->RecordPanel()->pos(), QPoint(5, 22));
    EXPECT_EQ(view.CapturePage()->ProgressPanel()->pos(), QPoint(5, 22));
    // The record and progress panels share one place, so the stack starts below one panel height
    // and not two.
    ExpectStacked(*view.CapturePage(), 22 + view.CapturePage()->RecordPanel()->height() + 5);
    ExpectStacked(*view.ManagePage(), 22);
    ExpectStacked(*view.ProcessPage(), 22);
    EXPECT_EQ(view.CapturePage()->Sections()[0]->Title(), InSuiteLanguage("Basic controls", "基本控制"));
}

TEST_F(ShellTest, OpeningASectionClosesTheOthersOnTheCaptureAndProcessPages) {
    SetUpFrame("none");
    const pages::CManageView& view = *frame->ManageView();
    // A braced list needs one element type, so both pages are cast to their common base.
    for (pages::CPanelPage* page : {static_cast<pages::CPanelPage*>(view.CapturePage()),
                                    static_cast<pages::CPanelPage*>(view.ProcessPage())}) {
        // Taken before any click: the stack has to keep this starting point however its sections
        // open and close.
        const int top = page->Sections()[0]->y();
        ClickToggle(page->Sections()[2]);
        const QSize fullSize = page->Sections()[2]->size();
        EXPECT_GT(fullSize.height(), page->Sections()[2]->TitleHeight());
        std::vector<bool> expected(page->Sections().size(), false);
        expected[2] = true;
        EXPECT_EQ(OpenStates(*page), expected);
        EXPECT_EQ(page->Sections()[2]->size(), page->Sections()[2]->FullRect().size());
        ExpectStacked(*page, top);

        // Closing the open section leaves the page with none open; no other section opens in its
        // place.
        ClickToggle(page->Sections()[2]);
        EXPECT_EQ(OpenStates(*page), std::vector<bool>(page->Sections().size(), false));
        ExpectStacked(*page, top);
        // The third click reopens it, and its size must come from what was recorded and not from
        // the closed height.
        ClickToggle(page->Sections()[2]);
        EXPECT_EQ(page->Sections()[2]->size(), fullSize) << "opening again restores the recorded size";
    }
}

TEST_F(ShellTest, TheManagePageRestacksWithoutClosingTheOtherSection) {
    SetUpFrame("none");
    pages::CManagePage& page = *frame->ManageView()->ManagePage();
    const int top = page.Sections()[0]->y();
    ClickToggle(page.Sections()[0]);
    // Here the second section stays open when the first closes, unlike on the other two pages, and
    // only moves up.
    EXPECT_EQ(OpenStates(page), (std::vector<bool>{false, true}));
    ExpectStacked(page, top);
    ClickToggle(page.Sections()[0]);
    EXPECT_EQ(OpenStates(page), (std::vector<bool>{true, true}));
    ExpectStacked(page, top);
}

}  // namespace
