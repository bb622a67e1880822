// Moving an old data folder into its new place: every file arrives checked before the original goes, and a
// failure half way leaves each file in one of the two folders, whole.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/FolderMove.h"

namespace {

using platform::FolderMoveResult;
using platform::MoveFolderContents;

// Both folders sit under one temporary root and neither exists at the start, so a test that writes
// nothing to new/ begins with no target folder.
class FolderMoveTest : public testing::Test {
protected:
    // Called without an argument, this gives the folder itself, with a trailing slash.
    QString From(const QString& relative = {}) const { return root.filePath("old/" + relative); }
    QString To(const QString& relative = {}) const { return root.filePath("new/" + relative); }

    // QFile does not create parent folders, so the path is made first. A failed ASSERT here leaves
    // this helper, not the calling test, which runs on.
    static void Write(const QString& path, const QByteArray& data) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(data), data.size());
    }
    // The marker text keeps a file that cannot be opened apart from an empty one, which reads as
    // "".
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir root;
};

TEST_F(FolderMoveTest, EveryFileArrivesWithItsContentAndTheOldFolderGoes) {
    Write(From("a.jpg20260101120000.ini"), "[a.jpg]\nNote=cells\n");
    // A file one level down makes the move go into subfolders and create sub in the new place.
    Write(From("sub/b.ini"), QByteArray(100000, 'b'));
    Write(From(".hidden.ini"), "");
    const FolderMoveResult result = MoveFolderContents(From(), To());
    EXPECT_EQ(result.moved, 3);
    EXPECT_TRUE(result.kept.isEmpty()) << result.kept.join('\n').toStdString();
    EXPECT_TRUE(result.oldFolderGone);
    EXPECT_FALSE(QFileInfo::exists(From()));
    EXPECT_EQ(Read(To("a.jpg20260101120000.ini")), "[a.jpg]\nNote=cells\n");
    EXPECT_EQ(Read(To("sub/b.ini")), QByteArray(100000, 'b'));
    EXPECT_TRUE(QFileInfo::exists(To(".hidden.ini")));
    // The count is of top-level entries: a.jpg20260101120000.ini, the folder sub and .hidden.ini
    // make 3. QDir leaves hidden files out unless asked, so without the Hidden flag a leftover dot
    // file would go unnoticed.
    EXPECT_EQ(QDir(To()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 3)
        << "no temporary copy is left";
}

TEST_F(FolderMoveTest, ASameFileAlreadyThereCountsAndADifferentOneKeepsBoth) {
    Write(From("same.ini"), "one");
    Write(To("same.ini"), "one");
    Write(From("clash.ini"), "old note");
    Write(To("clash.ini"), "new note");
    const FolderMoveResult result = MoveFolderContents(From(), To());
    // same.ini counts as moved although its target existed, because the contents match and the old
    // copy is removed. clash.ini differs, so it is kept, and that one file is enough to keep the
    // old folder.
    EXPECT_EQ(result.moved, 1);
    ASSERT_EQ(result.kept.size(), 1);
    // An entry in kept starts with the file's name and a colon.
    EXPECT_TRUE(result.kept[0].startsWith("clash.ini: ")) << result.kept[0].toStdString();
    EXPECT_FALSE(result.oldFolderGone);
    EXPECT_FALSE(QFileInfo::exists(From("same.ini")));
    EXPECT_EQ(Read(From("clash.ini")), "old note");
    EXPECT_EQ(Read(To("clash.ini")), "new note");
}

// A folder where a note's copy should go makes that copy fail (root can write anywhere else): the note
// stays whole in the old folder, the others move, and a later run finishes once the way is clear.
TEST_F(FolderMoveTest, AFailureHalfWayLosesNothingAndALaterRunGoesOn) {
    Write(From("a.ini"), "a");
    Write(From("b.ini"), "b");
    Write(From("c.ini"), "c");
    ASSERT_TRUE(QDir().mkpath(To("b.ini")));
    const FolderMoveResult first = MoveFolderContents(From(), To());
    EXPECT_EQ(first.moved, 2);
    ASSERT_EQ(first.kept.size(), 1);
    EXPECT_TRUE(first.kept[0].startsWith("b.ini: ")) << first.kept[0].toStdString();
    EXPECT_EQ(Read(From("b.ini")), "b");
    EXPECT_EQ(Read(To("a.ini")), "a");
    EXPECT_EQ(Read(To("c.ini")), "c");

    // rmdir removes a folder only when it is empty, so this also shows that the failed copy left
    // nothing inside it.
    ASSERT_TRUE(QDir().rmdir(To("b.ini")));
    const FolderMoveResult second = MoveFolderContents(From(), To());
    // The count belongs to this run: a.ini and c.ini went in the first, which leaves 1.
    EXPECT_EQ(second.moved, 1);
    EXPECT_TRUE(second.kept.isEmpty());
    EXPECT_TRUE(second.oldFolderGone);
    EXPECT_EQ(Read(To("b.ini")), "b");
}

TEST_F(FolderMoveTest, AMissingOrEmptyOldFolderMovesNothing) {
    EXPECT_EQ(MoveFolderContents(From(), To()).moved, 0);
    // Folders without files are removed with the old folder but are not recreated in the new one.
    ASSERT_TRUE(QDir().mkpath(From("empty/inside")));
    const FolderMoveResult result = MoveFolderContents(From(), To());
    EXPECT_EQ(result.moved, 0);
    EXPECT_TRUE(result.oldFolderGone);
    EXPECT_FALSE(QFileInfo::exists(To())) << "nothing to carry, nothing made";
}

}  // namespace
