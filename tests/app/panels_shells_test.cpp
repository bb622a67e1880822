// The panels' shared camera rules and their refresh operations on the simulated camera: controls follow a
// fresh read of the camera, the resolution lists come from the library, texts are formatted as shown.
#include <gtest/gtest.h>

#include "camera/ZORIzided.h"
#include "capture/FileSaveDlg.h"
#include "capture/RecordDlg.h"
#include "panels/BasicControlDlg.h"
#include "panels/CameraState.h"
#include "panels/ColorControlDlg.h"
#include "panels/ExposureControlDlg.h"
#include "panels/FluorescenceDlg.h"
#include "panels/ParamGroupDlg.h"
#include "platform/ListControl.h"
#include "platform/Messages.h"
#include "platform/ScriptedPrompts.h"
#include "processing/PicturePane.h"
#include "processing/SplitWindow.h"
#include "res/ControlIds.h"
#include "ui/RegisterSkinControls.h"
#include "ui/TimeEditor.h"
#include "zorizided/TestSeam.h"

namespace {

TEST(CameraTexts, ExposureTimeIsMinutesSecondsMilliseconds) {
    const std::pair<unsigned, const char*> cases[] = {
        {61001, "01:01:001"}, {999, "00:00:999"}, {0, "00:00:000"}, {3600000, "60:00:000"}};
    for (const auto& [ms, text] : cases) {
        EXPECT_EQ(panels::ExposureTimeText(ms), QString::fromLatin1(text)) << ms;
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
        EXPECT_EQ(panels::GainText(c.position, mgr), QString::fromLatin1(c.text)) << c.cameraType;
    }
}

TEST(CameraTexts, GainLabelCarriesItsUnitForTheDecibelModels) {
    EXPECT_EQ(panels::GainLabelFor(QStringLiteral("增益"), 10), QStringLiteral("增益(dB)"));
    EXPECT_EQ(panels::GainLabelFor(QStringLiteral("增益(dB)"), 4), QStringLiteral("增益(dB)"));
    EXPECT_EQ(panels::GainLabelFor(QStringLiteral("增益(dB)"), 0), QStringLiteral("增益"));
    EXPECT_EQ(panels::GainLabelFor(QStringLiteral("增益"), 2), QStringLiteral("增益"));
}

TEST(CameraTexts, ColourGainsAndFrameRate) {
    EXPECT_EQ(panels::CColorControlDlg::ColorGainText(64), QStringLiteral(" 1.00"));
    EXPECT_EQ(panels::CColorControlDlg::ColorGainText(96), QStringLiteral(" 1.50"));
    EXPECT_EQ(capture::CRecordDlg::FrameRateText(25000), QStringLiteral("30.000"));
}

class PanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::RegisterSkinControls();
        ASSERT_EQ(ZORIzidedSelectBackend("sim"), 1);
    }
    void TearDown() override {
        CameraMgrParameter mgr;
        ZORIzidedGetMgrParameter(&mgr);
        if (mgr.previewStopped == 0) {
            ZORIzidedUnInit();
        }
    }
    void StartPreview() { ASSERT_EQ(ZORIzidedInit(0, &imageWindow, nullptr, 1), 1); }

    QWidget imageWindow;
};

TEST_F(PanelsTest, BasicPanelEnablesCameraButtonsOnlyWhilePreviewing) {
    using namespace res::ids::basic;
    panels::CBasicControlDlg basic;
    for (int id : {kWhiteBalance, kDefault, kFlatField}) {
        EXPECT_FALSE(basic.Item(id)->isEnabled()) << id;
    }
    EXPECT_TRUE(basic.Item(kPreviewResolution)->isEnabled()) << "resolutions can change while stopped";
    EXPECT_TRUE(basic.Item(kStart)->isEnabled());

    StartPreview();
    basic.UpdateControlStates();
    EXPECT_TRUE(basic.Item(kDefault)->isEnabled());
    EXPECT_TRUE(basic.Item(kFlatField)->isEnabled());
    EXPECT_TRUE(basic.Item(kCrop)->isEnabled());
    EXPECT_FALSE(basic.Item(kRestore)->isEnabled());
}

