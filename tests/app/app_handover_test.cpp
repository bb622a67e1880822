// A later start while the program runs: its picture (one opened from the file manager) opens in the running
// window, and only an existing regular picture file is taken. And the notes an earlier version kept beside
// the program, carried over to the user's data folder at start.
#include <gtest/gtest.h>

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <future>
#include <thread>

#include "WaitFor.h"
#include "app/HandOver.h"
#include "app/MainFrame.h"
#include "app/QVCaptureApp.h"
#include "camera/ZORIzided.h"
#include "pages/ManageView.h"
#include "picture/ImageProcessor.h"
#include "picture/NoteStore.h"
#include "pictureview/QVCaptureDoc.h"
#include "platform/Environment.h"
#include "platform/ScriptedPrompts.h"
#include "platform/Settings.h"
#include "platform/SingleInstance.h"
#include "res/StringIds.h"

namespace {

using platform::PromptKind;

// These tests cover three matters of program start: handing a picture to a copy already running,
// deciding which path may be opened, and carrying notes and settings from old folders to the
// present ones. The first tests call the parsing and checking functions directly. The others run a
// real CQVCaptureApp with scripted prompts, whose records show which message boxes came up. A
// hand-over needs both ends alive at once, so one end runs in a second thread. The tests of old
// folders lay out the files first and then call InitInstance, which moves them.
QString WritePng(const QString& path) {
    QImage picture(40, 30, QImage::Format_RGB888);
    picture.fill(Qt::darkGreen);
    EXPECT_TRUE(picture.save(path, "PNG"));
    return path;
}

// Options are dropped and a relative path is resolved against the sender's current folder, because
// the receiver may run in another one and AcceptedPicture refuses relative paths.
TEST(HandOverLines, ArePicturesMadeAbsolute) {
    QString error;
    const auto line = app::ParseCommandLine({"--camera=sim", "a.png", "/p/b.tif"}, &error);
    ASSERT_TRUE(line);
    EXPECT_EQ(app::HandOverLines(*line),
              (QStringList{QDir::current().absoluteFilePath("a.png"), "/p/b.tif"}));
    EXPECT_TRUE(app::HandOverLines(*app::ParseCommandLine({"--tab=1"}, &error)).isEmpty());
}

TEST(AcceptedPicture, OnlyAnExistingRegularPictureFile) {
    QTemporaryDir folder;
    const QString good = WritePng(folder.filePath("cells.png"));
    QFile text(folder.filePath("notes.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.close();
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.png"));
    // The reasons also fix the order of the checks: /dev/null is neither a regular file nor a
    // picture, and "not a regular file" is the answer expected. The folder with a .png name shows
    // that a picture's name alone is not enough.
    const struct {
        QString line;
        const char* reason;  // nullptr: accepted
    } cases[] = {
        {"cells.png", "not an absolute path"},
        {folder.filePath("missing.png"), "no such file"},
        {folder.filePath("folder.png"), "not a regular file"},
        {folder.filePath("notes.txt"), "not a picture file"},
        {QStringLiteral("/dev/null"), "not a regular file"},
        {good, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        QStringList refused;
        const QString accepted = app::AcceptedPicture({c.line}, &refused);
        if (c.reason == nullptr) {
            EXPECT_EQ(accepted, good);
            EXPECT_TRUE(refused.isEmpty());
        } else {
            EXPECT_TRUE(accepted.isEmpty());
            EXPECT_EQ(refused, QStringList{c.line + ": " + c.reason});
        }
    }
    QStringList refused;
    EXPECT_EQ(
        app::AcceptedPicture({folder.filePath("notes.txt"), good, folder.filePath("missing.png")}, &refused),
        good)
        << "the first picture that may be opened; what follows it is not looked at";
    // The first line is refused, the second taken. Had the search gone on, the missing third file
    // would have added a second reason.
    EXPECT_EQ(refused.size(), 1);
}

// The prompts are installed before a test starts the program, so boxes shown during the start are
// recorded too. TearDown runs after the test body, when its local CQVCaptureApp objects are
// already destroyed.
class RunningCopy : public ::testing::Test {
protected:
    void SetUp() override { prompts = &platform::InstallScriptedPrompts(); }
    void TearDown() override { ZORIzidedUnInit(); }
    // Only for arguments the parser accepts: the result is dereferenced directly and the error
    // text is dropped.
    static app::CommandLine Line(QStringList arguments) {
        QString error;
        return *app::ParseCommandLine(arguments, &error);
    }
    // A later start in another thread, as another process would be, while this one serves the socket.
    bool LaterStartHandsOver(const QStringList& lines) {
        // The lambda holds its own copy of the lines, so the thread does not depend on the
        // caller's list.
        auto sent = std::async(std::launch::async, [lines] {
            return platform::InstanceChannel(QString::fromLatin1(CQVCaptureApp::kInstanceName)).Send(lines);
        });
        // The zero-second wait only asks whether Send has returned, so the condition does not
        // block and WaitFor can ask again. After a timeout the expectation fails, but get() still
        // waits for Send to end.
        EXPECT_TRUE(testsupport::WaitFor(
            [&] { return sent.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 10000));
        return sent.get();
    }

    platform::ScriptedPrompts* prompts = nullptr;
    QTemporaryDir folder;
};

TEST_F(RunningCopy, APictureHandedOverOpensInTheRunningWindowOnTheProcessPage) {
    CQVCaptureApp running;
    ASSERT_TRUE(running.InitInstance(Line({"--camera=none"})));
    // A start without a camera shows a message box of its own. Clearing the records here makes the
    // later check speak of the hand-over alone.
    prompts->ClearRecords();
    const QString picture = WritePng(folder.filePath("from-file-manager.png"));
    ASSERT_TRUE(LaterStartHandsOver({picture}));
    EXPECT_EQ(running.MainFrame()->Document().Processor().Identity().path, picture);
    EXPECT_TRUE(running.MainFrame()->Document().Processor().HasImage());
    EXPECT_EQ(running.MainFrame()->ManageView()->CurrentTab(), 2);
    EXPECT_TRUE(prompts->RecordsOf(PromptKind::MessageBox).empty());
}

TEST_F(RunningCopy, WhatIsNoPictureIsRefusedWithTheReasonAndNothingOpens) {
    CQVCaptureApp running;
    // Starting on tab 1 makes an unwanted switch to the process page, tab 2, visible.
    ASSERT_TRUE(running.InitInstance(Line({"--camera=none", "--tab=1"})));
    prompts->ClearRecords();
    const QString before = running.MainFrame()->Document().Processor().Identity().path;
    // Sending succeeds even though the path is refused: the sender learns only that the lines
    // arrived, and the reason is shown in the running window.
    ASSERT_TRUE(LaterStartHandsOver({folder.path()}));
    EXPECT_EQ(running.MainFrame()->Document().Processor().Identity().path, before);
    EXPECT_EQ(running.MainFrame()->ManageView()->CurrentTab(), 1);
    const auto boxes = prompts->RecordsOf(PromptKind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains(folder.path() + ": not a regular file"))
        << boxes[0].text.toStdString();
}

TEST_F(RunningCopy, ASecondStartWithAPictureHandsItOverAndEndsQuietly) {
    // The running copy, as another process: it holds the lock and takes the message in its own thread.
    platform::SingleInstance lock(QString::fromLatin1(CQVCaptureApp::kInstanceName));
    // The lock is held until the test ends, so the second start finds it taken and must hand its
    // picture over.
    ASSERT_TRUE(lock.TryLock());
    // The first promise holds the main thread back until the channel listens, so the second start
    // cannot send too early. The other brings the received lines out of the thread.
    std::promise<bool> listening;
    std::promise<QStringList> handed;
    std::thread running([&] {
        platform::InstanceChannel channel(QString::fromLatin1(CQVCaptureApp::kInstanceName));
        QEventLoop loop;
        // A promise can be set only once. Quitting the loop right after the first message ends the
        // thread and lets join() return.
        const bool ok = channel.Listen([&](const QStringList& lines) {
            handed.set_value(lines);
            loop.quit();
        });
        listening.set_value(ok);
        // Without a listening channel nothing would ever call quit(), and the loop would run
        // forever.
        if (ok) {
            loop.exec();
        }
    });
    if (!listening.get_future().get()) {
        // FAIL returns from the test, and destroying a std::thread that is still joinable
        // terminates the process, so it is joined first.
        running.join();
        FAIL() << "the running copy cannot listen";
    }
    const QString picture = WritePng(folder.filePath("second.png"));
    CQVCaptureApp second;
    EXPECT_FALSE(second.InitInstance(Line({"--camera=none", picture})));
    running.join();
    // InitInstance returned false without an error here; this flag and the empty list of boxes
    // tell a hand-over from a start that went wrong.
    EXPECT_TRUE(second.HandedOver());
    EXPECT_EQ(handed.get_future().get(), QStringList{picture});
    EXPECT_EQ(second.MainFrame(), nullptr);
    EXPECT_TRUE(prompts->RecordsOf(PromptKind::MessageBox).empty());
}

class OldLocations : public RunningCopy {
protected:
    // The closing slash is needed, because the paths below are built by plain concatenation.
    QString OldProgramFolder() const { return folder.filePath("program/"); }
    QString OldNote(const QString& name) const { return OldProgramFolder() + "PicRecord/" + name; }
    QString NewNote(const QString& name) const { return platform::UserDataFolder() + "PicRecord/" + name; }
    // A failed ASSERT leaves only this function, not the test that called it. The file is closed
    // when it goes out of scope.
    static void Write(const QString& path, const QByteArray& data) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }
    void TearDown() override {
        // The new notes lie outside the temporary folder, so they are not removed with it and
        // would still be there for the next test.
        QDir(platform::UserDataFolder() + "PicRecord").removeRecursively();
        RunningCopy::TearDown();
    }
};

TEST_F(OldLocations, NotesBesideTheProgramMoveToTheDataFolderOnceAndTheUserIsTold) {
    const QString picture = WritePng(folder.filePath("cells.png"));
    // A note's file name depends on the picture's name and creation time. The time is read from
    // the real file, so that the program arrives at the same name when it opens the picture.
    const std::time_t created = picture::CreationTime(QFileInfo(picture)).toSecsSinceEpoch();
    const QString noteFile =
        QFileInfo(picture::NoteFilePath(OldProgramFolder(), "cells.png", created)).fileName();
    Write(OldNote(noteFile), "[cells.png]\r\nNote=nucleus stained\r\n");
    // This note's picture does not exist. It is moved all the same, which makes the count in the
    // message 2.
    Write(OldNote("other.jpg20250101101010.ini"), "[other.jpg]\r\nNote=x\r\n");
    {
        // The block destroys the first program before the next one starts; otherwise the second
        // start would meet a running copy.
        CQVCaptureApp app(OldProgramFolder());
        ASSERT_TRUE(app.InitInstance(Line({"--camera=none", picture})));
        EXPECT_FALSE(QFileInfo::exists(OldProgramFolder() + "PicRecord"));
        EXPECT_EQ(app.MainFrame()->Document().Processor().Identity().note, QStringLiteral("nucleus stained"))
            << "the open picture shows its carried note";
        EXPECT_TRUE(QFileInfo::exists(NewNote("other.jpg20250101101010.ini")));
        const auto boxes = prompts->RecordsOf(PromptKind::MessageBox);
        ASSERT_FALSE(boxes.empty());
        EXPECT_TRUE(boxes[0].text.contains(": 2.")) << boxes[0].text.toStdString();
    }
    prompts->ClearRecords();
    CQVCaptureApp again(OldProgramFolder());
    ASSERT_TRUE(again.InitInstance(Line({"--camera=none"})));
    // The box about the missing camera comes with any start under --camera=none. That it is the
    // only one shows that no second move was reported.
    EXPECT_TRUE(prompts->RecordsOf(PromptKind::MessageBox).size() == 1u &&
                prompts->RecordsOf(PromptKind::MessageBox)[0].stringId == res::kStrNoCamera)
        << "moved once: nothing more to say";
}

TEST_F(OldLocations, ANoteThatCannotMoveStaysWholeAndTheUserLearnsWhich) {
    Write(OldNote("a.png20250101101010.ini"), "a");
    Write(OldNote("b.png20250101101010.ini"), "b");
    ASSERT_TRUE(QDir().mkpath(NewNote("b.png20250101101010.ini")));  // in the way of b's copy
    CQVCaptureApp app(OldProgramFolder());
    ASSERT_TRUE(app.InitInstance(Line({"--camera=none"})));
    // isFile() matters here and for b below: a folder of the same name would pass a mere test for
    // existence.
    EXPECT_TRUE(QFileInfo(NewNote("a.png20250101101010.ini")).isFile());
    EXPECT_FALSE(QFileInfo::exists(OldNote("a.png20250101101010.ini")));
    EXPECT_TRUE(QFileInfo(OldNote("b.png20250101101010.ini")).isFile());
    const auto boxes = prompts->RecordsOf(PromptKind::MessageBox);
    ASSERT_FALSE(boxes.empty());
    EXPECT_TRUE(boxes[0].text.contains("b.png20250101101010.ini: ")) << boxes[0].text.toStdString();
    // The type also carries the button flags, so the icon bits are masked out before comparing.
    EXPECT_EQ(boxes[0].type & platform::kMessageBoxIconMask, platform::MB_ICONWARNING);
}

TEST_F(OldLocations, TheSettingsFileMovesToTheLowerCaseFolderWhenThereIsNoneThere) {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString old = config + "/Halvicap/Halvicap.ini";
    // A settings file already in the new place would win and stop the move, so one left by an
    // earlier run is removed.
    QFile::remove(config + "/halvicap/halvicap.ini");
    Write(old, "[Recent%20File%20List]\nFile1=/p/kept.tif\n");
    {
        CQVCaptureApp app;
        ASSERT_TRUE(app.InitInstance(Line({"--camera=none"})));
        EXPECT_EQ(app.Settings()->FileName(), config + "/halvicap/halvicap.ini");
        EXPECT_EQ(app.Settings()->RecentFiles().Files(), QStringList{"/p/kept.tif"});
        // The old and new folders differ only in case, so this check needs a file system that
        // tells the two apart.
        EXPECT_FALSE(QFileInfo::exists(config + "/Halvicap"));
    }
    // Now both files exist. The kept list must still come from the new one, and the old one stays
    // untouched, which is why the test deletes it at the end.
    Write(old, "[Recent%20File%20List]\nFile1=/p/older.tif\n");
    CQVCaptureApp again;
    ASSERT_TRUE(again.InitInstance(Line({"--camera=none"})));
    EXPECT_EQ(again.Settings()->RecentFiles().Files(), QStringList{"/p/kept.tif"}) << "the new file wins";
    EXPECT_TRUE(QFileInfo::exists(old));
    QFile::remove(old);
}

}  // namespace
