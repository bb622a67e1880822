// The top bar: the camera list only while the preview is stopped, a camera choice ignored while it runs,
// the maximise toggle (not in full screen), the print items only with a picture, the window buttons' layout.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>

#include "app/TopBar.h"
#include "appcore/CameraPanelRules.h"
#include "camera/ZORIzided.h"
#include "frame_fixture.h"
#include "live/LivePreviewDlg.h"
#include "platform/ListControl.h"
#include "res/ControlIds.h"
#include "ui/KitMessages.h"
#include "ui/SkinMenu.h"
#include "zorizided/TestSeam.h"

namespace {

using namespace res::ids::toptitle;

// The lefts are the width less 20, 40 and 60 for close, maximise and minimise, the order of the
// returned rectangles. The shared top is (height - 14) / 2 in whole numbers: 26 gives 6, 25 gives
// 5, and 10 gives -2, so a bar lower than 14 pixels cuts the buttons off instead of moving them
// down.
TEST(TopBarLayout, WindowButtonsStandFromTheRightEdge) {
    struct Case {
        int width;
        int height;
        QRect close;
        QRect maximize;
        QRect minimize;
    };
    const Case cases[] = {
        {800, 26, {780, 6, 20, 20}, {760, 6, 14, 14}, {740, 6, 14, 14}},
        {800, 25, {780, 5, 20, 20}, {760, 5, 14, 14}, {740, 5, 14, 14}},
        {61, 10, {41, -2, 20, 20}, {21, -2, 14, 14}, {1, -2, 14, 14}},
    };
    for (const Case& c : cases) {
        const auto rects = app::CTopBar::WindowButtonRects(c.width, c.height);
        EXPECT_EQ(rects[0], c.close) << c.width << "x" << c.height;
        EXPECT_EQ(rects[1], c.maximize) << c.width << "x" << c.height;
        EXPECT_EQ(rects[2], c.minimize) << c.width << "x" << c.height;
    }
}

// The top bar of the real main frame on the simulated cameras.
class TopBarTest : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        MakeFrame("sim");
        bar = frame->TopBar();
    }
    void TearDown() override {
        FrameTest::TearDown();
        // The added camera outlives the frame's tear-down and is removed afterwards. The camera
        // list is then refreshed so that later tests do not find it; an empty name means that
        // nothing was plugged in.
        if (!plugged.empty()) {
            zorizided::testseam::UnplugSimCamera(plugged);
            QVCReflashCamera();
        }
    }
    bool ListEnabled() const { return bar->Item(kCameraList)->isEnabled(); }
    void StartPreview() { ASSERT_EQ(ZORIzidedInit(0, frame->LivePreview()->ImageControl(), nullptr, 1), 1); }

    app::CTopBar* bar = nullptr;
    std::string plugged;  // a simulated camera this test added
};

TEST_F(TopBarTest, CameraListIsEnabledExactlyWhileThePreviewIsStopped) {
    // The list's state is read only after a Refresh, here and after each start or stop of the
    // preview.
    bar->Refresh();
    EXPECT_TRUE(ListEnabled());
    StartPreview();
    bar->Refresh();
    EXPECT_FALSE(ListEnabled());
    ASSERT_EQ(ZORIzidedUnInit(), 1);
    bar->Refresh();
    EXPECT_TRUE(ListEnabled());
}

TEST_F(TopBarTest, ACameraChoiceWhilePreviewingIsIgnored) {
    // A second camera is needed so that index 1 exists and differs from the current 0. The list is
    // then registered again to take it in.
    plugged = zorizided::testseam::PlugSimCamera(2);
    QVCReflashCamera();
    QVCRegisterCamera(bar->Item(kCameraList));
    platform::ListControl* list = platform::AsListControl(bar->Item(kCameraList));
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->GetCount(), 2);

    StartPreview();
    // Setting the selection is kept apart from the message that reports it, so the test can send
    // that message at the moment it wants.
    list->SetCurSel(1);
    bar->SendMessage(ui::kMsgComboSelChange, kCameraList);
    EXPECT_EQ(bar->CameraSelection(), 0);
    EXPECT_EQ(appcore::ReadInfo().infoCameraIndex, 0);

    ASSERT_EQ(ZORIzidedUnInit(), 1);
    bar->SendMessage(ui::kMsgComboSelChange, kCameraName);
    EXPECT_EQ(bar->CameraSelection(), 0) << "another control's selection is not a camera choice";
    // The list still stands at 1 from before, and this is the same message that was ignored during
    // the preview. Now it reaches both the bar's selection and the stored camera index.
    bar->SendMessage(ui::kMsgComboSelChange, kCameraList);
    EXPECT_EQ(bar->CameraSelection(), 1);
    EXPECT_EQ(appcore::ReadInfo().infoCameraIndex, 1);
}

