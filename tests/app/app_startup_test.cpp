// The application object: the command line, one running copy, the About box, a picture named on the
// command line, and the capture page's answers to the camera library's capture reports.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "WaitFor.h"
#include "app/CommandLine.h"
#include "app/MainFrame.h"
#include "app/QVCaptureApp.h"
#include "app/Screenshot.h"
#include "camera/CameraBackends.h"
#include "camera/CameraMessages.h"
#include "camera/ZORIzided.h"
#include "frame_fixture.h"
#include "live/LivePreviewDlg.h"
#include "pages/CapturePage.h"
#include "pages/CaptureToolBar.h"
#include "pages/ManageView.h"
#include "picture/ImageProcessor.h"
#include "pictureview/QVCaptureDoc.h"
#include "platform/ScriptedPrompts.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "saving/RecordDlg.h"
#include "thumbstrip/ThumbListCtrl.h"
#include "thumbstrip/ThumbStripDlg.h"
#include "zorizided/TestSeam.h"

namespace {

using platform::PromptKind;

// Rows with valid set to false leave the other expectations blank, since the test ends before
// reading them. The language has a default, so only the rows about it need to name it.
struct LineCase {
    const char* name;
    QStringList arguments;
    bool valid;
    QString picture;
    QString camera;
    int tab;
    QString screenshot;
    QString language = {};
};

// A bare double dash ends the options, which is how a picture whose name starts with dashes can be
// opened. Tabs 0 to 2 exist: 2 is taken and 3 is refused. Without a camera option the answer is
// auto.
const LineCase kLines[] = {
    {"Empty", {}, true, "", "auto", 0, ""},
    {"PictureAndOptions",
     {"--camera=none", "/p/a.bmp", "--tab=2", "--screenshot=s.png"},
     true,
     "/p/a.bmp",
     "none",
     2,
     "s.png"},
    {"EveryBackend", {"--camera=aravis"}, true, "", "aravis", 0, ""},
    {"FakeGenICamCamera", {"--camera=aravis:fake"}, true, "", "aravis:fake", 0, ""},
    {"DashedPictureAfterTheEnd", {"--", "--odd.bmp"}, true, "--odd.bmp", "auto", 0, ""},
    {"UnknownBackend", {"--camera=usb"}, false, "", "", 0, ""},
    {"TabOutOfRange", {"--tab=3"}, false, "", "", 0, ""},
    {"TabNotANumber", {"--tab=x"}, false, "", "", 0, ""},
    {"ScreenshotWithoutFile", {"--screenshot="}, false, "", "", 0, ""},
    {"SeveralPicturesOpenTheFirst", {"a.bmp", "b.bmp"}, true, "a.bmp", "auto", 0, ""},
    {"UnknownOption", {"--fast"}, false, "", "", 0, ""},
    {"Language", {"--lang=zh_CN"}, true, "", "auto", 0, "", "zh_CN"},
    {"UnknownLanguage", {"--lang=fr"}, false, "", "", 0, ""},
};

class CommandLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLines, ParseOrExplain) {
    const LineCase& c = GetParam();
    QString error;
    const auto line = app::ParseCommandLine(c.arguments, &error);
    // Must stop on a mismatch, as the lines below read the parsed result. The parser's own message
    // is printed to show why a good line was refused.
    ASSERT_EQ(line.has_value(), c.valid) << error.toStdString();
    if (!c.valid) {
        // A refused line has to come with an explanation for the user.
        EXPECT_FALSE(error.isEmpty());
        return;
    }
    EXPECT_EQ(line->picturePath, c.picture);
    EXPECT_EQ(line->camera, c.camera);
    EXPECT_EQ(line->tab, c.tab);
    EXPECT_EQ(line->screenshotPath, c.screenshot);
    EXPECT_EQ(line->language, c.language);
}

INSTANTIATE_TEST_SUITE_P(Lines, CommandLines, ::testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });

// Every back end of the camera library's table is taken, and --help lists each with its help line.
TEST(CommandLineBackends, EveryBackEndOfTheTableIsTakenAndListed) {
    const QString help = app::ImmediateAnswer({"--help"});
    // The list comes from the library's table, so a back end added there is covered without
    // touching this test.
    for (const camera::BackendInfo& backend : camera::Backends()) {
        // Builds the spelling a user would type: the bare name, or name and argument joined by a
        // colon, as in aravis:fake.
        const QString name = QString::fromStdString(
            backend.argument.empty() ? backend.name : backend.name + ":" + backend.argument);
        SCOPED_TRACE(name.toStdString());
        // Looks for a line that starts with spaces, then the name, spaces again and the help text,
        // so the width of the columns may change freely. Name and help are escaped because a dot
        // or bracket in them would otherwise act as a pattern.
        const QString entry =
            QStringLiteral("\\n +%1 +%2")
                .arg(QRegularExpression::escape(name), QRegularExpression::escape(backend.help.c_str()));
        EXPECT_TRUE(help.contains(QRegularExpression(entry))) << help.toStdString();
        // Entries with an argument are checked in the help text only; the parsing below is for the
        // bare names.
        if (!backend.argument.empty()) {
            continue;
        }
        QString error;
        const auto line = app::ParseCommandLine({"--camera=" + name}, &error);
        ASSERT_TRUE(line.has_value()) << error.toStdString();
        EXPECT_EQ(line->camera, name);
    }
    QString error;
    EXPECT_FALSE(app::ParseCommandLine({"--camera=usb"}, &error).has_value());
    // The message has to list the names that would have been accepted and quote the one that was
    // not.
    EXPECT_EQ(error, QStringLiteral("--camera takes %1, not \"usb\"")
                         .arg(QString::fromStdString(camera::BackendNameList())));
}

// --help and --version are answered before anything starts; after "--" they are a picture's name.
TEST(ImmediateAnswers, HelpAndVersionOnlyAsOptions) {
    // The second case puts another option first, so the answer must not depend on the position of
    // --version.
    const struct {
        QStringList arguments;
        const char* startsWith;  // nullptr: no answer, the program starts
    } cases[] = {
        {{"--help"}, "Usage: halvicap"},
        {{"--camera=sim", "--version"}, "halvicap "},
        {{"--", "--help"}, nullptr},
        {{"a.bmp"}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const QString answer = app::ImmediateAnswer(c.arguments);
        if (c.startsWith == nullptr) {
            EXPECT_TRUE(answer.isEmpty());
        } else {
            EXPECT_TRUE(answer.startsWith(QString::fromLatin1(c.startsWith))) << answer.toStdString();
        }
    }
}

// Ids instead of texts, so the checks do not depend on the language, and the whole list shows how
// many boxes came up and in which order.
std::vector<int> MessageBoxIds(const platform::ScriptedPrompts& prompts) {
    std::vector<int> ids;
    for (const auto& record : prompts.RecordsOf(PromptKind::MessageBox)) {
        ids.push_back(record.stringId);
    }
    return ids;
}

// Each test builds its application object as a local variable, so it is already gone when TearDown
// releases the camera.
class AppTest : public ::testing::Test {
protected:
    // The prompts are scripted before any application starts, because InitInstance may already
    // raise a message box.
    void SetUp() override { prompts = &platform::InstallScriptedPrompts(); }
    void TearDown() override {
        // Faults are cleared first so that none of them can refuse the release that follows.
        zorizided::testseam::ClearFaults();
        ZORIzidedUnInit();
    }
    static app::CommandLine Line(QStringList arguments) {
        QString error;
        // For lines known to be valid: the result is dereferenced without a check, so a line the
        // parser refuses must not be passed here.
        return *app::ParseCommandLine(arguments, &error);
    }

    platform::ScriptedPrompts* prompts = nullptr;
};

TEST_F(AppTest, ASecondCopySaysSoAndLeavesTheFirstRunning) {
    CQVCaptureApp first;
    ASSERT_TRUE(first.InitInstance(Line({"--camera=none"})));
    EXPECT_EQ(MessageBoxIds(*prompts), std::vector<int>{res::kStrNoCamera});
    // Drops the missing camera's message, so the next check sees only what the second copy says.
    prompts->ClearRecords();

    CQVCaptureApp second;
    EXPECT_FALSE(second.InitInstance(Line({"--camera=none"})));
    EXPECT_EQ(MessageBoxIds(*prompts), std::vector<int>{res::kStrAlreadyRunning});
    // The second copy must give up before building a window, and the first must keep its own.
    EXPECT_EQ(second.MainFrame(), nullptr);
    ASSERT_NE(first.MainFrame(), nullptr);
    EXPECT_TRUE(first.MainFrame()->isVisible());
}

TEST_F(AppTest, StartsOnThePageAskedForWithItsTitle) {
    CQVCaptureApp app;
    ASSERT_TRUE(app.InitInstance(Line({"--camera=none", "--tab=1"})));
    EXPECT_EQ(app.MainFrame()->ManageView()->CurrentTab(), 1);
    // The live panel belongs to the capture page, so starting on page 1 has to leave it hidden.
    EXPECT_FALSE(app.MainFrame()->LivePreview()->isVisible());
    EXPECT_EQ(app.MainFrame()->windowTitle(), QStringLiteral("Halvicap"));
}

TEST_F(AppTest, APictureOnTheCommandLineStaysOpenWithItsFolderInTheStrip) {
    QTemporaryDir folder;
    QImage picture(64, 48, QImage::Format_RGB888);
    for (const char* name : {"a.png", "b.png", "c.png"}) {
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save(folder.filePath(name)));
    }
    // The middle picture is chosen on purpose. If filling the strip opened the folder's first
    // picture, the path checked below would be that of another file.
    const QString chosen = folder.filePath("b.png");
    CQVCaptureApp app;
    ASSERT_TRUE(app.InitInstance(Line({"--camera=none", chosen})));
    EXPECT_EQ(app.MainFrame()->Document().Processor().Identity().path, chosen);
    thumbstrip::CThumbStripDlg& strip = *app.MainFrame()->Strip();
    std::vector<QString> listed;
    frametest::ThumbList(strip).GetPictureList(listed);
    EXPECT_EQ(listed.size(), 3u);
    EXPECT_TRUE(strip.StatusText().contains(QStringLiteral("b.png"))) << strip.StatusText().toStdString();
}

