// The camera list: enumeration, choice, hot-plug, and the failures every call reports for bad input.
#include <QComboBox>
#include <QRect>
#include <algorithm>
#include <cctype>
#include <functional>

#include "CameraFixture.h"
#include "WaitFor.h"
#include "backends/sim/SimCamera.h"
#include "backends/sim/SimHotplug.h"

using testsupport::WaitFor;

namespace zoritest {
namespace {

using Cameras = CameraFixture;

std::string Upper(std::string text) {
    // The character goes through unsigned char because std::toupper is undefined for negative
    // values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

// The fixture's model 2 is at index 0 and the added model 9 at index 1. QVCChoiceCamera takes such
// a list index, while QVCSetCamera takes a model code.
TEST_F(Cameras, ListAndChooseAmongPluggedCameras) {
    const std::string mono = zorizided::testseam::PlugSimCamera(9);
    EXPECT_NE(std::string::npos, mono.find("VID_0547&PID_6009"));
    ASSERT_EQ(2, QVCReflashCamera());
    int count = 0;
    ASSERT_EQ(1, QVCGetCameraCount(&count));
    EXPECT_EQ(2, count);

    QComboBox list;
    ASSERT_EQ(1, QVCRegisterCamera(&list));
    ASSERT_EQ(2, list.count());
    EXPECT_EQ(0, list.currentIndex());
    ASSERT_EQ(1, QVCChoiceCamera(1));
    EXPECT_EQ(9, Mgr().cameraType);
    EXPECT_EQ(list.itemText(1).toStdString(), Info().cameraName);
    // Index 2 is one past the end; the refused call must leave model 9 current.
    EXPECT_EQ(0, QVCChoiceCamera(2));
    EXPECT_EQ(9, Mgr().cameraType);

    // No other camera may be chosen while the preview runs.
    StartPreview();
    // Both calls would be valid without the preview: index 0 and model 2 are the fixture's own
    // camera.
    EXPECT_EQ(0, QVCChoiceCamera(0));
    EXPECT_EQ(0, QVCSetCamera(2));
    EXPECT_EQ(9, Mgr().cameraType);
}

// The last argument of QVCChangeCamera is 1 for an arrival and 0 for a removal; the index it
// writes is the device's place in the list.
TEST_F(Cameras, ArrivalAndRemovalByDevicePath) {
    const std::string path = zorizided::testseam::PlugSimCamera(10);
    int index = 0;
    // Device paths compare without regard to case.
    ASSERT_EQ(1, QVCChangeCamera(&index, Upper(path), 1));
    EXPECT_EQ(1, index);
    EXPECT_EQ(2, Mgr().cameraType) << "an arrival does not replace the current camera";
    // The simulated device goes first and the library is told afterwards, as a device listener
    // would do it.
    ASSERT_TRUE(zorizided::testseam::UnplugSimCamera(path));
    ASSERT_EQ(1, QVCChangeCamera(&index, path, 0));
    EXPECT_EQ(1, index);
    int count = 0;
    QVCGetCameraCount(&count);
    EXPECT_EQ(1, count);
    // A path no device has is refused as an arrival, and the path just removed is refused a second
    // time.
    EXPECT_EQ(0, QVCChangeCamera(&index, "usb-VID_1234&PID_0001", 1));
    EXPECT_EQ(0, QVCChangeCamera(&index, path, 0));
}

// Losing the camera ends only the preview. The library still has to be closed with
// ZORIzidedUnInit, and the camera then removed, which works once: after that the model is -1 and a
// second removal returns 0.
TEST_F(Cameras, PullingOutThePreviewingCameraStopsThePreview) {
    StartPreview();
    CameraParameterInfo info = Info();
    int count = 0;
    QVCGetCameraCount(&count);
    ASSERT_EQ(1, count);
    QComboBox list;
    QVCRegisterCamera(&list);
    zorizided::testseam::UnplugAllSimCameras();
    // The unplugging call does not itself wait for the preview to notice, so the flag is polled.
    ASSERT_TRUE(WaitFor([&] { return Mgr().previewStopped != 0; }));
    EXPECT_EQ(1, ZORIzidedUnInit());
    EXPECT_EQ(1, QVCRemoveCurrentCamera());
    EXPECT_EQ(-1, Mgr().cameraType);
    EXPECT_EQ(0, QVCRemoveCurrentCamera());
}

// The library hears of a camera's return when the program's device listener asks it to look again
// (QVCReflashCamera, or QVCChangeCamera for a device it places itself).
TEST_F(Cameras, ACameraBackAfterBeingPulledOutAsksTheMainFrameToStartAgain) {
    constexpr unsigned kMsgCameraBack = 0x0500;
    RecordingWindow mainFrame;
    // mainFrame becomes the image window's parent, and the message about the returned camera is
    // counted there.
    imageWindow->setParent(&mainFrame);
    StartPreview();
    ASSERT_TRUE(zorizided::testseam::UnplugSimCamera(devicePath));
    ASSERT_TRUE(WaitFor([&] { return Mgr().previewStopped != 0; }));
    EXPECT_EQ(2, Mgr().cameraType) << "the library keeps the camera it was using";
    QVCReflashCamera();  // heard while it is away: nothing to restart
    // The camera comes back under its old device path, which is how it can be recognised as the
    // same one.
    ASSERT_FALSE(zorizided::testseam::ReplugSimCamera(2, devicePath).empty());
    QVCReflashCamera();
    ASSERT_TRUE(WaitFor([&] { return mainFrame.Count(kMsgCameraBack) == 1; }));
    // What the main frame then does: start the preview.
    ASSERT_EQ(1, ZORIzidedInit(0, imageWindow.get(), notifyWindow.get(), 1));
    EXPECT_FALSE(NextDisplay().empty());
    EXPECT_EQ(1, ZORIzidedUnInit());
    QVCReflashCamera();
    // Lets any message still queued arrive, so that a second one would be counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(1, mainFrame.Count(kMsgCameraBack)) << "told once";
    // A Qt parent deletes its children. mainFrame is destroyed at the end of this test, while the
    // fixture's unique_ptr owns the image window, so leaving them joined would delete it twice.
    imageWindow->setParent(nullptr);
}

// The previewing camera is pulled out while a second one stays plugged in; the library's 0x500 goes to
// the main frame.
class LostCamera : public CameraFixture {
protected:
    static constexpr unsigned kMsgCameraBack = 0x0500;

    // The second camera is plugged in and listed before the preview starts, and model 2 stays
    // current. On return the loss may not have been noticed yet, so callers that depend on it wait
    // for previewStopped.
    void PullOutWhileAnotherStays() {
        imageWindow->setParent(&mainFrame);
        other = zorizided::testseam::PlugSimCamera(9);
        QVCReflashCamera();
        StartPreview();
        ASSERT_TRUE(zorizided::testseam::UnplugSimCamera(devicePath));
    }
    void TearDown() override {
        zorizided::testseam::UnplugSimCamera(other);
        imageWindow->setParent(nullptr);
        // The base part comes last because it destroys the image window, which the line above
        // still uses.
        CameraFixture::TearDown();
    }

    RecordingWindow mainFrame;
    std::string other;
};

// The removal leaves no camera current, although model 9 is still listed. The arrival under the
// same path must then pick model 2 again and tell the main frame once.
TEST_F(LostCamera, ACameraTheListenerRemovedIsOpenedAgainWhenItComesBack) {
    PullOutWhileAnotherStays();
    int index = -1;
    ASSERT_EQ(1, QVCChangeCamera(&index, devicePath, 0));  // closes the camera it was using
    EXPECT_EQ(-1, Mgr().cameraType);
    ASSERT_FALSE(zorizided::testseam::ReplugSimCamera(2, devicePath).empty());
    ASSERT_EQ(1, QVCChangeCamera(&index, devicePath, 1));
    EXPECT_EQ(2, Mgr().cameraType) << "the camera that was previewing, not the first in the list";
    ASSERT_TRUE(WaitFor([&] { return mainFrame.Count(kMsgCameraBack) == 1; }));
}

// Plugging the lost camera back in would normally ask for a restart. Releasing it with -1, or
// choosing model 9 in its place, has to cancel that, so each round expects no message.
TEST_F(LostCamera, ACameraReleasedOrReplacedWhileAwayIsNotRestarted) {
    for (const bool released : {true, false}) {
        SCOPED_TRACE(released ? "released" : "another chosen");
        PullOutWhileAnotherStays();
        ASSERT_TRUE(WaitFor([&] { return Mgr().previewStopped != 0; }));
        EXPECT_EQ(1, ZORIzidedUnInit());
        EXPECT_EQ(1, QVCSetCamera(released ? -1 : 9));
        ASSERT_FALSE(zorizided::testseam::ReplugSimCamera(2, devicePath).empty());
        QVCReflashCamera();
        // A message waiting in the queue would be delivered here; without this the count could be
        // 0 merely because it was read too early.
        QCoreApplication::processEvents();
        EXPECT_EQ(0, mainFrame.Count(kMsgCameraBack));
        // Puts back what the next round starts from: only model 2 plugged in, listed and current.
        zorizided::testseam::UnplugSimCamera(other);
        QVCReflashCamera();
        QVCSetCamera(2);
    }
}

// Choosing a back end replaces the camera list. An unknown name returns 0, and going back to the
// simulator finds the fixture's camera still plugged in.
TEST_F(Cameras, NoneBackendHasNoCameras) {
    ASSERT_EQ(1, ZORIzidedSelectBackend("none"));
    int count = -1;
    QVCGetCameraCount(&count);
    EXPECT_EQ(0, count);
    EXPECT_EQ(-1, Mgr().cameraType);
    EXPECT_EQ(0, ZORIzidedSelectBackend("firewire"));
    ASSERT_EQ(1, ZORIzidedSelectBackend("sim"));
    QVCGetCameraCount(&count);
    EXPECT_EQ(1, count);
}

TEST_F(Cameras, GuidIsStable) {
    CameraGuid a, b;
    ASSERT_EQ(1, QVCGetCameraGUID(&a));
    ASSERT_EQ(1, QVCGetCameraGUID(&b));
    // The whole record is compared byte by byte; the check below rules out two records that match
    // only because neither was filled.
    EXPECT_EQ(0, std::memcmp(&a, &b, sizeof a));
    EXPECT_NE(0u, a.data1);
}

// Each bad call is refused and leaves the records as they were.
struct BadCall {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Returns the library's own result, which is 0 for a refused call.
    std::function<int()> call;
};

class BadInput : public CameraFixture, public ::testing::WithParamInterface<BadCall> {};

// The preview runs, so a bad call meets a live camera and real settings. Besides returning 0 it
// must leave an error text. The manager record holds strings and is compared field by field, the
// current parameters as raw bytes.
TEST_P(BadInput, IsRefusedAndChangesNothing) {
    StartPreview();
    const CameraMgrParameter mgrBefore = Mgr();
    const CameraCurParameter curBefore = Cur();
    EXPECT_EQ(0, GetParam().call());
    EXPECT_FALSE(ZORIzidedGetLastError().empty());
    const CameraMgrParameter mgrAfter = Mgr();
    const CameraCurParameter curAfter = Cur();
    EXPECT_EQ(mgrBefore.resPreviewIndex, mgrAfter.resPreviewIndex);
    EXPECT_EQ(mgrBefore.resCaptureIndex, mgrAfter.resCaptureIndex);
    EXPECT_EQ(mgrBefore.folderPath, mgrAfter.folderPath);
    EXPECT_EQ(mgrBefore.fileName, mgrAfter.fileName);
    EXPECT_EQ(mgrBefore.groupCount, mgrAfter.groupCount);
    EXPECT_EQ(0, std::memcmp(&curBefore, &curAfter, sizeof curBefore));
}

// A free function, since the table's entries have no fixture to call. It reads the settings when
// the entry runs, and applies `change` last so that the one bad value is not overwritten.
CameraCaptureConfig ConfigWith(std::function<void(CameraCaptureConfig&)> change) {
    CameraMgrParameter mgr;
    ZORIzidedGetMgrParameter(&mgr);
    CameraCaptureConfig config = mgr;
    config.saveDialogEnabled = 0;
    change(config);
    return config;
}

// Each entry is meant to be wrong in one way: in SetGain(64, 300, 64) only the middle gain is out
// of range. The calls run inside the test, not when the table is built. They meet a previewing
// model 2 camera, and an entry such as AnalogGainOnGainValueCamera depends on that model.
const BadCall kBadCalls[] = {
    {"NullRecord", [] { return ZORIzidedGetMgrParameter(nullptr); }},
    {"NullCount", [] { return QVCGetCameraCount(nullptr); }},
    {"NullRect", [] { return ZORIzidedSetShowRect(nullptr); }},
    {"NullList", [] { return ZORIzidedRegisterpixel(nullptr, 1); }},
    {"NullName", [] { return ZORIzidedGetSaveImageFileName(nullptr, 0); }},
    {"PreviewIndexOutOfRange", [] { return ZORIzidedSetResPreview(9); }},
    {"CaptureIndexNegative", [] { return ZORIzidedSetResCapture(-1); }},
    {"CameraIndexOutOfRange", [] { return QVCChoiceCamera(5); }},
    {"UnknownModel", [] { return QVCSetCamera(99); }},
    {"GammaOutOfRange", [] { return ZORIzidedSetGammaValue(1000); }},
    {"ColourGainOutOfRange", [] { return ZORIzidedSetGain(64, 300, 64); }},
    {"ExposureZero", [] { return ZORIzidedSetExposureTimeMS(0, 1); }},
    {"AnalogGainOnGainValueCamera", [] { return ZORIzidedSetAnalogGain(2); }},
    {"MirrorAxis", [] { return ZORIzidedSetMirror(2, 1); }},
    {"UnknownDefaults", [] { return ZORIzidedParameterDefault(1); }},
    {"GroupOutOfRange", [] { return ZORIzidedReadParamterTeam(7); }},
    {"EmptyGroupName", [] { return ZORIzidedAddParamterTeam(""); }},
    {"NoSuchSavedFile",
     [] {
         // The pointer is valid here, so only the number 12345, which no saved file has, can cause
         // the refusal.
         std::string name;
         return ZORIzidedGetSaveImageFileName(&name, 12345);
     }},
    {"NameWithSlash",
     [] {
         const CameraCaptureConfig c = ConfigWith([](CameraCaptureConfig& c) { c.fileName = "a/b"; });
         return ZORIzidedSetCameraCaptureConfig(&c);
     }},
    {"MissingFolder",
     [] {
         const CameraCaptureConfig c =
             ConfigWith([](CameraCaptureConfig& c) { c.folderPath = "/no/such/folder"; });
         return ZORIzidedSetCameraCaptureConfig(&c);
     }},
    {"UnwritableFolder",
     [] {
         // Unlike the missing folder above, /proc exists, but no ordinary file can be created in
         // it. The entry therefore goes through ZORIzidedCapture.
         const CameraCaptureConfig c = ConfigWith([](CameraCaptureConfig& c) { c.folderPath = "/proc"; });
         return ZORIzidedCapture(&c);
     }},
    {"CaptureNameWithSlash",
     [] {
         // The rule against slashes must hold on the capture call too, or this name would lead out
         // of the chosen folder.
         const CameraCaptureConfig c = ConfigWith([](CameraCaptureConfig& c) { c.fileName = "../x"; });
         return ZORIzidedCapture(&c);
     }},
};

// Names each case after its entry, so a failure reads
// Calls/BadInput.IsRefusedAndChangesNothing/NullRect instead of ending in a number.
INSTANTIATE_TEST_SUITE_P(Calls, BadInput, ::testing::ValuesIn(kBadCalls),
                         [](const auto& info) { return std::string(info.param.name); });

// The text is the second of removal, a comma and the second of return. The first may be 0 but not
// negative, and the return must be later: 0,0.5 is taken while 5,5 is not. Trailing characters, as
// in 5,8x, spoil the whole text.
TEST(SimHotplugTimeline, ReadsOutAndBackSeconds) {
    struct Case {
        const char* text;
        bool valid;
        double out, back;
    };
    const Case cases[] = {
        {"5,8", true, 5, 8}, {"0,0.5", true, 0, 0.5}, {"8,5", false, 0, 0},  {"5,5", false, 0, 0},
        {"5", false, 0, 0},  {"a,b", false, 0, 0},    {"5,8x", false, 0, 0}, {"-1,2", false, 0, 0},
    };
    for (const Case& c : cases) {
        const auto parsed = zorizided::ParseHotplugTimeline(c.text);
        // A fatal check, so the values below are read only when the parser returned some.
        ASSERT_EQ(parsed.has_value(), c.valid) << c.text;
        if (c.valid) {
            EXPECT_DOUBLE_EQ(parsed->outSec, c.out) << c.text;
            EXPECT_DOUBLE_EQ(parsed->backSec, c.back) << c.text;
        }
    }
}

TEST_F(Cameras, ScriptedHotplugPullsTheFirstCameraOutAndPlugsItBackUnderItsPath) {
    zorizided::SimRegistry& registry = zorizided::SimRegistry::Instance();
    ASSERT_FALSE(registry.Plugged().empty());
    const std::string path = registry.Plugged().front().devicePath;
    // Reads the registry anew at each call, because the hotplug changes it while the test waits.
    const auto plugged = [&] {
        const auto now = registry.Plugged();
        return std::any_of(now.begin(), now.end(),
                           [&](const zorizided::DeviceEntry& entry) { return entry.devicePath == path; });
    };
    // Out after 0.01 s and back after 0.3 s. The object has to live through both waits, since
    // destroying it cancels the rest of its timeline.
    zorizided::SimHotplug hotplug(registry, {0.01, 0.3});
    // The absence must be seen first: the camera is plugged in at the start, so waiting only for
    // its presence would succeed at once.
    EXPECT_TRUE(WaitFor([&] { return !plugged(); }));
    EXPECT_TRUE(WaitFor(plugged));
}

// The object is destroyed at the end of its inner block, long before its first event at 60 s, and
// the destructor must return without waiting for it or touching the cameras.
TEST_F(Cameras, ACancelledHotplugLeavesTheCamerasAlone) {
    zorizided::SimRegistry& registry = zorizided::SimRegistry::Instance();
    const auto before = registry.Plugged().size();
    { zorizided::SimHotplug hotplug(registry, {60, 120}); }
    EXPECT_EQ(registry.Plugged().size(), before);
}

}  // namespace
}  // namespace zoritest