TEST_F(TopBarTest, DoubleClickTogglesMaximiseButNotInFullScreen) {
    const auto doubleClick = [this] {
        // The event is sent straight to the bar and handled before sendEvent returns, so the state
        // can be checked on the next line.
        QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(300, 10), bar->mapToGlobal(QPointF(300, 10)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &event);
    };
    frame->SetFullScreen(true);
    doubleClick();
    // The frame counts as maximised at this point, so an unchanged true shows that the double
    // click was ignored. The next two clicks switch it off and on again.
    EXPECT_TRUE(bar->IsMaximized());
    frame->SetFullScreen(false);
    doubleClick();
    EXPECT_FALSE(bar->IsMaximized());
    doubleClick();
    EXPECT_TRUE(bar->IsMaximized());
}

TEST_F(TopBarTest, PrintItemsAreOfferedOnlyWithAPictureAndANetworkCameraOnlyWhileStopped) {
    // Collects the commands in menu order, so the comparisons below check the order of the items
    // as well as which are enabled. UpdateMenuStates must run first, as the states are not read
    // from the camera or the picture here.
    const auto enabledCommands = [](ui::CSkinMenu* menu) {
        std::vector<int> commands;
        for (QAction* action : menu->actions()) {
            if (action->isEnabled()) {
                commands.push_back(ui::CSkinMenu::CommandOf(action));
            }
        }
        return commands;
    };
    using app::CTopBar;
    bar->UpdateMenuStates();
    EXPECT_EQ(enabledCommands(bar->FileMenu()),
              (std::vector<int>{CTopBar::kPrintSetupCommand, CTopBar::kExitCommand}));
    librarytest::WritePicture(Folder() + QStringLiteral("p.png"), librarytest::Pattern(8, 8));
    Strip().ShowFolderAndOpenFirst(Folder());
    bar->UpdateMenuStates();
    EXPECT_EQ(enabledCommands(bar->FileMenu()),
              (std::vector<int>{CTopBar::kPrintSetupCommand, CTopBar::kPrintPreviewCommand,
                                CTopBar::kPrintCommand, CTopBar::kExitCommand}));
    // The network camera is in the menu of the button a user sees; offered only while the preview is
    // stopped, as the camera list is.
    EXPECT_TRUE(bar->Item(kHelp)->isVisibleTo(bar));
    const std::vector<int> help{CTopBar::kHelpCommand, CTopBar::kAboutCommand, CTopBar::kNetworkCameraCommand,
                                CTopBar::kLanguageCommand};
    EXPECT_EQ(enabledCommands(bar->HelpMenu()), help);
    StartPreview();
    bar->UpdateMenuStates();
    EXPECT_EQ(enabledCommands(bar->HelpMenu()),
              (std::vector<int>{CTopBar::kHelpCommand, CTopBar::kAboutCommand, CTopBar::kLanguageCommand}));
    ASSERT_EQ(ZORIzidedUnInit(), 1);

    // A chosen item comes back to the bar as a command and goes on to the main window.
    bar->Command(app::CTopBar::kAboutCommand);
    bar->Command(app::CTopBar::kPrintCommand);
    // A number that no menu item uses must open nothing, which is why only two dialogs are
    // expected in the end. The print dialog can open because the picture from above is still
    // shown.
    bar->Command(4711);
    std::vector<int> dialogs;
    for (const platform::PromptRecord& modal : prompts->RecordsOf(platform::PromptKind::Modal)) {
        dialogs.push_back(modal.dialogId);
    }
    EXPECT_EQ(dialogs, (std::vector<int>{res::ids::about::kDialog, picture::CImageProcessor::kPrintCommand}));
}

TEST_F(TopBarTest, WindowButtonsAreLaidOutOnResize) {
    // Resizing alone must move the buttons. At 640 × 26 the close button stands at 640 - 20 = 620
    // with its top at (26 - 14) / 2 = 6, the same sums as in the layout test.
    bar->resize(640, 26);
    EXPECT_EQ(bar->Item(kClose)->geometry(), QRect(620, 6, 20, 20));
    EXPECT_EQ(bar->Item(kMaximize)->geometry(), QRect(600, 6, 14, 14));
    EXPECT_EQ(bar->Item(kMinimize)->geometry(), QRect(580, 6, 14, 14));
}

}  // namespace