TEST_F(PanelsTest, ResolutionListsComeFromTheLibraryWithItsSelection) {
    using namespace res::ids::basic;
    panels::CBasicControlDlg basic;
    basic.UpdateResolutionLists();
    CameraMgrParameter mgr;
    ZORIzidedGetMgrParameter(&mgr);
    platform::ListControl* preview = platform::AsListControl(basic.Item(kPreviewResolution));
    platform::ListControl* capture = platform::AsListControl(basic.Item(kCaptureResolution));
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
    EXPECT_EQ(basic.Item(kLockMarkPreview)->isVisible(), mgr.resLockState != 0);
}

TEST_F(PanelsTest, MirrorRequestsWaitForThePreview) {
    using namespace res::ids::basic;
    panels::CBasicControlDlg basic;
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
    platform::ScriptedPrompts& prompts = platform::InstallScriptedPrompts();
    panels::CBasicControlDlg basic;
    panels::CColorControlDlg color;
    int refreshes = 0;
    basic.SetColorPanel(&color);
    basic.SetRefreshAllPanels([&] { ++refreshes; });
    StartPreview();

    zorizided::testseam::RefuseWhiteBalance(true);
    basic.Command(kWhiteBalance);
    zorizided::testseam::ClearFaults();
    const auto boxes = prompts.RecordsOf(platform::PromptKind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.front().stringId, 61490);

    ZORIzidedSetAeState(0);
    basic.Command(kDefault);
    EXPECT_EQ(refreshes, 1);
    CameraCurParameter current;
    ZORIzidedGetCurParameter(&current);
    EXPECT_EQ(current.aeState, 1);
}

TEST_F(PanelsTest, RecordAndFileSaveButtonsFollowThePreview) {
    capture::CRecordDlg record;
    capture::CFileSaveDlg fileSave;
    EXPECT_EQ(record.ItemText(res::ids::record::kStart), QStringLiteral("开始"));
    EXPECT_FALSE(record.Item(res::ids::record::kCapture)->isEnabled());
    EXPECT_FALSE(fileSave.Item(res::ids::filesave::kCapture)->isEnabled());

    StartPreview();
    record.RefreshRecordPanel();
    fileSave.UpdateCaptureButtons();
    EXPECT_EQ(record.ItemText(res::ids::record::kStart), QStringLiteral("暂停"));
    EXPECT_TRUE(record.Item(res::ids::record::kCapture)->isEnabled());
    EXPECT_TRUE(fileSave.Item(res::ids::filesave::kCapture)->isEnabled());
    EXPECT_FALSE(record.Item(res::ids::record::kCounter)->isVisible());

    record.SendMessage(platform::kMsgRecordFrameRate, 1, 25000);
    EXPECT_EQ(record.ItemText(res::ids::record::kFrameRate), QStringLiteral("30.000"));
    record.SendMessage(platform::kMsgPreviewStarted);
    record.SendMessage(platform::kMsgPreviewStopped);
    EXPECT_FALSE(record.HasTimer(capture::CRecordDlg::kExposureProgressTimer));
}

TEST_F(PanelsTest, CameraPanelsAreDisabledWhileStoppedAndUsableWhilePreviewing) {
    panels::CExposureControlDlg exposure;
    panels::CColorControlDlg color;
    panels::CFluorescenceDlg fluorescence;
    panels::CParamGroupDlg groups;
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
    EXPECT_EQ(exposure.TimeEditor()->GetValue(), std::max(1, current.exposureTimeMs));
}

TEST(SplitWindow, PanesShareTheWindowByLayout) {
    processing::CSplitWindow four(2);
    four.resize(401, 301);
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
