// The picture information panel: shown details, saving the note and renaming the picture.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "frame_fixture.h"
#include "library_fixtures.h"
#include "picture/ImageProcessor.h"
#include "picture/NoteStore.h"
#include "pictureview/QVCaptureDoc.h"
#include "processing/AdjustDlg.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "thumbstrip/PictureInfoDlg.h"
#include "thumbstrip/PictureRename.h"
#include "thumbstrip/ThumbListCtrl.h"
#include "thumbstrip/ThumbStripDlg.h"
#include "ui/SkinSlider.h"

namespace {

using namespace librarytest;
namespace info = res::ids::pictureinfo;

// The first two tests check the name rules on plain strings; the rest press Save in a real main
// frame and read the effect back. SetUp opens photo.jpg from a temporary folder, and Save() fills
// in both the name and the note, so one press can rename the picture and write its note. The tests
// then compare the files, the note store, the strip's list, the open picture's identity and the
// recorded prompts.
TEST(PictureRename, TypedExtensionsOfUpToThreeLettersAreDropped) {
    // Just the part after the last dot can go, and just when it is short: "a.b.c" loses ".c" and
    // becomes "a.b", while the seven letters in "my.picture" stay. A lone final dot goes too.
    const std::pair<const char*, const char*> cases[] = {
        {"photo.png", "photo"},
        {"my.picture", "my.picture"},
        {"a.b.c", "a.b"},
        {"plain", "plain"},
        {"x.", "x"},
    };
    for (const auto& [typed, base] : cases) {
        EXPECT_EQ(thumbstrip::EditedBaseName(QString::fromUtf8(typed)), QString::fromUtf8(base)) << typed;
    }
    // The new path takes its extension from the old file, and the dot in the folder "/d.x" must
    // not be mistaken for the start of one.
    EXPECT_EQ(thumbstrip::RenamedPath(QStringLiteral("/d.x/p.jpg"), QStringLiteral("my.picture")),
              QStringLiteral("/d.x/my.picture.jpg"));
}

TEST(PictureRename, NamesThatWouldMoveTheFileAreRefused) {
    // A refusal is a text giving the reason, so a non-empty result means the name is turned down.
    for (const char* bad : {"a/b", "..", ".", "", "  ", "../up", "back\\slash", "line\nbreak"}) {
        EXPECT_FALSE(thumbstrip::RenameRefusal(QString::fromUtf8(bad)).isEmpty()) << bad;
    }
    for (const char* good : {"photo 2", "a]b", "细胞", ".hidden"}) {
        EXPECT_TRUE(thumbstrip::RenameRefusal(QString::fromUtf8(good)).isEmpty()) << good;
    }
}

// The information panel of the real main frame's manage page, with a picture open.
class InfoPanel : public frametest::FrameTest {
protected:
    // The order matters: the base SetUp installs the strings and scripted prompts that the frame
    // uses, the page accessors dereference the frame, and the picture has to be on disk before the
    // strip lists the folder.
    void SetUp() override {
        FrameTest::SetUp();
        MakeFrame();
        panel = ManagePage().PictureInfoPanel();
        picture = WritePicture(Folder() + QStringLiteral("photo.jpg"), Pattern(30, 20));
        Strip().ShowFolderAndOpenFirst(Folder());
        ASSERT_EQ(Processor().Identity().path, picture);
        panel->RefreshInfo();
        // Away from neutral, so that a return to neutral shows.
        BrightnessSlider().SetPos(40);
    }
    // The slider sits on the process page although the renames happen on the manage page; it shows
    // whether a rename reached the adjustments.
    ui::CSkinSlider& BrightnessSlider() const {
        return *ProcessPage().AdjustPanel()->ItemAs<ui::CSkinSlider>(res::ids::adjust::kBrightness);
    }
    void Save(const QString& name, const QString& note) {
        panel->SetItemText(info::kName, name);
        panel->SetItemText(info::kNote, note);
        panel->Command(info::kSave);
    }
    // Looks the note up by the open picture's current time, since a note belongs to a name and a
    // time together.
    QString NoteOf(const QString& name) const {
        return picture::ReadNote(Processor().Files().NoteFolder(), name, Processor().Identity().time);
    }

