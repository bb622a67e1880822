/*
 * Checks reading, writing and deleting in INI-style files on a real disk. Every test gets its own
 * temporary folder, and the fixture's Read and Write pass one shared path on to the profile
 * functions, so what one call stores the next can look up. Contents gives the raw bytes where the
 * layout matters as well as the value. Failing writes must fill the error text, and where a file
 * already existed it must stay as it was.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/ProfileFile.h"

using namespace platform;

namespace {

class ProfileFileTest : public testing::Test {
protected:
    // No test stores the word "absent", so getting it back means nothing was found, while an empty
    // result means a key stored with an empty value.
    QString Read(const QString& section, const QString& key, const QString& def = "absent") const {
        return GetPrivateProfileString(section, key, def, path);
    }
    // A null value deletes the key, and a null key as well deletes the whole section. The error
    // text stays from call to call until something clears it.
    bool Write(const QString& section, const std::optional<QString>& key,
               const std::optional<QString>& value) {
        return WritePrivateProfileString(section, key, value, path, &error);
    }
    // A missing file and an empty one both give empty bytes here.
    QByteArray Contents() const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    // Must stay below dir, because members are initialised in declaration order and this one uses
    // it. The two folders in the path do not exist yet, so the first write has to make them.
    QString path = dir.filePath("PicRecord/deep/img1.jpg20121102153012.ini");
    QString error;
};

TEST_F(ProfileFileTest, MissingFileSectionOrKeyReadsTheDefault) {
    EXPECT_EQ(Read("img1.jpg", "Note"), "absent");
    ASSERT_TRUE(Write("img1.jpg", QString("Note"), QString("cells")));
    EXPECT_EQ(Read("other.jpg", "Note"), "absent");
    EXPECT_EQ(Read("img1.jpg", "Other"), "absent");
    EXPECT_EQ(Read("img1.jpg", "Note"), "cells");
}

TEST_F(ProfileFileTest, WritingCreatesFoldersAndKeepsEverythingElse) {
    ASSERT_TRUE(Write("img1.jpg", QString("Note"), QString("first"))) << error.toStdString();
    ASSERT_TRUE(Write("img1.jpg", QString("Extra"), QString("kept")));
    ASSERT_TRUE(Write("img2.png", QString("Note"), QString("second")));
    // Both names differ in case from the stored ones. The line must be replaced, not added, and it
    // keeps its first spelling, "Note".
    ASSERT_TRUE(Write("IMG1.JPG", QString("note"), QString("replaced")));
    EXPECT_EQ(Read("img1.jpg", "Note"), "replaced") << "sections and keys are found without regard to case";
    EXPECT_EQ(Read("Img1.Jpg", "EXTRA"), "kept");
    EXPECT_EQ(Read("img2.png", "Note"), "second");
    EXPECT_EQ(Contents(), "[img1.jpg]\nNote=replaced\nExtra=kept\n\n[img2.png]\nNote=second\n");
}

TEST_F(ProfileFileTest, ReadsTheFirstLineAndAtMost259Characters) {
    struct Case {
        QString written;
        QString read;
    };
    // One 字 is one QChar, so 300 of them are 41 over the limit.
    const QString longText = QString(300, u'字');
    // All cases go to the same key, so each also overwrites the one before. The empty text must
    // come back as "" and not as the default.
    const Case cases[] = {
        {"line 1\nline 2", "line 1"},
        {"line 1\r\nline 2", "line 1"},
        {longText, longText.left(259)},
        {"C:\\pictures\\new\\n", "C:\\pictures\\new\\n"},  // backslashes survive
        {"a=b [c] ; d", "a=b [c] ; d"},
        {"", ""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Write("s", QString("Note"), c.written));
        EXPECT_EQ(Read("s", "Note"), c.read) << c.written.toStdString();
    }
    // 259 characters never end in half a character.
    const QString emoji = QString::fromUcs4(U"\U0001F52C");
    // The emoji takes two QChars: 258 + 2 = 260, one too many. A cut at 259 would split the pair,
    // so the whole emoji goes and 258 remain.
    ASSERT_TRUE(Write("s", QString("Note"), QString(258, u'x') + emoji));
    EXPECT_EQ(Read("s", "Note"), QString(258, u'x'));
}

TEST_F(ProfileFileTest, AMultiLineValueCannotBreakTheFile) {
    // Written raw, the second line would become a section header and the third its key, and the
    // later read of img2.png could find "forged".
    ASSERT_TRUE(Write("img1.jpg", QString("Note"), QString("line 1\n[img2.png]\nNote=forged")));
    ASSERT_TRUE(Write("img2.png", QString("Note"), QString("real")));
    EXPECT_EQ(Read("img2.png", "Note"), "real");
    EXPECT_EQ(Read("img1.jpg", "Note"), "line 1");
    // Two lines for each section and a blank one between them make five.
    EXPECT_EQ(Contents().count('\n'), 5) << Contents().toStdString();
}

TEST_F(ProfileFileTest, DeletesKeysAndSections) {
    ASSERT_TRUE(Write("a", QString("Note"), QString("1")));
    ASSERT_TRUE(Write("a", QString("Keep"), QString("2")));
    ASSERT_TRUE(Write("b", QString("Note"), QString("3")));
    ASSERT_TRUE(Write("A", QString("NOTE"), std::nullopt));
    EXPECT_EQ(Read("a", "Note"), "absent");
    EXPECT_EQ(Read("a", "Keep"), "2");
    // Without a key the section goes with all it still holds, here "Keep", and leaves no blank
    // line before "[b]".
    ASSERT_TRUE(Write("a", std::nullopt, std::nullopt));
    EXPECT_EQ(Read("a", "Keep"), "absent");
    EXPECT_EQ(Read("b", "Note"), "3");
    EXPECT_EQ(Contents(), "[b]\nNote=3\n");
    EXPECT_TRUE(Write("gone", std::nullopt, std::nullopt)) << "nothing to delete is no failure";

    const QString untouched = dir.filePath("never.ini");
    EXPECT_TRUE(WritePrivateProfileString("a", QString("k"), std::nullopt, untouched));
    EXPECT_FALSE(QFile::exists(untouched)) << "deleting from a missing file creates none";
}

TEST_F(ProfileFileTest, NamesThatWouldCorruptTheFile) {
    // A ']' or '=' in a section is stored as is (picture names may hold them); a key with '=' or any
    // name with a line break is refused.
    ASSERT_TRUE(Write("scan[2]=b.jpg", QString("Note"), QString("bracket")));
    ASSERT_TRUE(Write("plain.jpg", QString("Note"), QString("plain")));
    EXPECT_EQ(Read("scan[2]=b.jpg", "Note"), "bracket");
    EXPECT_EQ(Read("plain.jpg", "Note"), "plain");

    const QByteArray before = Contents();
    struct Bad {
        QString section;
        QString key;
    };
    for (const Bad& bad : {Bad{"two\nlines", "Note"}, Bad{"", "Note"}, Bad{"s", "a=b"}, Bad{"s", "k\nx"},
                           Bad{"s", "[s]"}, Bad{"s", ";comment"}, Bad{"s", " "}}) {
        // Text left by the previous case would otherwise satisfy the check below.
        error.clear();
        EXPECT_FALSE(Write(bad.section, bad.key, QString("v")));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(Read(bad.section, bad.key), "absent");
    }
    // Refused writes must not change a single byte.
    EXPECT_EQ(Contents(), before);
}

TEST_F(ProfileFileTest, ReadsWindowsStyleFiles) {
    // QFile does not create folders, and this test writes the file without the help of Write.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Holds a UTF-8 byte order mark, a comment, CRLF line ends, blanks around names and value, and
    // a key that occurs twice in different case.
    file.write(
        "\xEF\xBB\xBF; comment\r\n[ Pic.JPG ]\r\n  Note = 细胞  \r\nnote=second\r\n[next]\r\nNote=x\r\n");
    file.close();
    EXPECT_EQ(Read("pic.jpg", "NOTE"), "细胞") << "the first of equal keys, trimmed";
    // The new key goes into the first section, and the one after it must survive.
    ASSERT_TRUE(Write("pic.jpg", QString("Other"), QString("y")));
    EXPECT_EQ(Read("next", "Note"), "x");
    EXPECT_EQ(Read("pic.jpg", "Other"), "y");
}

TEST_F(ProfileFileTest, AFolderThatCannotBeMadeIsAnError) {
    // A plain file stands where a folder is needed, so making the folder fails.
    const QString blocker = dir.filePath("blocker");
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(
        WritePrivateProfileString("a", QString("Note"), QString("x"), blocker + "/note.ini", &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(ProfileFileTest, AFailedWriteKeepsTheOldFile) {
    ASSERT_TRUE(Write("a", QString("Note"), QString("safe")));
    const QString folder = QFileInfo(path).absolutePath();
    // Without write permission on the folder, no file can be created or renamed in it.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    const bool written = Write("a", QString("Note"), QString("lost?"));
    // Restored before any check can end the test, or the temporary folder could not be removed.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (written) {
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    }
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(Read("a", "Note"), "safe");
}

}  // namespace
