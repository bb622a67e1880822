// The panels' shared camera rules and their refresh operations on the simulated camera: controls follow a
// fresh read of the camera, the resolution lists come from the library, texts are formatted as shown.
#include <gtest/gtest.h>

#include "TestLanguage.h"
#include "appcore/AppMessages.h"
#include "appcore/CameraPanelRules.h"
#include "camera/ZORIzided.h"
#include "frame_fixture.h"
#include "panels/BasicControlDlg.h"
#include "panels/ColorControlDlg.h"
#include "panels/ExposureControlDlg.h"
#include "panels/FluorescenceDlg.h"
#include "panels/ParamGroupDlg.h"
#include "platform/ListControl.h"
#include "platform/ScriptedPrompts.h"
#include "processing/PicturePane.h"
#include "processing/SplitWindow.h"
#include "res/ControlIds.h"
#include "saving/FileSaveDlg.h"
#include "saving/RecordDlg.h"
#include "ui/RegisterSkinControls.h"
#include "ui/TimeEditor.h"
#include "zorizided/TestSeam.h"

namespace {

// 61001 ms splits into 60000 + 1000 + 1, hence 01:01:001. Minutes are the largest unit and do not
// roll over into hours, so 3600000 ms reads 60:00:000.
TEST(CameraTexts, ExposureTimeIsMinutesSecondsMilliseconds) {
    const std::pair<unsigned, const char*> cases[] = {
        {61001, "01:01:001"}, {999, "00:00:999"}, {0, "00:00:000"}, {3600000, "60:00:000"}};
    for (const auto& [ms, text] : cases) {
        EXPECT_EQ(appcore::ExposureTimeText(ms), QString::fromLatin1(text)) << ms;
    }
}

TEST(CameraTexts, GainIsInDecibelsOnlyForAnalogGainOfModels9To11) {
    struct Case {
        int cameraType;
        int gainMode;
        int position;
        const char* text;
    };
    const Case cases[] = {
        {10, 1, 7, "2.1dB"}, {9, 1, 10, "3.0dB"}, {0, 1, 7, "7"}, {10, 2, 7, "7"}, {4, 1, 7, "7"}};
    for (const Case& c : cases) {
        CameraMgrParameter mgr;
        mgr.cameraType = c.cameraType;
        mgr.gainMode = c.gainMode;
        EXPECT_EQ(appcore::GainText(c.position, mgr), QString::fromLatin1(c.text)) << c.cameraType;
    }
}

// The result depends on the camera type, not on which of the two labels is passed in. A label that
// already has its unit does not get a second one, and the unit is taken off again for a type
// without it, so the function can be applied repeatedly to the text on screen.
TEST(CameraTexts, GainLabelCarriesItsUnitForTheDecibelModels) {
    const QString gain = InSuiteLanguage("Gain", "增益");
    const QString decibels = InSuiteLanguage("Gain (dB)", "增益(dB)");
    EXPECT_EQ(appcore::GainLabelFor(gain, 10), decibels);
    EXPECT_EQ(appcore::GainLabelFor(decibels, 4), decibels);
    EXPECT_EQ(appcore::GainLabelFor(decibels, 0), gain);
    EXPECT_EQ(appcore::GainLabelFor(gain, 2), gain);
}

TEST(CameraTexts, ColourGainsAndFrameRate) {
    // A colour gain of 64 stands for a factor of one, so 96 / 64 gives 1.50. The leading space
    // belongs to the expected text.
    EXPECT_EQ(panels::CColorControlDlg::ColorGainText(64), QStringLiteral(" 1.00"));
    EXPECT_EQ(panels::CColorControlDlg::ColorGainText(96), QStringLiteral(" 1.50"));
    EXPECT_EQ(saving::CRecordDlg::FrameRateText(25000), QStringLiteral("30.000"));
}

// The camera panels of the real main frame's capture page, on the simulated camera. The preview starts as
// the user starts it, through the preview switch.
class PanelsTest : public frametest::FrameTest {
protected:
    // GoogleTest calls only this override, so the base SetUp has to be called by hand, and it runs
    // before the frame is made.
    void SetUp() override {
        FrameTest::SetUp();
        MakeFrame("sim");
    }
    // Call this with the preview stopped, since it toggles instead of setting a state. A failing
    // ASSERT here returns only from this helper; the calling test carries on.
    void StartPreview() {
        frame->Preview().Toggle();
        ASSERT_TRUE(appcore::CameraPreviewing());
    }
};

TEST_F(PanelsTest, BasicPanelEnablesCameraButtonsOnlyWhilePreviewing) {
    using namespace res::ids::basic;
    panels::CBasicControlDlg& basic = *CapturePage().BasicPanel();
    for (int id : {kWhiteBalance, kDefault, kFlatField}) {
        EXPECT_FALSE(basic.Item(id)->isEnabled()) << id;
    }
    EXPECT_TRUE(basic.Item(kPreviewResolution)->isEnabled()) << "resolutions can change while stopped";
    EXPECT_TRUE(basic.Item(kStart)->isEnabled());

    StartPreview();
    // The refresh is called explicitly, so the checks below read states worked out after the
    // preview started, whether or not the start itself refreshes the panel.
    basic.UpdateControlStates();
    EXPECT_TRUE(basic.Item(kDefault)->isEnabled());
    EXPECT_TRUE(basic.Item(kFlatField)->isEnabled());
    EXPECT_TRUE(basic.Item(kCrop)->isEnabled()) << "the main frame gave it the region picker";
    // A running preview alone does not enable this button.
    EXPECT_FALSE(basic.Item(kRestore)->isEnabled());
}

TEST_F(PanelsTest, ResolutionListsComeFromTheLibraryWithItsSelection) {
    using namespace res::ids::basic;
    panels::CBasicControlDlg& basic = *CapturePage().BasicPanel();
    basic.UpdateResolutionLists();
    CameraMgrParameter mgr;
    // The expected selections are read from the library itself, so the test does not depend on
    // which resolutions the simulated camera starts with.
    ZORIzidedGetMgrParameter(&mgr);
    platform::ListControl* preview = platform::AsListControl(basic.Item(kPreviewResolution));
    platform::ListControl* capture = platform::AsListControl(basic.Item(kCaptureResolution));
    // These two must be ASSERTs, because both pointers are dereferenced right below.
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(capture, nullptr);
    EXPECT_GT(preview->GetCount(), 0);
    EXPECT_GT(capture->GetCount(), 0);
    EXPECT_EQ(preview->GetCurSel(), mgr.resPreviewIndex);
    EXPECT_EQ(capture->GetCurSel(), mgr.resCaptureIndex);
    // Refilling does not pile entries up.
    const int count = preview->GetCount();
    basic.UpdateResolutionLists();
    EXPECT_EQ(preview->GetCount(), count);
    // In Qt isVisible() is also false while a parent is hidden, so with a locked resolution this
    // check needs the panel to be on screen.
    EXPECT_EQ(basic.Item(kLockMarkPreview)->isVisible(), mgr.resLockState != 0);
}

// While the preview is stopped a toggle must change neither the check box nor the camera's value.
// Once it runs, the same call sets both, and a second call takes the camera back to 0. The camera
// is read again before each check of its value.
TEST_F(PanelsTest, MirrorRequestsWaitForThePreview) {
    using namespace res::ids::basic;
    panels::CBasicControlDlg& basic = *CapturePage().BasicPanel();
    basic.ToggleMirrorHorizontal();
    EXPECT_FALSE(basic.IsChecked(kMirrorHorizontal));
    CameraCurParameter current;
    ZORIzidedGetCurParameter(&current);
    EXPECT_EQ(current.mirrorHorizontal, 0);

    StartPreview();
    basic.ToggleMirrorHorizontal();
    EXPECT_TRUE(basic.IsChecked(kMirrorHorizontal));
    ZORIzidedGetCurParameter(&current);
    EXPECT_EQ(current.mirrorHorizontal, 1);
    basic.ToggleMirrorHorizontal();
    ZORIzidedGetCurParameter(&current);
    EXPECT_EQ(current.mirrorHorizontal, 0);
}

TEST_F(PanelsTest, BasicButtonsActThroughTheColourPanelAndRefreshEverything) {
    using namespace res::ids::basic;
    panels::CBasicControlDlg& basic = *CapturePage().BasicPanel();
    panels::CExposureControlDlg& exposure = *CapturePage().ExposurePanel();
    StartPreview();

    // The simulated camera is made to refuse, so that the command has a visible result: exactly
    // one message box.
    zorizided::testseam::RefuseWhiteBalance(true);
    basic.Command(kWhiteBalance);
    // The fault is cleared before the first ASSERT, which could otherwise leave the test with the
    // refusal still switched on.
    zorizided::testseam::ClearFaults();
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_EQ(MessageBoxes().front().stringId, 61490) << "the colour panel's white balance answered";

    exposure.Command(res::ids::exposure::kManual);
    // The camera is put into manual exposure and the panel reloaded from it. The ASSERT below
    // confirms this starting point; without it, finding kAuto checked at the end would not prove
    // that kDefault changed anything.
    ZORIzidedSetAeState(0);
    exposure.LoadCurrentValues();
    ASSERT_TRUE(exposure.IsChecked(res::ids::exposure::kManual));
    basic.Command(kDefault);
    CameraCurParameter current;
    ZORIzidedGetCurParameter(&current);
    EXPECT_EQ(current.aeState, 1);
    // The command went to the basic panel, yet the exposure panel must show the new mode without
    // being reloaded by the test.
    EXPECT_TRUE(exposure.IsChecked(res::ids::exposure::kAuto)) << "every panel shows the defaults";
}

// The record panel's start button doubles as the preview switch, so its text changes from Start to
// Pause, while both capture buttons go from disabled to enabled. Each panel is refreshed by its
// own method before it is read.
TEST_F(PanelsTest, RecordAndFileSaveButtonsFollowThePreview) {
    saving::CRecordDlg& record = *CapturePage().RecordPanel();
    saving::CFileSaveDlg& fileSave = *CapturePage().FileSavePanel();
    EXPECT_EQ(record.ItemText(res::ids::record::kStart), InSuiteLanguage("Start", "开始"));
    EXPECT_FALSE(record.Item(res::ids::record::kCapture)->isEnabled());
    EXPECT_FALSE(fileSave.Item(res::ids::filesave::kCapture)->isEnabled());

    StartPreview();
    record.RefreshRecordPanel();
    fileSave.UpdateCaptureButtons();
    EXPECT_EQ(record.ItemText(res::ids::record::kStart), InSuiteLanguage("Pause", "暂停"));
    EXPECT_TRUE(record.Item(res::ids::record::kCapture)->isEnabled());
    EXPECT_TRUE(fileSave.Item(res::ids::filesave::kCapture)->isEnabled());
    EXPECT_FALSE(record.Item(res::ids::record::kCounter)->isVisible());

    // The frame rate travels as the second argument, and the panel shows the same text that
    // FrameRateText returns for 25000.
    record.SendMessage(appcore::kMsgRecordFrameRate, 1, 25000);
    EXPECT_EQ(record.ItemText(res::ids::record::kFrameRate), QStringLiteral("30.000"));
    // Started and stopped are sent as a pair, and after it the exposure progress timer must not be
    // running.
    record.SendMessage(appcore::kMsgPreviewStarted);
    record.SendMessage(appcore::kMsgPreviewStopped);
    EXPECT_FALSE(record.HasTimer(saving::CRecordDlg::kExposureProgressTimer));
}

// One control stands for each panel. The panels do not share a refresh call: three use
// UpdateControlStates, the parameter groups use UpdateGroupButtons.
TEST_F(PanelsTest, CameraPanelsAreDisabledWhileStoppedAndUsableWhilePreviewing) {
    panels::CExposureControlDlg& exposure = *CapturePage().ExposurePanel();
    panels::CColorControlDlg& color = *CapturePage().ColorPanel();
    panels::CFluorescenceDlg& fluorescence = *CapturePage().FluorescencePanel();
    panels::CParamGroupDlg& groups = *CapturePage().GroupsPanel();
    EXPECT_FALSE(exposure.Item(res::ids::exposure::kGain)->isEnabled());
    EXPECT_FALSE(color.Item(res::ids::color::kGamma)->isEnabled());
    EXPECT_FALSE(fluorescence.Item(res::ids::fluorescence::kGain)->isEnabled());
    EXPECT_FALSE(groups.Item(res::ids::paramgroups::kSave)->isEnabled());

    StartPreview();
    exposure.UpdateControlStates();
    color.UpdateControlStates();
    fluorescence.UpdateControlStates();
    groups.UpdateGroupButtons();
    EXPECT_TRUE(exposure.Item(res::ids::exposure::kGain)->isEnabled());
    EXPECT_TRUE(color.Item(res::ids::color::kGamma)->isEnabled());
    EXPECT_TRUE(fluorescence.Item(res::ids::fluorescence::kGain)->isEnabled());
    EXPECT_TRUE(groups.Item(res::ids::paramgroups::kSave)->isEnabled());

    // The exposure editor shows the camera's exposure time.
    exposure.UpdateExposureModeStates();
    CameraCurParameter current;
    ZORIzidedGetCurParameter(&current);
    ASSERT_NE(exposure.TimeEditor(), nullptr);
    // The editor's lowest value is 1, so a camera exposure of 0 ms would be shown as 1.
    EXPECT_EQ(exposure.TimeEditor()->GetValue(), std::max(1, current.exposureTimeMs));
}

// The constructor takes a layout number, not a pane count: 2 gives four panes, 1 gives two side by
// side at full height. Halves are rounded down, so 401 x 301 gives panes of 200 x 150, the fourth
// starting at (200, 150), and the odd pixel at the right and bottom stays uncovered.
TEST(SplitWindow, PanesShareTheWindowByLayout) {
    processing::CSplitWindow four(2);
    four.resize(401, 301);
    // The window is never shown, and Qt holds back the resize event of a hidden widget, so
    // Layout() is called directly.
    four.Layout();
    ASSERT_EQ(four.Panes().size(), 4u);
    EXPECT_EQ(four.Panes()[3]->geometry(), QRect(200, 150, 200, 150));
    processing::CSplitWindow two(1);
    two.resize(401, 301);
    two.Layout();
    ASSERT_EQ(two.Panes().size(), 2u);
    EXPECT_EQ(two.Panes()[1]->geometry(), QRect(200, 0, 200, 301));
}

}  // namespace