TEST_F(AppTest, WithoutAPictureTheCameraFolderOpensAtItsFirstPicture) {
    QTemporaryDir folder;
    QImage picture(64, 48, QImage::Format_RGB888);
    picture.fill(Qt::darkRed);
    for (const char* name : {"one.png", "two.png"}) {
        ASSERT_TRUE(picture.save(folder.filePath(name)));
    }
    // The back end is selected before the settings are touched, and the folder is set before the
    // application starts, since InitInstance decides what to open.
    ASSERT_EQ(ZORIzidedSelectBackend("sim"), 1);
    CameraMgrParameter mgr;
    ZORIzidedGetMgrParameter(&mgr);
    CameraCaptureConfig config = mgr;
    config.folderPath = folder.path().toStdString();
    ASSERT_EQ(ZORIzidedSetCameraCaptureConfig(&config), 1);

    CQVCaptureApp app;
    ASSERT_TRUE(app.InitInstance(Line({"--camera=sim"})));
    thumbstrip::CThumbStripDlg& strip = *app.MainFrame()->Strip();
    // The strip is asked for its first picture instead of assuming one.png, so the test does not
    // depend on the sorting order.
    const QString first = frametest::ThumbList(strip).GetPathAt(0);
    EXPECT_TRUE(first.startsWith(folder.path() + u'/')) << first.toStdString();
    EXPECT_EQ(app.MainFrame()->Document().Processor().Identity().path, first);
    // The parameters read at the start still hold the old folder. They are written back because
    // the library's settings outlive this application object.
    const CameraCaptureConfig original = mgr;
    ZORIzidedSetCameraCaptureConfig(&original);
}

TEST_F(AppTest, AnUnreadablePictureOnTheCommandLineStillStartsTheProgram) {
    QTemporaryDir folder;
    const QString broken = folder.filePath("broken.png");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    // Closed before the start, so the bytes are on disk when the program tries to read them.
    file.close();
    CQVCaptureApp app;
    // A picture that cannot be read must not count as a failed start.
    EXPECT_TRUE(app.InitInstance(Line({"--camera=none", broken})));
    EXPECT_NE(app.MainFrame()->Document().Processor().Identity().path, broken);
}

TEST_F(AppTest, CameraStartedMessageStartsThePreviewAndShowsTheLiveWindows) {
    CQVCaptureApp app;
    ASSERT_TRUE(app.InitInstance(Line({"--camera=none"})));
    app::CMainFrame& frame = *app.MainFrame();
    // The application started without a camera and the simulated one is selected only now, so the
    // preview seen below can only come from the message.
    ASSERT_EQ(ZORIzidedSelectBackend("sim"), 1);
    frame.SendMessage(camera::kMsgCameraStarted);
    CameraMgrParameter mgr;
    ZORIzidedGetMgrParameter(&mgr);
    EXPECT_EQ(mgr.previewStopped, 0);
    EXPECT_TRUE(frame.LivePreview()->isVisible());
    EXPECT_TRUE(frame.CaptureToolBar()->isVisible());
}

// The index counts from 0 as the camera reports it, while the counter is the text the user reads.
struct CounterCase {
    const char* name;
    std::uint8_t fileType;
    int recordTimeMode;
    int frameIndex;
    QString counter;
};

// Frames of 3 pictures, or an AVI of 10 frames or 10 seconds.
const CounterCase kCounters[] = {
    {"StillsCountFromOne", 2, 0, 0, "1 / 3"}, {"StillsLastFrame", 1, 0, 2, "3 / 3"},
    {"AviFrames", 0x20, 0, 4, "5 / 10"},      {"AviSecondsShowTheIndex", 0x20, 1, 4, "4S"},
    {"SecondsOnlyForAvi", 2, 1, 1, "2 / 3"},
};

