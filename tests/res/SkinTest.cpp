/*
 * Checks the skin pictures both as drawn in memory and as BMP files on disk. ExpectSkinFolder
 * reads a written folder back and compares each file's size with the drawing of the same name. It
 * serves the library function and the separate generator program alike, so both must produce the
 * same set of files.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include "res/Skin.h"

namespace {

void ExpectSkinFolder(const QString& folder) {
    for (const QString& name : res::SkinFileNames()) {
        QImageReader reader(QDir(folder).filePath(name));
        EXPECT_EQ(reader.format(), "bmp") << qPrintable(name);
        const QImage image = reader.read();
        // Ends only this helper; the calling test goes on.
        ASSERT_FALSE(image.isNull()) << qPrintable(name) << ": " << qPrintable(reader.errorString());
        EXPECT_EQ(image.size(), res::DrawSkin(name).size()) << qPrintable(name);
    }
}

TEST(Skin, NamesTheSevenFilesThePanelsRead) {
    const QStringList names = res::SkinFileNames();
    for (const char* name : {"panel_small_bg.bmp", "panel_bg.bmp", "title_bg.bmp", "tool_bg.bmp",
                             "thumb_bg.bmp", "file_not_exist.bmp", "raw.bmp"}) {
        EXPECT_TRUE(names.contains(name)) << name;
        EXPECT_FALSE(res::DrawSkin(name).isNull()) << name;
    }
    // With the seven names found above, this count rules out any further file.
    EXPECT_EQ(names.size(), 7);
    EXPECT_TRUE(res::DrawSkin("nothing.bmp").isNull());
}

TEST(Skin, ThumbnailSubstitutesFillTheThumbnailBoxWithAPicture) {
    for (const char* name : {"file_not_exist.bmp", "raw.bmp"}) {
        const QImage image = res::DrawSkin(name);
        EXPECT_EQ(image.size(), QSize(100, 80)) << name;
        // An icon and a label, not a plain fill.
        EXPECT_NE(image.pixel(50, 30), image.pixel(2, 2)) << name;
    }
}

TEST(Skin, WritesEveryFileAsBmpIntoANewFolder) {
    QTemporaryDir dir;
    // Neither folder exists yet, so both levels have to be made.
    const QString folder = dir.filePath("bin/skin");
    QString error;
    ASSERT_TRUE(res::WriteSkinFiles(folder, &error)) << qPrintable(error);
    ExpectSkinFolder(folder);
}

TEST(Skin, AFolderThatCannotBeMadeFailsWithAReasonAndKeepsTheFileInItsWay) {
    QTemporaryDir dir;
    const QString blocker = dir.filePath("skin");
    QFile file(blocker);
    // Puts a plain file where the folder should go; its content is checked at the end.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep me");
    file.close();
    QString error;
    EXPECT_FALSE(res::WriteSkinFiles(blocker, &error));
    EXPECT_TRUE(error.contains(blocker)) << qPrintable(error);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "keep me");
}

TEST(SkinGenerator, WritesTheFolderItIsGivenAndRejectsAMissingArgument) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("skin");
    QProcess tool;
    tool.start(HALVICAP_SKINGEN, {folder});
    // -1 waits without a time limit.
    ASSERT_TRUE(tool.waitForFinished(-1));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().constData();
    ExpectSkinFolder(folder);

    // The finished QProcess is started again, this time without a folder: the exit code must be 2
    // and the error output must explain the usage.
    tool.start(HALVICAP_SKINGEN, {});
    ASSERT_TRUE(tool.waitForFinished(-1));
    EXPECT_EQ(tool.exitCode(), 2);
    EXPECT_TRUE(tool.readAllStandardError().contains("usage"));
}

}  // namespace
