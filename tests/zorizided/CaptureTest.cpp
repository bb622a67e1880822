// Captures through the library: the request reaches the capture engine and its progress comes back as
// 0x701 per frame and 0x700 per saved file at the request's notify window.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "CameraFixture.h"
#include "WaitFor.h"
#include "platform/ScriptedPrompts.h"

using testsupport::WaitFor;

namespace zoritest {
namespace {

// For a saved file, wParam is the key that ZORIzidedGetSaveImageFileName takes and lParam is a
// status; for a frame, wParam is its number within the capture, counted from 0.
constexpr unsigned kMsgCaptureSaved = 0x0700;
constexpr unsigned kMsgCaptureFrame = 0x0701;
// Arrives while the preview delivers frames; the loss test waits for it to know that the preview
// has moved on after a capture.
constexpr unsigned kMsgFrameReport = 0x0465;

class Capture : public CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        folder = std::filesystem::temp_directory_path() /
                 ("halvicap-capture-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Files left behind by an aborted run would upset the test that counts the files in the
        // folder.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        // The fixture shuts down first, so that the folder still exists while it does.
        CameraFixture::TearDown();
        std::filesystem::remove_all(folder);
    }

    // Copies the capture messages in their order of arrival, which the tests rely on when they
    // index the result or take back(); other messages, such as frame reports, are left out.
    std::vector<RecordingWindow::Message> CaptureMessages() const {
        std::vector<RecordingWindow::Message> found;
        for (const auto& m : notifyWindow->messages) {
            if (m.msg == kMsgCaptureSaved || m.msg == kMsgCaptureFrame) {
                found.push_back(m);
            }
        }
        return found;
    }