class CaptureCounters : public AppTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(CaptureCounters, FrameReportsShowOnTheRecordPanel) {
    const CounterCase& c = GetParam();
    CQVCaptureApp app;
    ASSERT_TRUE(app.InitInstance(Line({"--camera=sim"})));
    QTemporaryDir folder;
    CameraMgrParameter mgr;
    ZORIzidedGetMgrParameter(&mgr);
    CameraCaptureConfig config = mgr;
    config.folderPath = folder.path().toStdString();
    // The two totals differ, 3 pictures and 10 for an AVI, so a counter that took the wrong one
    // would show it.
    config.fileType = c.fileType;
    config.recordTimeMode = c.recordTimeMode;
    config.frameCount = 3;
    config.captureCount = 10;
    ASSERT_EQ(ZORIzidedSetCameraCaptureConfig(&config), 1);
    pages::CCapturePage& page = *app.MainFrame()->ManageView()->CapturePage();
    // No capture runs: the message is sent by hand, so the text depends only on the index and the
    // settings stored above.
    page.SendMessage(camera::kMsgCaptureFrame, c.frameIndex);
    EXPECT_EQ(page.RecordPanel()->ItemText(res::ids::record::kCounter), c.counter);
    // Puts back the settings read before the change, so the next case does not inherit this folder
    // and file type.
    const CameraCaptureConfig original = mgr;
    ZORIzidedSetCameraCaptureConfig(&original);
}

INSTANTIATE_TEST_SUITE_P(Counters, CaptureCounters, ::testing::ValuesIn(kCounters),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppTest, ScreenshotsArePngFilesOrAClearError) {
    CQVCaptureApp app;
    ASSERT_TRUE(app.InitInstance(Line({"--camera=none"})));
    QTemporaryDir folder;
    QString error;
    const QString good = folder.filePath("shot.png");
    ASSERT_TRUE(app::ScreenshotTaker(*app.MainFrame(), good).Write(&error)) << error.toStdString();
    const QImage shot(good, "PNG");
    // The widget's size is in logical pixels and the picture's in device pixels, so a frame 1000
    // wide gives 2000 at a ratio of 2.
    EXPECT_EQ(shot.size(), app.MainFrame()->size() * app.MainFrame()->devicePixelRatio());

    // The folder in this path does not exist. Writing must fail with the path in the message and
    // must not create anything.
    const QString unreachable = folder.filePath("missing/shot.png");
    EXPECT_FALSE(app::ScreenshotTaker(*app.MainFrame(), unreachable).Write(&error));
    EXPECT_TRUE(error.contains(unreachable)) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(unreachable));
}

TEST_F(AppTest, AStillCaptureEndsInTheStripWithTheCaptureButtonsBack) {
    QTemporaryDir folder;
    CQVCaptureApp app;
    ASSERT_TRUE(app.InitInstance(Line({"--camera=sim"})));
    app::CMainFrame& frame = *app.MainFrame();
    pages::CCapturePage& page = *frame.ManageView()->CapturePage();
    // The strip shows the empty folder before the capture, so the picture can appear there only by
    // being added afterwards.
    frametest::ThumbList(*frame.Strip()).ShowFolder(folder.path() + u'/');
    CameraMgrParameter mgr;
    ZORIzidedGetMgrParameter(&mgr);
    CameraCaptureConfig request = mgr;
    request.folderPath = folder.path().toStdString();
    request.fileName = "still";
    request.fileType = 2;
    request.frameCount = 1;
    request.continuousCapture = 0;
    request.captureRequest = 1;
    request.notifyWindow = &page;
    // The buttons are disabled by hand as they would be during a capture. Without this, finding
    // them enabled at the end would prove nothing.
    page.EnableCaptureButtons(false);
    ASSERT_EQ(ZORIzidedCapture(&request), 1);

    std::vector<QString> listed;
    // The file reaches the strip and the buttons come back through separate steps after the call
    // has returned, so both are awaited together.
    ASSERT_TRUE(testsupport::WaitFor([&] {
        frametest::ThumbList(*frame.Strip()).GetPictureList(listed);
        return !listed.empty() && page.RecordPanel()->Item(res::ids::record::kCapture)->isEnabled();
    }));
    EXPECT_TRUE(listed.front().startsWith(folder.path()));
    EXPECT_TRUE(QFileInfo::exists(listed.front()));
    // Once the capture is over the counter has nothing left to count and must be hidden again.
    EXPECT_FALSE(page.RecordPanel()->Item(res::ids::record::kCounter)->isVisible());
    // The capture was given a full set of settings, so the earlier ones are written back for the
    // tests that follow.
    const CameraCaptureConfig original = mgr;
    ZORIzidedSetCameraCaptureConfig(&original);
}

}  // namespace
