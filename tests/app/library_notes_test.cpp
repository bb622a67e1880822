// The note store: file names, the one-line format, notes of several lines and awkward picture names.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include "picture/NoteStore.h"
#include "platform/ProfileFile.h"

namespace {

// The tests write notes for made-up picture names into a temporary folder, then read them back
// through the store or look at the file itself. No picture is needed, because a note is found by
// folder, picture name and creation time alone. The time is built from local date parts, so the
// digits expected in the file name hold in any time zone.
std::time_t LocalTime(int y, int mo, int d, int h, int mi, int s) {
    return static_cast<std::time_t>(QDateTime(QDate(y, mo, d), QTime(h, mi, s)).toSecsSinceEpoch());
}

// Gives an empty array when the file cannot be opened, so callers first assert that the note was
// written.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class NoteStore : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Folder() const { return dir.path() + QLatin1Char('/'); }
    QTemporaryDir dir;
    // One fixed time for all tests; notes within a test differ by picture name alone.
    const std::time_t time = LocalTime(2012, 11, 2, 15, 30, 12);
};

TEST_F(NoteStore, FileIsNamedByPictureAndLocalCreationTime) {
    // The picture's extension stays in the name, followed by year, month, day, hour, minute and
    // second: 2012-11-02 15:30:12 becomes 20121102153012.
    EXPECT_EQ(picture::NoteFilePath(Folder(), QStringLiteral("img1.jpg"), time),
              Folder() + QStringLiteral("PicRecord/img1.jpg20121102153012.ini"));
}

TEST_F(NoteStore, OneLineNoteIsTheSingleKeyOfTheProfileFile) {
    ASSERT_TRUE(picture::WriteNote(Folder(), QStringLiteral("img1.jpg"), time, QStringLiteral("细胞 A")));
    const QString path = picture::NoteFilePath(Folder(), QStringLiteral("img1.jpg"), time);
    const QString reference = Folder() + QStringLiteral("reference.ini");
    // The picture name is the section and "Note" the key. Comparing bytes with a file from the
    // profile writer also covers the encoding of the non-ASCII text.
    ASSERT_TRUE(platform::WritePrivateProfileString(QStringLiteral("img1.jpg"), QStringLiteral("Note"),
                                                    QStringLiteral("细胞 A"), reference));
    EXPECT_EQ(Contents(path), Contents(reference));
    EXPECT_EQ(picture::ReadNote(Folder(), QStringLiteral("img1.jpg"), time), QStringLiteral("细胞 A"));
}

TEST_F(NoteStore, NotesReadBackWhole) {
    const QString name = QStringLiteral("p.png");
    const QString longLine(600, QLatin1Char('x'));
    // Each note overwrites the one before in the same file, so the order counts: shorter notes
    // follow longer ones and would show leftovers. The second note holds text that looks like
    // percent escapes and must return unchanged.
    for (const QString& note :
         {QStringLiteral("first\nsecond\n\nfourth"), QStringLiteral("100%0A\r\nliteral %25"),
          QStringLiteral("a\n") + longLine, QString(), QStringLiteral("back to one line")}) {
        ASSERT_TRUE(picture::WriteNote(Folder(), name, time, note));
        EXPECT_EQ(picture::ReadNote(Folder(), name, time), note);
    }
    // The last note was a single line again: nothing of the earlier parts is left in the file.
    EXPECT_FALSE(Contents(picture::NoteFilePath(Folder(), name, time)).contains("NoteParts"));
}

TEST_F(NoteStore, MultiLineNoteKeepsItsFirstLineWhereSingleLineReadersLook) {
    ASSERT_TRUE(picture::WriteNote(Folder(), QStringLiteral("m.jpg"), time, QStringLiteral("top\nbottom")));
    EXPECT_EQ(
        platform::GetPrivateProfileString(QStringLiteral("m.jpg"), QStringLiteral("Note"), {},
                                          picture::NoteFilePath(Folder(), QStringLiteral("m.jpg"), time)),
        QStringLiteral("top"));
}

TEST_F(NoteStore, AwkwardNamesKeepTheirOwnNotes) {
    // Brackets, line breaks, semicolons and equals signs have a meaning in profile files, and
    // these names serve as section names there.
    const QString names[] = {QStringLiteral("a]b.jpg"), QStringLiteral("[x].jpg"),
                             QStringLiteral("line\nbreak.jpg"), QStringLiteral("semi;colon=.jpg")};
    for (const QString& name : names) {
        ASSERT_TRUE(picture::WriteNote(Folder(), name, time, QStringLiteral("note of ") + name))
            << name.toStdString();
    }
    // Read in a second loop, after all the writes, so that a name overwriting another's note would
    // show.
    for (const QString& name : names) {
        EXPECT_EQ(picture::ReadNote(Folder(), name, time), QStringLiteral("note of ") + name)
            << name.toStdString();
    }
}

TEST_F(NoteStore, DeleteRemovesTheFileAndIgnoresAMissingOne) {
    ASSERT_TRUE(picture::WriteNote(Folder(), QStringLiteral("d.jpg"), time, QStringLiteral("gone soon")));
    picture::DeleteNoteFile(Folder(), QStringLiteral("d.jpg"), time);
    EXPECT_FALSE(QFile::exists(picture::NoteFilePath(Folder(), QStringLiteral("d.jpg"), time)));
    // Deleting again has to pass quietly, and reading a note without a file gives an empty text.
    picture::DeleteNoteFile(Folder(), QStringLiteral("d.jpg"), time);
    EXPECT_TRUE(picture::ReadNote(Folder(), QStringLiteral("d.jpg"), time).isEmpty());
}

TEST_F(NoteStore, UnwritableFolderFails) {
    // A plain file takes the name of the folder the notes go into, so the folder cannot be
    // created, whatever rights the user running the test has.
    QFile blocker(Folder() + QStringLiteral("PicRecord"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString error;
    EXPECT_FALSE(picture::WriteNote(Folder(), QStringLiteral("x.jpg"), time, QStringLiteral("n"), &error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
