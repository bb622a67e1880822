// The path panel: the folder dialog lists the chosen folder in the strip and opens its first picture.
#include <gtest/gtest.h>

#include "capture/PathDlg.h"
#include "library/ImageListView.h"
#include "library/ThumbListCtrl.h"
#include "library/ThumbStripDlg.h"
#include "library_fixtures.h"
#include "live/QVCaptureDoc.h"
#include "processing/ImageProcessor.h"
#include "res/ControlIds.h"

namespace {

using namespace librarytest;

class PathPanel : public AppEnvironment {
protected:
    void SetUp() override {
        AppEnvironment::SetUp();
        listView = std::make_unique<library::CImageListView>(document);
        panel = std::make_unique<capture::CPathDlg>();
        panel->SetStrip(listView->Strip());
    }
    processing::CImageProcessor processor;
    live::CQVCaptureDoc document{processor};
    std::unique_ptr<library::CImageListView> listView;
    std::unique_ptr<capture::CPathDlg> panel;
};

TEST_F(PathPanel, BrowseListsTheChosenFolderAndOpensItsFirstPicture) {
    const QString picture = WritePicture(Folder() + QStringLiteral("only.png"), Pattern(6, 6));
    panel->ShowFolder(QStringLiteral("/start/here/"));
    prompts->QueuePath(platform::PromptKind::Folder, folder.path());
    panel->Command(res::ids::path::kBrowse);
    const auto asked = prompts->RecordsOf(platform::PromptKind::Folder);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, QStringLiteral("Select a directory"));
    EXPECT_EQ(asked[0].initialPath, QStringLiteral("/start/here/"));
    EXPECT_EQ(panel->FolderPath(), Folder());
    EXPECT_EQ(listView->Strip()->thumbList->Folder(), Folder());
    EXPECT_EQ(processor.filePath, picture);
}

TEST_F(PathPanel, CancelChangesNothing) {
    panel->ShowFolder(QStringLiteral("/kept/"));
    panel->Browse();
    EXPECT_EQ(panel->FolderPath(), QStringLiteral("/kept/"));
}

TEST(PathDlg, FoldersEndInASlashOnce) {
    EXPECT_EQ(capture::CPathDlg::WithTrailingSlash(QStringLiteral("/")), QStringLiteral("/"));
    EXPECT_EQ(capture::CPathDlg::WithTrailingSlash(QStringLiteral("/data")), QStringLiteral("/data/"));
    EXPECT_EQ(capture::CPathDlg::WithTrailingSlash(QStringLiteral("/data/")), QStringLiteral("/data/"));
}

}  // namespace
