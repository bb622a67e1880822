// The path panel: the folder dialog lists the chosen folder in the strip and opens its first picture.
#include <gtest/gtest.h>

#include "TestLanguage.h"
#include "frame_fixture.h"
#include "library_fixtures.h"
#include "picture/ImageProcessor.h"
#include "pictureview/QVCaptureDoc.h"
#include "res/ControlIds.h"
#include "saving/PathDlg.h"
#include "thumbstrip/ThumbListCtrl.h"
#include "thumbstrip/ThumbStripDlg.h"

namespace {

using namespace librarytest;

// Runs the path panel inside a real main frame, with the folder dialog answered by the scripted
// prompts. A chosen folder passes from the prompt to the panel, then to the strip's list, and its
// first picture becomes the open one. SetUp builds the frame before it fetches the panel, which
// lives in the frame's manage page.
class PathPanel : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        MakeFrame();
        panel = ManagePage().PathPanel();
    }
    saving::CPathDlg* panel = nullptr;
};

TEST_F(PathPanel, BrowseListsTheChosenFolderAndOpensItsFirstPicture) {
    const QString picture = WritePicture(Folder() + QStringLiteral("only.png"), Pattern(6, 6));
    panel->ShowFolder(QStringLiteral("/start/here/"));
    // Queued without a final slash, while the panel and the list are expected to hold the folder
    // with one.
    prompts->QueuePath(platform::PromptKind::Folder, folder.path());
    panel->Command(res::ids::path::kBrowse);
    const auto asked = prompts->RecordsOf(platform::PromptKind::Folder);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, InSuiteLanguage("Choose a folder", "选择文件夹"));
    // The dialog starts at the folder the panel was showing.
    EXPECT_EQ(asked[0].initialPath, QStringLiteral("/start/here/"));
    EXPECT_EQ(panel->FolderPath(), Folder());
    EXPECT_EQ(frametest::ThumbList(Strip()).Folder(), Folder());
    EXPECT_EQ(Processor().Identity().path, picture);
}

TEST_F(PathPanel, CancelChangesNothing) {
    panel->ShowFolder(QStringLiteral("/kept/"));
    // No path is queued, so the scripted dialog returns as if cancelled.
    panel->Browse();
    EXPECT_EQ(panel->FolderPath(), QStringLiteral("/kept/"));
}

TEST(PathDlg, FoldersEndInASlashOnce) {
    // The root is already a slash and must not become "//".
    EXPECT_EQ(saving::CPathDlg::WithTrailingSlash(QStringLiteral("/")), QStringLiteral("/"));
    EXPECT_EQ(saving::CPathDlg::WithTrailingSlash(QStringLiteral("/data")), QStringLiteral("/data/"));
    EXPECT_EQ(saving::CPathDlg::WithTrailingSlash(QStringLiteral("/data/")), QStringLiteral("/data/"));
}

}  // namespace