    // Points into the frame's manage page, so it is valid from SetUp until TearDown destroys the
    // frame.
    thumbstrip::CPictureInfoDlg* panel = nullptr;
    QString picture;
};

TEST_F(InfoPanel, ShowsThePicturesDetails) {
    EXPECT_EQ(panel->ItemText(info::kName), QStringLiteral("photo.jpg"));
    EXPECT_EQ(panel->ItemText(info::kBitDepth), QStringLiteral("24"));
    // Width comes first. The bit depth above follows from Pattern(), which makes three channels of
    // 8 bits.
    EXPECT_EQ(panel->ItemText(info::kSize), QStringLiteral("30x20"));
    EXPECT_EQ(panel->ItemText(info::kTime), Processor().Identity().timeText);
    EXPECT_EQ(panel->ItemText(info::kFileSize), Processor().Identity().sizeText);
}

// "photo.png" is cut to "photo", the base name the file already has, so there is nothing to rename
// and no question to ask.
TEST_F(InfoPanel, SameNameWithAnotherExtensionSavesOnlyTheNote) {
    Save(QStringLiteral("photo.png"), QStringLiteral("cells"));
    EXPECT_TRUE(prompts->Records().empty());
    EXPECT_TRUE(QFile::exists(picture));
    EXPECT_EQ(NoteOf(QStringLiteral("photo.jpg")), QStringLiteral("cells"));
}

TEST_F(InfoPanel, ANoteOfSeveralLinesTypedIntoThePanelComesBackWhole) {
    // The last line looks like a section header of the note file and must still come back as text.
    const QString note = QStringLiteral("stained 40x\nsecond line\n[other.jpg]");
    Save(QStringLiteral("photo.jpg"), note);
    EXPECT_EQ(NoteOf(QStringLiteral("photo.jpg")), note);
    // Emptied first, so that the text found afterwards can only come from the store.
    panel->SetItemText(info::kNote, QString());
    panel->RefreshInfo();
    EXPECT_EQ(panel->ItemText(info::kNote), note);
}

TEST_F(InfoPanel, RenameMovesTheFileAndKeepsTheNote) {
    // Leaves a note file under the old name, so that its removal by the rename can be seen below.
    Save(QStringLiteral("photo.jpg"), QStringLiteral("old note"));
    Save(QStringLiteral("my.picture"), QStringLiteral("kept"));
    const QString renamed = Folder() + QStringLiteral("my.picture.jpg");
    // One box for two saves: the first kept the name and asked nothing. No answer was queued for
    // the question, and the rename goes ahead.
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_EQ(MessageBoxes()[0].stringId, res::kStrAskRename);
    EXPECT_TRUE(QFile::exists(renamed));
    EXPECT_FALSE(QFile::exists(picture));
    EXPECT_EQ(Processor().Identity().path, renamed);
    EXPECT_FALSE(QFile::exists(picture::NoteFilePath(
        Processor().Files().NoteFolder(), QStringLiteral("photo.jpg"), Processor().Identity().time)));
    EXPECT_EQ(NoteOf(QStringLiteral("my.picture.jpg")), QStringLiteral("kept"));
    EXPECT_EQ(frametest::ThumbList(Strip()).GetPathAt(0), renamed);
    EXPECT_EQ(BrightnessSlider().GetPos(), 0) << "a rename brings the adjustments back to neutral";
    EXPECT_EQ(panel->ItemText(info::kName), QStringLiteral("my.picture.jpg"));
}

// A note that cannot be written (a folder stands where its file goes) is not dropped in silence: the user
// reads the file and the reason. A rename then keeps the note under the old name.
TEST_F(InfoPanel, ANoteThatCannotBeWrittenIsReportedAndTheOldOneKept) {
    Save(QStringLiteral("photo.jpg"), QStringLiteral("first"));
    // Worked out before the rename, so it relies on the picture keeping its time when its name
    // changes.
    const QString blocked = picture::NoteFilePath(Processor().Files().NoteFolder(),
                                                  QStringLiteral("renamed.jpg"), Processor().Identity().time);
    ASSERT_TRUE(QDir().mkpath(blocked));
    // The first round renames the picture and then fails on the note; in the second the name is
    // already "renamed.jpg", so just the note is tried.
    for (const char* typed : {"renamed", "renamed.jpg"}) {
        prompts->ClearRecords();
        Save(QString::fromUtf8(typed), QStringLiteral("second"));
        ASSERT_FALSE(MessageBoxes().empty()) << typed;
        // The last box is the one to read, because in the first round the rename question comes
        // before it.
        const QString text = MessageBoxes().back().text;
        EXPECT_TRUE(text.contains(QStringLiteral("renamed.jpg")) && text.contains(blocked))
            << text.toStdString();
        EXPECT_EQ(NoteOf(QStringLiteral("photo.jpg")), QStringLiteral("first")) << typed;
    }
    EXPECT_EQ(Processor().Identity().path, Folder() + QStringLiteral("renamed.jpg"))
        << "the picture itself was renamed";
}

TEST_F(InfoPanel, RefusedNamesLeaveTheFileWhereItIs) {
    for (const char* bad : {"../escape", "..", "sub/x"}) {
        prompts->ClearRecords();
        Save(QString::fromUtf8(bad), QStringLiteral("n"));
        ASSERT_EQ(MessageBoxes().size(), 1u) << bad;
        EXPECT_NE(MessageBoxes()[0].stringId, res::kStrAskRename);
        EXPECT_FALSE(MessageBoxes()[0].text.isEmpty());
        EXPECT_TRUE(QFile::exists(picture));
        EXPECT_EQ(panel->ItemText(info::kName), QStringLiteral("photo.jpg"))
            << "the panel shows the stored name";
    }
}

// The question comes before the check for a taken name, hence two boxes in the first part and one
// after the answer No. The slider still at 40 shows that neither attempt counted as a rename.
TEST_F(InfoPanel, TakenNameAndNoAnswerChangeNothing) {
    WritePicture(Folder() + QStringLiteral("taken.jpg"), Pattern(5, 5));
    Save(QStringLiteral("taken"), QStringLiteral("n"));
    ASSERT_EQ(MessageBoxes().size(), 2u);
    EXPECT_EQ(MessageBoxes()[1].stringId, res::kStrRenameTargetExists);
    prompts->ClearRecords();
    prompts->QueueAnswer(platform::IDNO);
    Save(QStringLiteral("other"), QStringLiteral("n"));
    EXPECT_EQ(MessageBoxes().size(), 1u);
    EXPECT_TRUE(QFile::exists(picture));
    EXPECT_FALSE(QFile::exists(Folder() + QStringLiteral("other.jpg")));
    EXPECT_EQ(BrightnessSlider().GetPos(), 40);
}

}  // namespace
