/*
 * Checks how program and user folders are found, how files go to the trash, how settings and
 * recent files are kept, and how a second running copy is refused. The tests use real files beside
 * the executable, in the home folder and in the XDG folders. To prove that something was stored, a
 * first object is destroyed and a second one reads it back. TrashTest changes XDG_DATA_HOME for
 * the whole process, so it restores the value that the UserDataFolder test also reads.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/Environment.h"
#include "platform/Settings.h"
#include "platform/SingleInstance.h"

using namespace platform;

namespace {

// True only when all bytes were taken. The file is closed on return, so the data is there for
// whoever opens it next.
bool WriteFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// The slash lets callers append a file name directly, as the next test does.
TEST(ProgramFolderTest, IsTheExecutablesFolderWithATrailingSlash) {
    const QString folder = ProgramFolder();
    EXPECT_TRUE(folder.endsWith(u'/'));
    EXPECT_EQ(folder, QFileInfo(QCoreApplication::applicationFilePath()).absolutePath() + u'/');
}

// In the build folder the skin and the help file lie beside the program; installed, they are in the
// share folders beside its bin folder.
TEST(ProgramFilesFolderTest, BesideTheProgramWhenThereElseTheInstalledFolder) {
    const QString program = ProgramFolder();
    // The probe file lies beside the test program itself, so that folder must be writable.
    const QString placed = program + QStringLiteral("placed-by-the-test");
    ASSERT_TRUE(WriteFile(placed, "x"));
    EXPECT_EQ(ProgramFilesFolder("placed-by-the-test", ProgramFiles::Data), program);
    EXPECT_EQ(ProgramFilesFolder("placed-by-the-test", ProgramFiles::Documentation), program);
    QFile::remove(placed);

    // The installed folders are found from the parent of the program's folder: a program in
    // /usr/bin would give /usr/share/halvicap/. cleanPath resolves the ".." and drops a final
    // slash, so one is added back.
    const QDir prefix(program + QStringLiteral(".."));
    EXPECT_EQ(ProgramFilesFolder("missing", ProgramFiles::Data),
              QDir::cleanPath(prefix.absoluteFilePath("share/halvicap")) + u'/');
    EXPECT_EQ(ProgramFilesFolder("missing", ProgramFiles::Documentation),
              QDir::cleanPath(prefix.absoluteFilePath("share/doc/halvicap")) + u'/');
}

TEST(UserDataFolderTest, IsHalvicapInTheXdgDataFolder) {
    EXPECT_EQ(UserDataFolder(), QString::fromUtf8(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/halvicap/"));
}

TEST(ShellOpenTest, AMissingFileIsAFailure) {
    EXPECT_FALSE(ShellOpen(QDir::temp().filePath("no-such-help.pdf")));
}

class TrashTest : public testing::Test {
protected:
    void SetUp() override {
        // A data folder that does not exist yet: trashing must create it rather than trash elsewhere.
        saved = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", dataHome.toUtf8());
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", saved); }

    QTemporaryDir root;
    // This is only a path; neither "fresh" nor "data" is created. root must be declared first,
    // since the path is built from it.
    QString dataHome = root.filePath("fresh/data");
    QByteArray saved;
};

TEST_F(TrashTest, TheFileLandsInTheHomeTrash) {
    QTemporaryDir pictures(QDir::home().filePath("pictures-XXXXXX"));
    const QString picture = pictures.filePath("cell 1.jpg");
    ASSERT_TRUE(WriteFile(picture, "jpeg"));
    // Confirms the starting point: the trash folders found below were made by MoveToTrash.
    ASSERT_FALSE(QFileInfo::exists(dataHome));

    QString error;
    ASSERT_TRUE(MoveToTrash(picture, &error)) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(picture));
    EXPECT_TRUE(QFileInfo::exists(dataHome + "/Trash/files/cell 1.jpg"));
    // A trashed file has a partner in the info folder that records where it came from, so both
    // must exist for it to be restored.
    EXPECT_TRUE(QFileInfo::exists(dataHome + "/Trash/info/cell 1.jpg.trashinfo"));
    // The file must not have ended up in the working folder either.
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath("cell 1.jpg")));
}

TEST_F(TrashTest, AMissingFileIsReported) {
    QString error;
    EXPECT_FALSE(MoveToTrash(root.filePath("missing.jpg"), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(RecentFileListTest, NewestFirstWithoutRepeatsAndPersisted) {
    QTemporaryDir dir;
    const QString file = dir.filePath("settings.ini");
    {
        QSettings settings(file, QSettings::IniFormat);
        RecentFileList recent(settings);
        // The list holds four. After the first four paths it is A, c, b, a. Adding b again moves
        // it to the front without a second entry, d then pushes out a, and the empty path is
        // ignored.
        for (const char* path :
             {"/p/a.jpg", "/p/b.jpg", "/p/c.jpg", "/p/A.jpg", "/p/b.jpg", "/p/d.jpg", ""}) {
            recent.Add(path);
        }
        const QStringList expected = {"/p/d.jpg", "/p/b.jpg", "/p/A.jpg", "/p/c.jpg"};
        EXPECT_EQ(recent.Files(), expected) << "moved to the front, exact case kept, oldest dropped";
        recent.Remove("/p/A.jpg");
    }
    // The first QSettings has been destroyed by now, which writes its values to the file this one
    // reads.
    QSettings settings(file, QSettings::IniFormat);
    RecentFileList reread(settings);
    const QStringList expected = {"/p/d.jpg", "/p/b.jpg", "/p/c.jpg"};
    EXPECT_EQ(reread.Files(), expected);
    EXPECT_EQ(settings.value("Recent File List/File1").toString(), "/p/d.jpg");
    // Four files were stored before one was removed, so the leftover fourth key has to be deleted,
    // not just skipped.
    EXPECT_FALSE(settings.contains("Recent File List/File4"));
}

TEST(SettingsTest, ValuesAndRecentFilesLiveUnderTheOrganisation) {
    {
        Settings settings("Halvicap Imaging", "Halvicap");
        settings.SetValue("Window/zoom", 2);
        settings.RecentFiles().Add("/p/a.tif");
        EXPECT_TRUE(settings.IsHealthy());
        EXPECT_TRUE(settings.FileName().startsWith(
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Halvicap Imaging/"));
    }
    // A second object with the same two names must find the same file.
    Settings again("Halvicap Imaging", "Halvicap");
    EXPECT_EQ(again.Value("Window/zoom").toInt(), 2);
    EXPECT_EQ(again.Value("Window/missing", 7).toInt(), 7);
    EXPECT_EQ(again.RecentFiles().Files(), QStringList{"/p/a.tif"});
    // Size is the capacity of the list, not the number of entries, which is one here.
    EXPECT_EQ(again.RecentFiles().Size(), 4);
}

TEST(SingleInstanceTest, ASecondCopyIsRefusedUntilTheFirstEnds) {
    // Held by pointer so that the lock can be released in the middle of the test.
    auto first = std::make_unique<SingleInstance>("Halvicap");
    ASSERT_TRUE(first->TryLock()) << first->ErrorText().toStdString();
    EXPECT_TRUE(first->TryLock()) << "asking again keeps the lock";
    EXPECT_TRUE(
        first->LockPath().startsWith(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)));

    // The refusal holds between two objects in one process as well, not only between processes.
    SingleInstance second("Halvicap");
    EXPECT_FALSE(second.TryLock());
    EXPECT_FALSE(second.ErrorText().isEmpty());
    // The slash in the name must not lead into a subfolder: the lock files of both names share one
    // folder.
    SingleInstance other("Other/Program");
    EXPECT_TRUE(other.TryLock()) << "another name is another lock";
    EXPECT_EQ(QFileInfo(other.LockPath()).dir(), QFileInfo(first->LockPath()).dir());

    // Destroying the holder releases the lock, with no separate unlock call.
    first.reset();
    SingleInstance third("Halvicap");
    EXPECT_TRUE(third.TryLock());
}

TEST(SingleInstanceTest, ALockLeftByADeadProcessIsTakenOver) {
    QByteArray contents;
    QString path;
    {
        SingleInstance holder("Stale");
        ASSERT_TRUE(holder.TryLock());
        path = holder.LockPath();
        // The file is read while the lock is held, because it is needed as a live holder writes
        // it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        contents = file.readAll();
    }
    // The same lock, as a crashed copy with a process id that cannot be running would leave it.
    const qsizetype endOfPid = contents.indexOf('\n');
    // The process id is the first line of the file; an empty first line would leave nothing to
    // replace.
    ASSERT_GT(endOfPid, 0);
    // Only the id changes. The line break and the rest stay as the real lock wrote them, so the
    // dead process is the one difference.
    contents.replace(0, endOfPid, "2147483000");
    ASSERT_TRUE(WriteFile(path, contents));

    SingleInstance next("Stale");
    // The file's existence alone must not refuse the lock; the process it names has to be running.
    EXPECT_TRUE(next.TryLock()) << next.ErrorText().toStdString();
}

}  // namespace