    std::string folder;
};

TEST_F(Capture, SingleStillIsSavedAndReported) {
    StartPreview();
    const CameraCaptureConfig request = CaptureRequest(folder, 2, 1);
    ASSERT_EQ(1, ZORIzidedCapture(&request));
    // Waiting for the saved message is enough to have both messages, because the frame's message
    // has to come before it.
    ASSERT_TRUE(WaitFor([&] { return notifyWindow->Count(kMsgCaptureSaved) == 1; }));
    const auto messages = CaptureMessages();
    ASSERT_EQ(2u, messages.size());
    EXPECT_EQ(kMsgCaptureFrame, messages[0].msg);
    EXPECT_EQ(0, messages[0].wParam);
    EXPECT_EQ(kMsgCaptureSaved, messages[1].msg);
    EXPECT_EQ(0, messages[1].lParam) << "the last (only) picture ends the capture";
    std::string name;
    ASSERT_EQ(1, ZORIzidedGetSaveImageFileName(&name, int(messages[1].wParam)));
    EXPECT_TRUE(std::filesystem::exists(name)) << name;
    EXPECT_EQ(folder, std::filesystem::path(name).parent_path().string());
    // The capture may still be winding up when its last message arrives, so its end is waited for
    // rather than checked at once.
    ASSERT_TRUE(WaitFor([&] { return Mgr().capturing == 0; }));
}

TEST_F(Capture, ContinuousStillsReportEveryFrameAndFile) {
    StartPreview();
    const CameraCaptureConfig request = CaptureRequest(folder, 1, 3);
    ASSERT_EQ(1, ZORIzidedCapture(&request));
    // The first capture is still under way, so this request is refused. The exact message lists
    // and the file count below also show that it added nothing.
    EXPECT_EQ(0, ZORIzidedCapture(&request)) << "one capture at a time";
    ASSERT_TRUE(WaitFor([&] { return notifyWindow->Count(kMsgCaptureSaved) == 3; }));
    std::vector<long> statuses;
    std::vector<long> frames;
    // Saved messages give their lParam, frame messages their wParam. The order is checked within
    // each list but not between them, so a file may be reported before or after a later frame
    // arrives.
    for (const auto& m : CaptureMessages()) {
        (m.msg == kMsgCaptureSaved ? statuses : frames)
            .push_back(long(m.msg == kMsgCaptureSaved ? m.lParam : m.wParam));
    }
    EXPECT_EQ((std::vector<long>{0, 1, 2}), frames);
    // Status 2 says that more files follow and 0 marks the last one, so three stills give 2, 2, 0.
    EXPECT_EQ((std::vector<long>{2, 2, 0}), statuses);
    ASSERT_TRUE(WaitFor([&] { return Mgr().capturing == 0; }));
    EXPECT_EQ(
        3, std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

// Frames lost on the way leave gaps in the camera's numbers. A capture counts those from its start to its
// end; the preview that goes on losing frames afterwards does not change its count.
TEST_F(Capture, FramesTheCameraLostAreCountedPerCapture) {
    // The round with 0 shows that nothing is counted when nothing is lost, the round with 2 that
    // real losses are.
    for (const int loseEvery : {0, 2}) {
        SCOPED_TRACE(loseEvery);
        zorizided::testseam::LoseSimFramesEvery(loseEvery);
        UseModel(2);
        StartPreview();
        // The four saved messages of the first round could otherwise satisfy the second round's
        // wait before its capture has saved anything.
        notifyWindow->messages.clear();
        const CameraCaptureConfig request = CaptureRequest(folder, 1, 4);
        ASSERT_EQ(1, ZORIzidedCapture(&request));
        ASSERT_TRUE(WaitFor([&] { return notifyWindow->Count(kMsgCaptureSaved) == 4; }));
        std::uint64_t lost = 0;
        ASSERT_EQ(1, ZORIzidedGetCaptureFramesLost(&lost));
        if (loseEvery == 0) {
            EXPECT_EQ(0u, lost);
        } else {
            // A lower bound is enough, since the test does not fix at which frame of the stream
            // the capture begins.
            EXPECT_GE(lost, 1u);
            const std::uint64_t atTheEnd = lost;
            // Three more frame reports after the capture give the preview time to lose further
            // frames; the count read next must still be the one noted at the end.
            notifyWindow->messages.clear();
            ASSERT_TRUE(WaitFor([&] { return notifyWindow->Count(kMsgFrameReport) >= 3; }));
            ASSERT_EQ(1, ZORIzidedGetCaptureFramesLost(&lost));
            EXPECT_EQ(atTheEnd, lost);
        }
        ASSERT_TRUE(WaitFor([&] { return Mgr().capturing == 0; }));
        ZORIzidedReleaseCapture();
        StopPreview();
    }
    EXPECT_EQ(0, ZORIzidedGetCaptureFramesLost(nullptr));
}

TEST_F(Capture, CaptureAtTheCaptureResolution) {
    StartPreview();
    ASSERT_EQ(1, ZORIzidedSetResCapture(0));
    const CameraCaptureConfig request = CaptureRequest(folder, 4, 1);
    ASSERT_EQ(1, ZORIzidedCapture(&request));
    ASSERT_TRUE(WaitFor([&] { return notifyWindow->Count(kMsgCaptureSaved) == 1; }));
    // A raw file holds the sensor frame of the capture resolution (1280 × 1024 bytes) behind its header.
    std::string name;
    ASSERT_EQ(1, ZORIzidedGetSaveImageFileName(&name, int(CaptureMessages().back().wParam)));
    // The header's size is left open, so the check is for at least 1280 × 1024 = 1,310,720 bytes.
    EXPECT_GE(std::filesystem::file_size(name), 1280u * 1024u);
    ASSERT_TRUE(WaitFor([&] { return Mgr().capturing == 0; }));
    // Read only once capturing is 0, because the capture runs at another resolution than the
    // preview.
    int width = 0, height = 0;
    ASSERT_EQ(1, ZORIzidedGetImageSize(&width, &height));
    EXPECT_EQ(640, width) << "the preview returns to its own resolution";
}

TEST_F(Capture, TheSaveDialogNamesThePicture) {
    StartPreview();
    auto prompts = std::make_unique<platform::ScriptedPrompts>();
    // Ownership moves to the platform layer on the next line; this pointer is kept to queue
    // answers and read records, and must not be used once SetPrompts replaces the object at the
    // end.
    platform::ScriptedPrompts* script = prompts.get();
    platform::SetPrompts(std::move(prompts));
    // One answer is queued and the first capture uses it up, so the second request further down
    // finds none and counts as cancelled.
    script->QueuePath(platform::PromptKind::SaveFile, QString::fromStdString(folder + "/chosen.bmp"));
    CameraCaptureConfig request = CaptureRequest(folder, 2, 1);
    request.saveDialogEnabled = 1;
    request.fileName = "configured";
    ASSERT_EQ(1, ZORIzidedCapture(&request));
    // Checked without waiting: the dialog is asked for and answered inside ZORIzidedCapture
    // itself.
    ASSERT_EQ(1u, script->RecordsOf(platform::PromptKind::SaveFile).size());
    ASSERT_TRUE(WaitFor([&] { return notifyWindow->Count(kMsgCaptureSaved) == 1; }));
    std::string name;
    ASSERT_EQ(1, ZORIzidedGetSaveImageFileName(&name, int(CaptureMessages().back().wParam)));
    // rfind with position 0 is a prefix test: the name must begin with "chosen", whatever is added
    // behind it.
    EXPECT_EQ(0u, std::filesystem::path(name).filename().string().rfind("chosen", 0)) << name;
    ASSERT_TRUE(WaitFor([&] { return Mgr().capturing == 0; }));
    EXPECT_EQ("configured", Mgr().fileName) << "the dialog's choice does not replace the configuration";
    // Cancelling the dialog captures nothing.
    EXPECT_EQ(0, ZORIzidedCapture(&request));
    EXPECT_EQ(0, Mgr().capturing);
    platform::SetPrompts(nullptr);
}

TEST_F(Capture, NoCaptureWithoutPreview) {
    const CameraCaptureConfig request = CaptureRequest(folder, 2, 1);
    EXPECT_EQ(0, ZORIzidedCapture(&request));
    EXPECT_TRUE(CaptureMessages().empty());
}

// The encoders' modules (and the codec libraries behind them) load in the background once the preview runs,
// so that the first JPEG, TIFF or video capture does not wait for them on the user's thread.
TEST_F(Capture, TheEncodersLoadOnceThePreviewRunsWithoutACapture) {
    // Linux lists the files mapped into the process in /proc/self/maps. The file is opened afresh
    // on each call, so that polling sees modules loaded since the last look.
    const auto mapped = [](const char* module) {
        std::ifstream maps("/proc/self/maps");
        std::string line;
        while (std::getline(maps, line)) {
            if (line.find(module) != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    // Once the module is mapped, finding it would no longer prove that the preview loaded it.
    if (mapped("libhalvicap_capture_avi.so")) {
        GTEST_SKIP() << "an earlier capture in this process loaded them";
    }
    StartPreview();
    // Lets the preview run for 35 frames without any capture request, so that the loading can only
    // come from the preview.
    for (int frame = 0; frame < 35; ++frame) {
        ASSERT_FALSE(NextDisplay().empty());
    }
    EXPECT_TRUE(WaitFor([&] { return mapped("libhalvicap_capture_stills.so"); }, 20000));
    EXPECT_TRUE(WaitFor([&] { return mapped("libhalvicap_capture_avi.so"); }, 20000));
}

TEST_F(Capture, StoppingThePreviewDuringARecordingFinishesTheFileFirst) {
    StartPreview();
    CameraCaptureConfig request = CaptureRequest(folder, 0x20, 1);
    request.captureCount = 100000;  // far longer than the test: only the stop ends it
    ASSERT_EQ(1, ZORIzidedCapture(&request));
    ASSERT_TRUE(WaitFor([&] { return notifyWindow->Count(kMsgCaptureFrame) >= 2; }));
    EXPECT_EQ(0, ZORIzidedUnInit()) << "the recording still has its file to finish";
    // Polling calls ZORIzidedUnInit again and again: it returns 0 while the recording is being
    // finished and 1 once the preview has stopped.
    ASSERT_TRUE(WaitFor([&] { return ZORIzidedUnInit() == 1; }));
    EXPECT_NE(0, Mgr().previewStopped);
    ASSERT_TRUE(WaitFor([&] { return notifyWindow->Count(kMsgCaptureSaved) == 1; }));
    const auto messages = CaptureMessages();
    // A finished recording reports status 1, where the last of a series of stills reports 0.
    EXPECT_EQ(1, messages.back().lParam) << "the recording ends complete";
    std::string name;
    ASSERT_EQ(1, ZORIzidedGetSaveImageFileName(&name, int(messages.back().wParam)));
    EXPECT_TRUE(std::filesystem::exists(name)) << name;
}

TEST_F(Capture, ACaptureStartedWhileThePreviewWasStoppingIsStoppedToo) {
    StartPreview();
    CameraCaptureConfig request = CaptureRequest(folder, 0x20, 1);
    request.captureCount = 100000;  // far longer than the test: only a stop ends it
    ASSERT_EQ(1, ZORIzidedCapture(&request));
    EXPECT_EQ(0, ZORIzidedUnInit());
    // Waits on the capturing state and not on ZORIzidedUnInit, since another call to that could
    // complete the stop and leave no preview for the second capture.
    ASSERT_TRUE(WaitFor([&] { return Mgr().capturing == 0; }));
    // The preview still runs until the stop is asked again; a capture may start in between.
    ASSERT_EQ(1, ZORIzidedCapture(&request));
    // The second recording also wants 100000 frames, so this wait can only succeed if the repeated
    // stop request ends that one too.
    ASSERT_TRUE(WaitFor([&] { return ZORIzidedUnInit() == 1; }));
    EXPECT_EQ(0, Mgr().capturing);
}

TEST_F(Capture, PullingTheCameraOutDuringACaptureStillLetsItEnd) {
    StartPreview();
    const CameraCaptureConfig request = CaptureRequest(folder, 2, 100000);
    ASSERT_EQ(1, ZORIzidedCapture(&request));
    ASSERT_TRUE(WaitFor([&] { return notifyWindow->Count(kMsgCaptureSaved) >= 1; }));
    zorizided::testseam::UnplugAllSimCameras();
    ASSERT_TRUE(WaitFor([&] { return Mgr().previewStopped != 0; }));
    // No more frames will come to complete the 100000 stills, so the capture has to be released
    // explicitly before capturing can return to 0.
    ASSERT_EQ(1, ZORIzidedReleaseCapture());
    ASSERT_TRUE(WaitFor([&] { return Mgr().capturing == 0; }));
    EXPECT_EQ(1, ZORIzidedUnInit());
    // The capture's end reaches the page even without the frames it still wanted.
    const auto ended = [&] {
        const auto messages = CaptureMessages();
        // Stills saved before the camera went carry status 2 and do not count as an end; either 0
        // or -1 does.
        return std::any_of(messages.begin(), messages.end(), [](const RecordingWindow::Message& m) {
            return m.msg == kMsgCaptureSaved && (m.lParam == 0 || m.lParam == -1);
        });
    };
    EXPECT_TRUE(WaitFor(ended));
}

}  // namespace
}  // namespace zoritest
