// The camera sections drive the camera: a control of the real capture page is used by its id, then the
// camera's records are read back or its frames measured. The simulated camera renders a believable scene, so
// brightness follows exposure and gain.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <opencv2/core.hpp>

#include "WaitFor.h"
#include "app/TopBar.h"
#include "appcore/AppMessages.h"
#include "appcore/CameraPanelRules.h"
#include "camera/ZORIzided.h"
#include "frame_fixture.h"
#include "live/LivePreviewDlg.h"
#include "pages/CaptureToolBar.h"
#include "panels/BasicControlDlg.h"
#include "panels/ColorControlDlg.h"
#include "panels/ExposureControlDlg.h"
#include "panels/ExposureSteps.h"
#include "panels/FluorescenceDlg.h"
#include "panels/ParamGroupDlg.h"
#include "panels/RegionPicker.h"
#include "platform/ListControl.h"
#include "platform/ModalDialog.h"
#include "platform/ScriptedPrompts.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "res/Strings.h"
#include "saving/FileSaveDlg.h"
#include "saving/RecordDlg.h"
#include "ui/SectionDlg.h"
#include "ui/SkinNumberEdit.h"
#include "ui/SkinRangeSlider.h"
#include "ui/SkinSlider.h"
#include "ui/TimeEditor.h"
#include "zorizided/TestSeam.h"

namespace {

using testsupport::WaitFor;

// Averages the channel means into one number. cv::mean fills a four-element Scalar and leaves the
// unused ones at 0, so the sum stops at the image's own channel count: means of 30, 60 and 90 give
// 60, and dividing by 4 would give 45. An image may therefore have one to four channels.
double MeanBrightness(const cv::Mat& image) {
    const cv::Scalar mean = cv::mean(image);
    const int channels = image.channels();
    double sum = 0;
    for (int c = 0; c < channels; ++c) {
        sum += mean[c];
    }
    return sum / channels;
}

// Shared set-up for the tests that need a running program with a live camera. A test calls
// StartWith first, then reaches the panels through the accessors below. They dereference what the
// capture page returns, so they hold only while `frame` exists.
class CameraPanelsTest : public frametest::FrameTest {
protected:
    // The simulated cameras belong to the library, not to this object, so a swapped model would
    // still be plugged in for the next test. Model 4 is put back whenever StartWith was given a
    // model, even if that model was 4 itself.
    void TearDown() override {
        FrameTest::TearDown();
        if (model != 0) {
            zorizided::testseam::UnplugAllSimCameras();
            zorizided::testseam::PlugSimCamera(4);
        }
    }
    // The program started with one camera of `modelCode`, previewing as the user starts it.
    void StartWith(int modelCode = 0) {
        // Remembered before any step that can fail, so TearDown restores the usual camera even
        // when an ASSERT below ends the set-up early.
        model = modelCode;
        if (model != 0) {
            // The swap comes before MakeFrame, so the program starts with the wanted model as the
            // one camera plugged in.
            zorizided::testseam::UnplugAllSimCameras();
            zorizided::testseam::PlugSimCamera(model);
        }
        MakeFrame("sim");
        if (model != 0) {
            // With a named model the choice is made here: the library refreshes its camera list,
            // takes the model, and then the frame is told. CameraChosen comes last because the
            // frame has to catch up with a camera set behind its back.
            ASSERT_EQ(QVCReflashCamera(), 1);
            ASSERT_EQ(QVCSetCamera(model), 1);
            frame->CameraChosen();
        }
        // Toggle starts or stops depending on the present state, so this relies on the new frame
        // not previewing yet. The assertion after it catches the opposite case.
        frame->Preview().Toggle();
        ASSERT_TRUE(appcore::CameraPreviewing());
        Settle();
    }
    // Handling one event can post another, for example a slider move that leads to an announcement
    // to another panel, so the queue is worked through several times. processEvents does not wait
    // for timers that are not yet due; tests that depend on time use WaitFor instead.
    static void Settle() {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
        }
    }
    // Mean brightness of a frame processed after the settings now in force.
    static double Brightness() {
        // Two frames are taken into the same Mat and the second one counts, since the first may
        // have been under way when the setting changed. EXPECT is used because an ASSERT cannot
        // leave a function that returns a value.
        cv::Mat display;
        EXPECT_TRUE(zorizided::testseam::NextFrame(&display));
        EXPECT_TRUE(zorizided::testseam::NextFrame(&display));
        return MeanBrightness(display);
    }
    // Moves a slider and lets the resulting events run, so the caller can read the camera straight
    // afterwards. `position` is in the slider's own units: for a normal exposure that is
    // milliseconds, for a long exposure it must first be converted with ZORIzidedTimeToValue. A
    // wrong id fails here with the id in the message.
    static void MoveSlider(platform::Panel& panel, int id, int position) {
        ui::CSkinSlider* slider = panel.ItemAs<ui::CSkinSlider>(id);
        ASSERT_NE(slider, nullptr) << id;
        slider->StepTo(position);
        Settle();
    }
    panels::CExposureControlDlg& Exposure() const { return *CapturePage().ExposurePanel(); }
    panels::CColorControlDlg& Color() const { return *CapturePage().ColorPanel(); }
    panels::CFluorescenceDlg& Fluorescence() const { return *CapturePage().FluorescencePanel(); }
    panels::CParamGroupDlg& Groups() const { return *CapturePage().GroupsPanel(); }
    // A button of the groups panel pressed with `name` in the name box; the last message it showed.
    platform::PromptRecord PressGroupButton(int button, const char* name) {
        // Old records are dropped first, so the last message box found below belongs to this
        // press. If the press shows none, an empty record is returned, and callers recognise that
        // by a stringId of 0.
        prompts->ClearRecords();
        Groups().SetItemText(res::ids::paramgroups::kName, QString::fromUtf8(name));
        Groups().Command(button);
        const auto boxes = MessageBoxes();
        return boxes.empty() ? platform::PromptRecord() : boxes.back();
    }
    panels::CBasicControlDlg& Basic() const { return *CapturePage().BasicPanel(); }
    // The record panel's exposure progress restarts with the exposure time of every announcement (0xB00).
    int AnnouncedProgressMax() const {
        // The announcement reaches the record panel through the event queue, so it is let through
        // before the range is read. The maximum is the exposure time divided by 15 in whole
        // numbers, plus 1: 300 ms gives 21, 2000 ms gives 134.
        Settle();
        return CapturePage()
            .RecordPanel()
            ->ItemAs<ui::CSkinSlider>(res::ids::record::kExposureProgress)
            ->GetRangeMax();
    }

    // 0 means that the camera already plugged in is used as it is; TearDown then has nothing to
    // put back.
    int model = 0;
};

TEST_F(CameraPanelsTest, ManualExposureAndGainChangeTheLiveBrightness) {
    using namespace res::ids::exposure;
    StartWith();
    // An aeState of 0 is manual and 1 is automatic. The exposure slider and the target slider
    // exclude each other, so one is enabled exactly when the other is not in these checks.
    Exposure().Command(kManual);
    ASSERT_EQ(appcore::ReadCur().aeState, 0);
    EXPECT_TRUE(Exposure().Item(kExposure)->isEnabled());
    EXPECT_FALSE(Exposure().Item(kTarget)->isEnabled());

    MoveSlider(Exposure(), kExposure, 20);
    ASSERT_EQ(appcore::ReadCur().exposureTimeMs, 20);
    EXPECT_EQ(Exposure().TimeEditor()->GetValue(), 20) << "the editor follows the camera";
    MoveSlider(Exposure(), kExposure, 300);
    EXPECT_EQ(AnnouncedProgressMax(), 300 / 15 + 1) << "the record panel was told";
    // Back to 20 ms before measuring, so the pair compared is 20 against 10. Half the exposure
    // should give half the brightness, and the tolerance accepts ratios from 0.38 to 0.62.
    MoveSlider(Exposure(), kExposure, 20);
    const double at20 = Brightness();
    MoveSlider(Exposure(), kExposure, 10);
    ASSERT_EQ(appcore::ReadCur().exposureTimeMs, 10);
    const double at10 = Brightness();
    EXPECT_NEAR(at10 / at20, 0.5, 0.12) << at10 << " against " << at20;

    // The gain is doubled from whatever the camera has now, not set to a fixed number. The
    // exposure stays at 10 ms, so `at10` is the right baseline; asking for 1.5 times rather than 2
    // leaves room for a scene that does not scale exactly.
    const int gain = appcore::ReadCur().gainValue;
    MoveSlider(Exposure(), kGain, gain * 2);
    EXPECT_EQ(appcore::ReadCur().gainValue, gain * 2);
    EXPECT_EQ(Exposure().ItemText(kGainText), QString::number(gain * 2));
    EXPECT_GT(Brightness(), at10 * 1.5);
}

TEST_F(CameraPanelsTest, TypedExposureIsClampedToTheModelAndShown) {
    using namespace res::ids::exposure;
    StartWith();
    Exposure().Command(kManual);
    ui::CTimeEditor& editor = *Exposure().TimeEditor();
    // The upper limit comes from the editor's range, as it depends on the model. It has to be
    // above 1, or the two clamps tested here could not be told apart.
    const int maximum = editor.Range().MaximumMs();
    ASSERT_GT(maximum, 1);
    ui::CSkinNumberEdit* minutes = editor.FieldEdit(ui::TimeRange::kMinutes);
    ui::CSkinNumberEdit* seconds = editor.FieldEdit(ui::TimeRange::kSeconds);
    struct Case {
        ui::CSkinNumberEdit* field;
        const char* typed;
        int expected;
    };
    // One case for each end of the range. 99 minutes is 5,940,000 ms and is cut to the model's
    // maximum; 0 typed into the seconds of a 5-second value leaves 0 ms, which is raised to 1.
    const Case cases[] = {{minutes, "99", maximum}, {seconds, "0", 1}};
    for (const Case& c : cases) {
        // Each case starts from 5 seconds. Without this the second case would begin at the maximum
        // left by the first, and clearing its seconds need not bring the total to 0.
        editor.SetValue(5000);
        c.field->setFocus();
        // The typed digits must replace the field's text, not be added to it.
        c.field->selectAll();
        QTest::keyClicks(c.field, QString::fromLatin1(c.typed));
        c.field->clearFocus();  // a typed field is taken when the user leaves it
        Settle();
        // The clamped time has to arrive in three places: the editor that was typed into, the
        // camera, and the slider beside it.
        EXPECT_EQ(editor.GetValue(), c.expected) << c.typed;
        EXPECT_EQ(appcore::ReadCur().exposureTimeMs, c.expected) << c.typed;
        EXPECT_EQ(Exposure().ItemAs<ui::CSkinSlider>(kExposure)->GetPos(), c.expected) << c.typed;
    }
}

TEST_F(CameraPanelsTest, AutomaticExposureReachesANewTargetAndLockFreezesIt) {
    using namespace res::ids::exposure;
    StartWith();
    Exposure().Command(kAuto);
    ASSERT_EQ(appcore::ReadCur().aeState, 1);
    // The target is on the same scale as the mean brightness of a frame, so 60 is accepted once
    // the measured mean lies between 48 and 72. The control loop needs several frames, and each
    // poll fetches two, hence the limit of 15 seconds.
    MoveSlider(Exposure(), kTarget, 60);
    EXPECT_EQ(appcore::ReadCur().aeTarget, 60);
    EXPECT_TRUE(WaitFor([] { return std::abs(Brightness() - 60) < 12; }, 15000)) << Brightness();

    // A check box is driven in two calls: SetChecked gives it the new state and Command delivers
    // the press, whose handler finds the box as the user left it.
    Exposure().SetChecked(kLock, true);
    Exposure().Command(kLock);
    // While locked the camera reports aeState 0, the same as in manual mode. Only aeLockState
    // tells the two apart, which is why the panel can keep Automatic checked and the exposure
    // slider disabled.
    const CameraMgrParameter mgr = appcore::ReadMgr();
    EXPECT_EQ(mgr.aeLockState, 1);
    EXPECT_EQ(appcore::ReadCur().aeState, 0);
    EXPECT_TRUE(Exposure().IsChecked(kAuto)) << "a locked exposure still shows as automatic";
    EXPECT_FALSE(Exposure().Item(kExposure)->isEnabled());

    // Choosing manual also releases the lock, both in the library and on the check box; a lock
    // left behind would make the panel show automatic exposure again.
    Exposure().Command(kManual);
    EXPECT_EQ(appcore::ReadMgr().aeLockState, 0);
    EXPECT_FALSE(Exposure().IsChecked(kLock));
}

TEST_F(CameraPanelsTest, FrameSpeedAndBitDepthReachTheCamera) {
    using namespace res::ids::exposure;
    StartWith();  // model 4 has 16-bit data
    Exposure().Command(kDepth16);
    EXPECT_EQ(appcore::ReadCur().dataWide16, 1);
    EXPECT_TRUE(Exposure().IsChecked(kDepth16));
    Exposure().Command(kDepth8);
    EXPECT_EQ(appcore::ReadCur().dataWide16, 0);
    // The camera's numbers run against the order one might expect: high speed reads back as 1 and
    // normal speed as 2.
    Exposure().Command(kSpeedHigh);
    EXPECT_EQ(appcore::ReadCur().frameSpeed, 1);
    EXPECT_TRUE(Exposure().IsChecked(kSpeedHigh));
    Exposure().Command(kSpeedNormal);
    EXPECT_EQ(appcore::ReadCur().frameSpeed, 2);
}

TEST_F(CameraPanelsTest, LongExposureWaitsForItsApplyButton) {
    using namespace res::ids::exposure;
    StartWith(10);
    Exposure().Command(kManual);
    Exposure().SetChecked(kLongExposure, true);
    Exposure().Command(kLongExposure);
    ASSERT_EQ(appcore::ReadMgr().longExposureState, 1);
    EXPECT_TRUE(Exposure().Item(kApplyLong)->isVisible());
    // Kept to show that moving the slider alone does not change the camera while long exposure is
    // on.
    const int before = appcore::ReadCur().exposureTimeMs;

    int value = 0;
    // With long exposure on, slider positions are no longer milliseconds. The library converts
    // 2000 ms to a position, and the editor reading 2000 afterwards shows that the panel converts
    // it back.
    ZORIzidedTimeToValue(&value, 2000);
    MoveSlider(Exposure(), kExposure, value);
    EXPECT_EQ(Exposure().TimeEditor()->GetValue(), 2000);
    EXPECT_EQ(appcore::ReadCur().exposureTimeMs, before) << "nothing is sent before the apply button";
    Exposure().Command(kApplyLong);
    EXPECT_EQ(appcore::ReadCur().exposureTimeMs, 2000);
    EXPECT_EQ(AnnouncedProgressMax(), 2000 / 15 + 1);
    cv::Mat display;
    // The first frame only marks a starting point. The clock starts as it arrives, so the gap to
    // the next one covers a whole exposure; the limit of 1800 instead of 2000 allows for the first
    // frame being handed over a little late.
    ASSERT_TRUE(zorizided::testseam::NextFrame(&display));
    QElapsedTimer apart;
    apart.start();
    ASSERT_TRUE(zorizided::testseam::NextFrame(&display));
    // No frame can come sooner than its exposure; how much later depends on the machine's load.
    EXPECT_GE(apart.elapsed(), 1800) << "frames come at least one long exposure apart";

    Exposure().SetChecked(kLongExposure, false);
    Exposure().Command(kLongExposure);
    EXPECT_EQ(appcore::ReadMgr().longExposureState, 0);
    EXPECT_FALSE(Exposure().Item(kApplyLong)->isVisible());
}

TEST_F(CameraPanelsTest, WhiteBalanceBringsTheChannelsTogether) {
    using namespace res::ids::color;
    StartWith();
    // The gains are set directly in the library, in the order red, green, blue, without the colour
    // panel taking part. LoadCurrentValues then brings its sliders up to date.
    ASSERT_EQ(ZORIzidedSetGain(40, 64, 110), 1);  // a strongly tinted picture
    Color().LoadCurrentValues();
    // Measures the tint as the largest channel mean minus the smallest, so a neutral picture gives
    // about 0 and means of 90, 60 and 45 give 45. As in Brightness, the second of two frames is
    // the one measured.
    auto spread = [] {
        cv::Mat display;
        zorizided::testseam::NextFrame(&display);
        zorizided::testseam::NextFrame(&display);
        const cv::Scalar mean = cv::mean(display);
        return std::max({mean[0], mean[1], mean[2]}) - std::min({mean[0], mean[1], mean[2]});
    };
    const double tinted = spread();
    // The button is on the basic panel while the results are read from the colour panel, so this
    // also checks that one panel's change reaches the other.
    Basic().Command(res::ids::basic::kWhiteBalance);
    EXPECT_TRUE(MessageBoxes().empty());
    // Compared with the tint measured before, not with a fixed limit, so the check does not depend
    // on how strongly this scene shows the gains.
    EXPECT_LT(spread(), tinted / 3);
    const CameraCurParameter current = appcore::ReadCur();
    EXPECT_EQ(Color().ItemAs<ui::CSkinSlider>(kRed)->GetPos(), current.gainRed) << "the colour panel follows";
    EXPECT_EQ(Color().ItemText(kBlueText), panels::CColorControlDlg::ColorGainText(current.gainBlue));

    Color().Command(kDefault);
    EXPECT_EQ(appcore::ReadCur().gainRed, 64) << "colour defaults";
    EXPECT_EQ(Color().ItemAs<ui::CSkinSlider>(kRed)->GetPos(), 64);
}

// The picker is driven as the user drives it: a press and release in the allowed area, then OK.
platform::ScriptedPrompts& QueuePick(platform::ScriptedPrompts& prompts, QPoint screenPoint) {
    // Nothing is picked yet: the function is stored and runs when the next modal dialog opens. The
    // point is captured by value because the handler outlives this call.
    prompts.QueueModal([screenPoint](QDialog& dialog) {
        // If some other dialog opens instead, it is cancelled, so the test goes on and fails on
        // its own checks.
        auto* picker = dynamic_cast<panels::CRegionPicker*>(platform::ModalDialog::Of(dialog));
        if (picker == nullptr) {
            return platform::IDCANCEL;
        }
        // The point is given in screen coordinates and the picker takes its own, so the dialog's
        // position is subtracted: (500, 400) with the dialog at (100, 50) becomes (400, 350).
        const QPoint local = screenPoint - picker->Dialog().pos();
        QTest::mousePress(picker, Qt::LeftButton, {}, local);
        QTest::mouseRelease(picker, Qt::LeftButton, {}, local);
        picker->Command(res::ids::regionpicker::kOk);
        return picker->Dialog().result();
    });
    return prompts;
}

TEST_F(CameraPanelsTest, CropPicksARegionOfTheLiveImageAndAStopTakesItBack) {
    StartWith();
    QWidget* image = frame->LivePreview()->ImageControl();
    QRect full;
    // The shown region before cropping, against which the cropped, restored and restarted regions
    // are compared.
    ZORIzidedGetShowRect(&full);
    const QPoint centre = image->mapToGlobal(image->rect().center());
    // Must be queued before the crop command, which opens the picker and does not return until it
    // is closed.
    QueuePick(*prompts, centre);
    frame->CaptureToolBar()->Command(res::ids::capturetools::kCrop);
    ASSERT_EQ(prompts->RecordsOf(platform::PromptKind::Modal).size(), 1u);
    EXPECT_EQ(prompts->RecordsOf(platform::PromptKind::Modal).front().dialogId, 152);
    EXPECT_TRUE(Basic().IsCropped());
    QRect cropped;
    ZORIzidedGetShowRect(&cropped);
    EXPECT_LT(cropped.width(), full.width()) << "an 80-pixel square of the shown image";
    EXPECT_TRUE(Basic().Item(res::ids::basic::kRestore)->isEnabled());

    frame->CaptureToolBar()->Command(res::ids::capturetools::kRestore);
    EXPECT_FALSE(Basic().IsCropped()) << "the tool bar's restore";
    QRect restored;
    ZORIzidedGetShowRect(&restored);
    EXPECT_EQ(restored.size(), full.size());

    // Cropped a second time, so that the stop below has a crop to take back; the first one was
    // already restored.
    QueuePick(*prompts, centre);
    frame->CaptureToolBar()->Command(res::ids::capturetools::kCrop);
    ASSERT_TRUE(Basic().IsCropped());
    frame->Preview().Toggle();
    EXPECT_FALSE(Basic().IsCropped());
    // The preview runs again before the region is read, so the size checked is that of the new
    // live image and not a leftover of the stopped one.
    frame->Preview().Toggle();
    QRect after;
    ZORIzidedGetShowRect(&after);
    EXPECT_EQ(after.size(), full.size()) << "the crop did not survive the stop";
}

// The picker lets the user pick a region of `size` points centred on `screenPoint`: a click makes the
// 80-point square, its bottom-right handle dragged in makes it smaller, then OK.
platform::ScriptedPrompts& QueuePickOfSize(platform::ScriptedPrompts& prompts, QPoint screenPoint,
                                           QSize size) {
    // Like QueuePick, stored until the picker opens, with point and size captured by value. It
    // makes two gestures: the click that creates the square, then a drag of its corner.
    prompts.QueueModal([screenPoint, size](QDialog& dialog) {
        auto* picker = dynamic_cast<panels::CRegionPicker*>(platform::ModalDialog::Of(dialog));
        if (picker == nullptr) {
            return platform::IDCANCEL;
        }
        const QPoint local = screenPoint - picker->Dialog().pos();
        QTest::mousePress(picker, Qt::LeftButton, {}, local);
        QTest::mouseRelease(picker, Qt::LeftButton, {}, local);
        // Read back from the picker rather than assumed, since the square is clipped when the
        // click is near the edge of the allowed area.
        const QRect square = picker->Tracker().rect;
        // The handle is gripped 3 points outside the corner and released at the same offset from
        // the wanted corner, so the square shrinks by exactly the distance dragged. With a square
        // at (160, 110) and a size of 21, the drag goes from (243, 193) to (184, 134), which is 59
        // points each way.
        const QPoint handle = square.topLeft() + QPoint(square.width() + 3, square.height() + 3);
        const QPoint to = handle - QPoint(square.width() - size.width(), square.height() - size.height());
        QTest::mousePress(picker, Qt::LeftButton, {}, handle);
        // Built by hand so that the event carries the left button as held down; in a move event no
        // button is the cause, hence NoButton beside it.
        QMouseEvent move(QEvent::MouseMove, to, picker->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(picker, &move);
        QTest::mouseRelease(picker, Qt::LeftButton, {}, to);
        picker->Command(res::ids::regionpicker::kOk);
        return picker->Dialog().result();
    });
    return prompts;
}

// The camera crops to at least 16 × 16 of its pixels while the picker takes any region from 6 × 6 points: a
// region the camera refuses leaves the live image whole, the panel uncropped, and the user told why.
TEST_F(CameraPanelsTest, ACropTheCameraRefusesLeavesTheLiveImageWholeAndSaysWhy) {
    using namespace res::ids::capturetools;
    StartWith();
    struct Case {
        const char* name;
        int zoomIns;  // from 1:1
        QSize picked;
        bool crops;
    };
    // The limit is counted in camera pixels, the pick in points. At 1:1 they agree, so 16 points
    // just pass and 6 do not. Zoomed in, a camera pixel covers more than one point: 21 points are
    // then fewer than 16 pixels and are refused, while 40 are enough.
    const Case cases[] = {
        {"SixPointsAtOneToOne", 0, {6, 6}, false},
        {"AShortDragAtZoomTwo", 2, {21, 21}, false},
        {"FortyPointsAtZoomTwo", 2, {40, 40}, true},
        {"SixteenPointsAtOneToOne", 0, {16, 16}, true},
    };
    pages::CCaptureToolBar& tools = *frame->CaptureToolBar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts->ClearRecords();
        // The zoom is left over from the case before, so each case returns to 1:1 and then counts
        // its own steps.
        tools.Command(kZoomActual);
        for (int i = 0; i < c.zoomIns; ++i) {
            tools.Command(kZoomIn);
        }
        QRect whole;
        ASSERT_EQ(ZORIzidedGetShowRect(&whole), 1);
        // Worked out after zooming, because the visible part of the live image changes with the
        // zoom and the pick has to land inside it.
        const QRect visible = panels::VisibleLiveRect(*frame->LivePreview());
        QueuePickOfSize(*prompts, visible.center(), c.picked);
        tools.Command(kCrop);
        QRect shown;
        ASSERT_EQ(ZORIzidedGetShowRect(&shown), 1);
        EXPECT_EQ(Basic().IsCropped(), c.crops);
        // Crop and Restore are enabled in turn: a refused crop must leave Crop available and
        // Restore off, as if nothing had been picked.
        EXPECT_EQ(Basic().Item(res::ids::basic::kCrop)->isEnabled(), !c.crops);
        EXPECT_EQ(Basic().Item(res::ids::basic::kRestore)->isEnabled(), c.crops);
        if (c.crops) {
            EXPECT_TRUE(MessageBoxes().empty());
            EXPECT_LT(shown.width(), whole.width());
            // Takes the crop back, so the next case again starts from the whole image.
            tools.Command(kRestore);
            continue;
        }
        EXPECT_EQ(shown, whole) << "the live image stays whole";
        ASSERT_EQ(MessageBoxes().size(), 1u);
        // The message is a format string with values filled in, so only the part before its first
        // % can be compared with the resource. The minimum size is looked for separately.
        const QString text = MessageBoxes().front().text;
        EXPECT_TRUE(text.startsWith(res::LoadString(res::kStrCropRefused).section(u'%', 0, 0)))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("16 × 16"))) << text.toStdString();
    }
}

TEST_F(CameraPanelsTest, CancelledPickLeavesTheLiveImageWhole) {
    StartWith();
    Basic().CropPreview();  // nothing queued: the picker is cancelled
    EXPECT_FALSE(Basic().IsCropped());
    EXPECT_TRUE(Basic().Item(res::ids::basic::kCrop)->isEnabled());
    // The same cancelled picker, now opened by the area white balance: giving up a pick is not an
    // error, so no message is shown.
    Color().Command(res::ids::color::kAreaWhiteBalance);
    EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(CameraPanelsTest, AreaWhiteBalanceMeasuresThePickedRegion) {
    using namespace res::ids::color;
    StartWith();
    // The starting gains are uneven, so a working balance has to move red away from 48; with a
    // balanced start an unchanged value would prove nothing.
    ASSERT_EQ(ZORIzidedSetGain(48, 64, 80), 1);
    Brightness();  // a frame to measure
    QWidget* image = frame->LivePreview()->ImageControl();
    // Queued ahead of the command for the same reason as a crop: the command runs the picker to
    // its end and then measures.
    QueuePick(*prompts, image->mapToGlobal(image->rect().center()));
    Color().Command(kAreaWhiteBalance);
    EXPECT_TRUE(MessageBoxes().empty()) << ZORIzidedGetLastError();
    const CameraCurParameter current = appcore::ReadCur();
    EXPECT_NE(current.gainRed, 48);
    EXPECT_EQ(Color().ItemAs<ui::CSkinSlider>(kRed)->GetPos(), current.gainRed);
}

TEST(RegionPicker, GesturesOfTheOverlay) {
    // These tests use no fixture, so they install the scripted prompts themselves and take them
    // away again in their last line.
    platform::InstallScriptedPrompts();
    panels::CRegionPicker picker;
    const QPoint origin = picker.Dialog().pos();
    // The allowed area is given in screen coordinates, while mouse events and the tracker use the
    // picker's own. `origin` is the difference between the two.
    picker.SetAllowedArea(QRect(origin + QPoint(100, 100), QSize(400, 300)));
    // Turns a position inside the allowed area into the picker's coordinates; the area starts at
    // (100, 100), so local(0, 0) is its top left corner.
    auto local = [&](int x, int y) { return QPoint(100 + x, 100 + y); };
    QWidget* ok = picker.Item(res::ids::regionpicker::kOk);

    // A click without moving gives an 80 × 80 square, clipped to the allowed area, with OK shown.
    QTest::mousePress(&picker, Qt::LeftButton, {}, local(200, 150));
    QTest::mouseRelease(&picker, Qt::LeftButton, {}, local(200, 150));
    // The square is centred on the click: 40 to the left of 200 and 40 above 150 gives (160, 110).
    EXPECT_EQ(picker.Tracker().rect, QRect(local(160, 110), QSize(80, 80)));
    // isHidden asks for the button's own state, so the check holds whether or not the picker
    // itself is on the screen.
    EXPECT_FALSE(ok->isHidden());
    QTest::mouseClick(&picker, Qt::RightButton, {}, local(0, 0));
    EXPECT_TRUE(picker.Tracker().rect.isEmpty()) << "a right click clears the selection";
    EXPECT_TRUE(ok->isHidden());

    // Dragging 10 pixels pushes the far corner 25 pixels from the start; the near corner is 4 in.
    QTest::mousePress(&picker, Qt::LeftButton, {}, local(200, 150));
    QMouseEvent move(QEvent::MouseMove, local(210, 160), picker.mapToGlobal(local(210, 160)), Qt::NoButton,
                     Qt::LeftButton, {});
    QCoreApplication::sendEvent(&picker, &move);
    QTest::mouseRelease(&picker, Qt::LeftButton, {}, local(210, 160));
    // The drag started at (200, 150). The near corner is 4 in, at (204, 154), the far one 25 away,
    // at (225, 175), which leaves 25 - 4 = 21 on each side.
    EXPECT_EQ(picker.Tracker().rect, QRect(local(204, 154), QSize(21, 21)));

    // Moving the selection cannot take it out of the allowed area.
    QTest::mousePress(&picker, Qt::LeftButton, {}, local(210, 160));
    // The press before this was at (210, 160), inside the selection, so the drag moves it instead
    // of starting a new one. The target lies far outside the area on purpose.
    QMouseEvent away(QEvent::MouseMove, local(900, 900), picker.mapToGlobal(local(900, 900)), Qt::NoButton,
                     Qt::LeftButton, {});
    QCoreApplication::sendEvent(&picker, &away);
    QTest::mouseRelease(&picker, Qt::LeftButton, {}, local(900, 900));
    // The selection stops with its far edges on the area's edges: 400 - 21 = 379 and 300 - 21 =
    // 279. Its size is unchanged, so it was stopped and not clipped.
    EXPECT_EQ(picker.Tracker().rect, QRect(local(379, 279), QSize(21, 21)));
    QRect chosen;
    ASSERT_TRUE(picker.GetSelection(&chosen));
    // GetSelection answers in screen coordinates, which is the tracker's rectangle moved by the
    // dialog's position.
    EXPECT_EQ(chosen, picker.Tracker().rect.translated(origin));

    // Two right clicks are needed because a selection still exists: the first clears it, the
    // second finds nothing to clear and cancels the dialog.
    QTest::mouseClick(&picker, Qt::RightButton, {}, local(0, 0));
    QTest::mouseClick(&picker, Qt::RightButton, {}, local(0, 0));
    EXPECT_EQ(picker.Dialog().result(), platform::IDCANCEL) << "a second right click closes";
    platform::SetPrompts(nullptr);
}

// On a scaled screen the copy of the screen has more pixels than points. Whatever the ratio, the picker shows
// the screen pixel for pixel, darkened outside the selection and clear inside it, and picks in points.
TEST(RegionPicker, ScaledScreensAreShownAndPickedPixelForPixel) {
    platform::InstallScriptedPrompts();
    const QRect points(0, 0, 400, 300);
    // Neighbouring pixels get different colours, so a picture that is shifted, scaled or smoothed
    // does not match. Each part wraps at 256; pixel (10, 20), for example, is red 30, green 100
    // and blue 210.
    auto pattern = [](int x, int y) {
        return QColor(qRgb((x * 3) & 255, (y * 5) & 255, ((x ^ y) * 7) & 255));
    };
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        // The size in pixels: 400 × 300 points become 600 × 450 at a ratio of 1.5.
        QImage screen((QSizeF(points.size()) * ratio).toSize(), QImage::Format_RGB32);
        for (int y = 0; y < screen.height(); ++y) {
            for (int x = 0; x < screen.width(); ++x) {
                screen.setPixelColor(x, y, pattern(x, y));
            }
        }
        QPixmap copy = QPixmap::fromImage(screen);
        // The ratio tells Qt that the larger pixmap still covers 400 × 300 points; without it the
        // copy would be taken as that many points wide.
        copy.setDevicePixelRatio(ratio);
        panels::CRegionPicker picker({points, copy});
        picker.SetAllowedArea(points);
        QTest::mousePress(&picker, Qt::LeftButton, {}, QPoint(200, 150));
        QTest::mouseRelease(&picker, Qt::LeftButton, {}, QPoint(200, 150));
        // The usual 80-point square around (200, 150). It is the same at each ratio, as the
        // selection is kept in points and not in pixels.
        const QRect selection(160, 110, 80, 80);
        QRect picked;
        ASSERT_TRUE(picker.GetSelection(&picked));
        EXPECT_EQ(picked, selection) << "picked in points";

        // The target has the same pixels and ratio as the screen copy, so a pixel at (x, y) here
        // can be compared directly with pattern(x, y).
        QImage shown(screen.size(), QImage::Format_RGB32);
        shown.setDevicePixelRatio(ratio);
        {
            // The inner block ends the painter before the image's pixels are read. Rendering with
            // DrawWindowBackground alone leaves out the child widgets, so the buttons do not cover
            // the picture being compared.
            QPainter painter(&shown);
            picker.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        }
        int inside = 0;
        int outside = 0;
        // Every seventh pixel in each direction is enough and keeps the test quick.
        for (int y = 0; y < shown.height(); y += 7) {
            for (int x = 0; x < shown.width(); x += 7) {
                // The loop counts pixels while the selection is in points, so the position is
                // divided by the ratio before it is placed inside or outside.
                const QPointF point = QPointF(x, y) / ratio;
                const QColor expected = pattern(x, y);
                const QColor seen = shown.pixelColor(x, y);
                // Points from 2 inside the selection's edge to 12 outside it are not compared,
                // since the border and its handles are drawn there.
                if (QRectF(selection).adjusted(2, 2, -2, -2).contains(point)) {
                    ++inside;
                    ASSERT_EQ(seen, expected) << "clear at pixel " << x << "," << y;
                } else if (!QRectF(selection).adjusted(-12, -12, 12, 12).contains(point)) {
                    ++outside;
                    // Outside the selection each colour part is halved; the tolerance of 1 covers
                    // rounding, as 255 halves to 127 or 128.
                    ASSERT_NEAR(seen.red(), expected.red() / 2, 1) << "dark at pixel " << x << "," << y;
                    ASSERT_NEAR(seen.green(), expected.green() / 2, 1) << "dark at pixel " << x << "," << y;
                    ASSERT_NEAR(seen.blue(), expected.blue() / 2, 1) << "dark at pixel " << x << "," << y;
                }
            }
        }
        // Makes sure that the loops really compared something. At a ratio of 1 there are 11 × 11 =
        // 121 samples inside and 2269 outside, and larger ratios give more.
        EXPECT_GT(inside, 100);
        EXPECT_GT(outside, 1000);
    }
    platform::SetPrompts(nullptr);
}

TEST_F(CameraPanelsTest, LevelsFollowTheSliderTheTypedValuesAndTheCamera) {
    using namespace res::ids::fluorescence;
    StartWith();
    ui::CSkinRangeSlider& levels = *Fluorescence().LevelsSlider();
    levels.MoveThumb(ui::RangeThumb::kUpper, 94);
    Settle();
    // Started at -1, which is no valid level, so a call that fills in nothing cannot pass for a
    // correct answer.
    int low = -1;
    int high = -1;
    ZORIzidedGetLevelsValues(&low, &high);
    // The slider runs from 0 to 188 and the levels from 0 to 255, so 94 stands for 94 × 255 / 188
    // = 127.5, cut to 127.
    EXPECT_EQ(high, 127) << "a handle at 94 sends 127";
    EXPECT_EQ(Fluorescence().ItemText(kLevelsHigh), QStringLiteral("127"));

    Fluorescence().SetItemInt(kLevelsLow, 0);
    Fluorescence().SetItemInt(kLevelsHigh, 255);
    // Typed levels are sent by the apply button. The full range is typed here, so both handles
    // must go back to the ends of the slider.
    Fluorescence().Command(kApply);
    EXPECT_EQ(levels.GetLower(), 0);
    EXPECT_EQ(levels.GetUpper(), panels::CFluorescenceDlg::kLevelsSliderMax);
    ZORIzidedGetLevelsValues(&low, &high);
    EXPECT_EQ(std::pair(low, high), std::pair(0, 255));

    Fluorescence().SetChecked(kAutoLevels, true);
    Fluorescence().Command(kAutoLevels);
    EXPECT_EQ(appcore::ReadMgr().autoLevelsState, 1);
    // Automatic levels are worked out from frames, so the handles move only after some have
    // arrived. The range was just reset to 0 and 188, so either handle leaving its end shows that
    // a report came in.
    ASSERT_TRUE(WaitFor([&] { return levels.GetLower() > 0 || levels.GetUpper() < 188; }, 10000))
        << "frame reports move the handles";
    ZORIzidedGetLevelsValues(&low, &high);
    EXPECT_EQ(Fluorescence().GetItemInt(kLevelsLow), low);

    // Default also has to switch the automatic mode off, or the next frame report would move the
    // handles again.
    Fluorescence().Command(kDefault);
    EXPECT_EQ(appcore::ReadMgr().autoLevelsState, 0);
    EXPECT_EQ(levels.GetUpper(), 188);
    ZORIzidedGetLevelsValues(&low, &high);
    EXPECT_EQ(std::pair(low, high), std::pair(0, 255));
}

TEST_F(CameraPanelsTest, FluorescenceControlsReachTheCamera) {
    using namespace res::ids::fluorescence;
    StartWith(10);
    Exposure().Command(res::ids::exposure::kManual);
    // Manual exposure was chosen on another panel; this call lets the fluorescence panel take its
    // own controls' states from the new mode before they are used.
    Fluorescence().UpdateModeStates();
    MoveSlider(Fluorescence(), kBlackLevel, 20);
    EXPECT_EQ(appcore::ReadCur().blackLevel, 20);
    EXPECT_EQ(Fluorescence().ItemText(kBlackLevelText), QStringLiteral("20"));
    MoveSlider(Fluorescence(), kGain, 7);
    EXPECT_EQ(appcore::ReadCur().analogGain, 7);
    EXPECT_EQ(Fluorescence().ItemText(kGainText), QStringLiteral("2.1dB"));
    MoveSlider(Fluorescence(), kExposure, 30);
    // Checked directly after the move, while the second step is still waiting for its timer. The
    // time is read from the camera only after that timer is gone.
    EXPECT_TRUE(Fluorescence().HasTimer(panels::kExposureRepeatTimer))
        << "models 9 to 11 apply an exposure twice";
    EXPECT_TRUE(WaitFor([&] { return !Fluorescence().HasTimer(panels::kExposureRepeatTimer); }));
    EXPECT_EQ(appcore::ReadCur().exposureTimeMs, 30);
    EXPECT_EQ(Fluorescence().ItemText(kExposureText), QStringLiteral("00:00:030"));

    // The radios hand the file-save section's configuration on with the mode: the folder the library kept
    // from before no longer matters; a folder the section shows that is gone is refused, the user learns why
    // and the radios keep the library's mode.
    const QString gone = Folder() + QStringLiteral("gone");
    // The folder has to exist while it is handed to the library and is removed afterwards. That
    // leaves the library with a stored folder that is no longer there.
    ASSERT_TRUE(QDir().mkpath(gone));
    CameraCaptureConfig stale = appcore::ReadMgr();
    stale.folderPath = gone.toStdString();
    ASSERT_EQ(ZORIzidedSetCameraCaptureConfig(&stale), 1);
    ASSERT_TRUE(QDir(gone).removeRecursively());
    struct Case {
        QString sectionFolder;
        int radio;
        int mode;  // the library's afterwards
        bool refused;
    };
    // The order matters: the refused case comes after kModeCurrent, so the library is in mode 0
    // and must still be there when Best is refused. Coming after the first case, a wrongly
    // accepted Best would go unnoticed.
    const Case cases[] = {{Folder(), kModeBest, 2, false},
                          {Folder(), kModeOptimised, 1, false},
                          {Folder(), kModeCurrent, 0, false},
                          {gone, kModeBest, 0, true}};
    saving::CFileSaveDlg& fileSave = *CapturePage().FileSavePanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radio);
        prompts->ClearRecords();
        fileSave.SetItemText(res::ids::filesave::kFolder, c.sectionFolder);
        Fluorescence().Command(c.radio);
        const CameraMgrParameter mgr = appcore::ReadMgr();
        EXPECT_EQ(mgr.captureMode, c.mode) << "into the capture configuration";
        // The radios are compared with the library's mode and not with the button pressed, since
        // after a refusal the two differ.
        EXPECT_EQ(Fluorescence().IsChecked(kModeCurrent), c.mode == 0);
        if (c.refused) {
            ASSERT_EQ(MessageBoxes().size(), 1u);
            EXPECT_TRUE(MessageBoxes().front().text.contains(gone))
                << MessageBoxes().front().text.toStdString();
            EXPECT_FALSE(Fluorescence().IsChecked(kModeBest));
        } else {
            EXPECT_TRUE(MessageBoxes().empty());
            EXPECT_EQ(QString::fromStdString(mgr.folderPath), c.sectionFolder);
        }
    }
}

// A group keeps the file-save settings as the section shows them, also when they were edited after the
// last capture.
TEST_F(CameraPanelsTest, AGroupKeepsTheFileSaveSectionAsItIsNow) {
    namespace filesave = res::ids::filesave;
    StartWith();
    // Groups are kept by the library and can outlast the test that saved them. Deleting number 0
    // until none are left works because the remaining ones move up.
    while (appcore::ReadMgr().groupCount > 0) {
        ZORIzidedDelParamterTeam(0);
    }
    saving::CFileSaveDlg& fileSave = *CapturePage().FileSavePanel();
    const QString shots = Folder() + QStringLiteral("shots/");
    ASSERT_TRUE(QDir().mkpath(shots));
    fileSave.SetItemText(filesave::kFolder, shots);
    fileSave.SetItemText(filesave::kFileName, QStringLiteral("cells"));
    platform::ListControl* types = platform::AsListControl(fileSave.Item(filesave::kFileType));
    ASSERT_NE(types, nullptr);
    types->SetCurSel(saving::CFileSaveDlg::IndexOfFileType(camera::kFileJpg));
    // Shows that the library does not know the edited folder yet, so finding it there later proves
    // that saving the group carried it over.
    ASSERT_NE(appcore::ReadMgr().folderPath, shots.toStdString()) << "nothing captured since the edits";

    Groups().SetItemText(res::ids::paramgroups::kName, QStringLiteral("Edited"));
    Groups().Command(res::ids::paramgroups::kSave);
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_EQ(MessageBoxes().front().stringId, res::kStrGroupSaved);
    const CameraMgrParameter mgr = appcore::ReadMgr();
    EXPECT_EQ(mgr.folderPath, shots.toStdString());
    EXPECT_EQ(mgr.fileName, "cells");
    EXPECT_EQ(mgr.fileType, camera::kFileJpg);
}

TEST_F(CameraPanelsTest, GroupsAreSavedLoadedAndDeletedWithThePartsMessages) {
    using namespace res::ids::paramgroups;
    StartWith();
    // A group carries the file-save section, whose folder may still name an earlier test's folder, gone now.
    CapturePage().FileSavePanel()->SetItemText(res::ids::filesave::kFolder, Folder());
    while (appcore::ReadMgr().groupCount > 0) {
        ZORIzidedDelParamterTeam(0);
    }
    // The groups were deleted in the library, not through the panel, so its list has to be read
    // again before the delete button is checked.
    Groups().LoadGroupList();
    EXPECT_FALSE(Groups().Item(kDelete)->isEnabled()) << "nothing to delete";

    auto pressWithName = [&](int button, const char* name) {
        return PressGroupButton(button, name).stringId;
    };
    // An empty name is refused before any search, so it gets its own message; a name that matches
    // no group gets one that differs between loading and deleting.
    EXPECT_EQ(pressWithName(kSave, ""), res::kStrGroupNameEmpty);
    EXPECT_EQ(pressWithName(kLoad, ""), res::kStrGroupNameEmpty);
    EXPECT_EQ(pressWithName(kLoad, "missing"), res::kStrGroupNotFoundLoad);
    EXPECT_EQ(pressWithName(kDelete, "missing"), res::kStrGroupNotFoundDelete);

    Exposure().Command(res::ids::exposure::kManual);
    // 37 ms and a gamma of 150 are the values looked for again after the restart, so they are set
    // through the panels before the group is saved.
    MoveSlider(Exposure(), res::ids::exposure::kExposure, 37);
    MoveSlider(Color(), res::ids::color::kGamma, 150);
    EXPECT_EQ(pressWithName(kSave, "Cells"), res::kStrGroupSaved);
    const CameraCurParameter saved = appcore::ReadCur();
    EXPECT_EQ(saved.exposureTimeMs, 37);
    // With "Cells" these make four groups, which is the most the library holds. "cells" takes a
    // place of its own, as names are told apart by letter case.
    for (const char* name : {"cells", "b", "c"}) {
        EXPECT_EQ(pressWithName(kSave, name), res::kStrGroupSaved) << "letter case makes another name";
    }
    EXPECT_EQ(pressWithName(kSave, "e"), res::kStrGroupFull);
    EXPECT_EQ(appcore::ReadMgr().groupCount, 4);
    // A full list refuses new names only: saving over "b" needs no further place, so it still
    // succeeds.
    EXPECT_EQ(pressWithName(kSave, "b"), res::kStrGroupSaved) << "an existing name is saved over";

    // The program starts again; the group brings back the same settings.
    ZORIzidedParameterDefault(0);
    // The preview is stopped and the frame destroyed before the library reads its settings again,
    // as at a real program end. The panels used so far die with the frame; the accessors look the
    // new ones up at each call.
    frame->Preview().Toggle();
    frame.reset();
    zorizided::testseam::ReloadSettings();
    MakeFrame("sim");
    frame->Preview().Toggle();
    ASSERT_TRUE(appcore::CameraPreviewing());
    EXPECT_EQ(appcore::ReadMgr().groupCount, 4);
    // A successful load shows no message, so PressGroupButton returns an empty record with the
    // stringId 0. The same holds for the delete further down.
    EXPECT_EQ(pressWithName(kLoad, "Cells"), 0);
    const CameraCurParameter loaded = appcore::ReadCur();
    EXPECT_EQ(loaded.exposureTimeMs, saved.exposureTimeMs);
    EXPECT_EQ(loaded.gammaValue, 150);
    EXPECT_EQ(loaded.aeState, saved.aeState);
    EXPECT_EQ(Color().ItemAs<ui::CSkinSlider>(res::ids::color::kGamma)->GetPos(), 150) << "panels refreshed";

    EXPECT_EQ(pressWithName(kDelete, "Cells"), 0);
    EXPECT_EQ(appcore::ReadMgr().groupCount, 3);
}

// The camera library's settings file cannot be written (a folder stands where it goes): saving or deleting a
// group tells the user so, with the file and the reason, never "Save parameter successed!", and the list
// shows the groups that the next start finds.
TEST_F(CameraPanelsTest, GroupsThatCannotBeWrittenAreReportedAndNotListed) {
    using namespace res::ids::paramgroups;
    StartWith();
    // A group carries the file-save section, whose folder may still name an earlier test's folder, gone now.
    CapturePage().FileSavePanel()->SetItemText(res::ids::filesave::kFolder, Folder());
    while (appcore::ReadMgr().groupCount > 0) {
        ZORIzidedDelParamterTeam(0);
    }
    // One group is saved while the file can still be written, so there is something to overwrite
    // and delete below, and a settings file to move aside.
    ASSERT_EQ(PressGroupButton(kSave, "Kept").stringId, res::kStrGroupSaved);
    const QString settings =
        QString::fromUtf8(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/halvicap/zorizided.ini");
    ASSERT_TRUE(QFile::rename(settings, settings + QStringLiteral(".aside")));
    // A folder in the file's place makes writing fail for any user, which taking away write
    // permission would not do for root.
    ASSERT_TRUE(QDir().mkpath(settings));

    // A new group, an overwritten one and a deleted one. Each attempt must fail and leave "Kept"
    // as the one group, so the three can run one after the other without a reset.
    const std::pair<int, const char*> presses[] = {{kSave, "New"}, {kSave, "Kept"}, {kDelete, "Kept"}};
    for (const auto& [button, name] : presses) {
        const platform::PromptRecord shown = PressGroupButton(button, name);
        EXPECT_NE(shown.stringId, res::kStrGroupSaved) << name;
        EXPECT_TRUE(shown.text.contains(QString::fromUtf8(name)) && shown.text.contains(settings))
            << shown.text.toStdString();
        const CameraMgrParameter mgr = appcore::ReadMgr();
        // The library's names and the panel's list are checked separately: a group could be taken
        // back in one and still be shown in the other.
        EXPECT_EQ(mgr.groupNames, std::vector<std::string>{"Kept"}) << name;
        const auto* list = platform::AsListControl(Groups().Item(kName));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetCount(), 1) << name;
    }
    // The folder has to go first, because QFile::rename does not replace something that already
    // has the target name. Later tests need the real settings file back.
    ASSERT_TRUE(QDir(settings).removeRecursively());
    ASSERT_TRUE(QFile::rename(settings + QStringLiteral(".aside"), settings));
}

// The main window as the window manager treats it: resized from outside, full screen from a restored window,
// a small screen.
TEST_F(CameraPanelsTest, FullScreenFromARestoredWindowKeepsTheTopBarInStep) {
    StartWith();
    app::CTopBar& bar = *frame->TopBar();
    // The program starts maximised, so this first toggle restores the window; the assertion makes
    // sure of that starting point.
    bar.ToggleMaximize();
    ASSERT_FALSE(bar.IsMaximized());
    frame->LivePreview()->ToggleFullScreen();
    ASSERT_TRUE(frame->IsFullScreen());
    EXPECT_TRUE(bar.IsMaximized()) << "full screen maximised the window through the top bar";
    frame->LivePreview()->ToggleFullScreen();
    // If the bar had missed that full screen maximised the window, this toggle would maximise once
    // more instead of restoring.
    bar.ToggleMaximize();
    EXPECT_FALSE(bar.IsMaximized()) << "the first click restores";
}

TEST_F(CameraPanelsTest, TheLiveImageFollowsAResizeFromOutside) {
    StartWith();
    QWidget* image = frame->LivePreview()->ImageControl();
    const QRect before = image->geometry();
    frame->resize(1100, 700);
    Settle();
    const QRect after = image->geometry();
    EXPECT_NE(after.size(), before.size());
    // The image's geometry is in its parent's coordinates, which are compared here with the live
    // panel's own rectangle.
    EXPECT_TRUE(frame->LivePreview()->rect().contains(after)) << "fitted into the smaller live area";
}

TEST_F(CameraPanelsTest, TheColumnScrollsWhenItsSectionsAreTallerThanTheWindow) {
    StartWith();
    frame->resize(1366, 500);
    Settle();
    // A QScrollArea places its widget inside a viewport, so the area is two parents above the
    // page. The cast gives null if the page sits anywhere else.
    auto* scroller = qobject_cast<QScrollArea*>(CapturePage().parentWidget()->parentWidget());
    ASSERT_NE(scroller, nullptr);
    QScrollBar* bar = scroller->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the open sections do not fit";
    bar->setValue(bar->maximum());
    Settle();
    const ui::CSectionDlg* last = CapturePage().Sections().back();
    // Mapped to the viewport after scrolling, so the rectangle shows where the last section really
    // appears; its bottom edge must not lie below the visible part.
    const QRect shown(last->mapTo(scroller->viewport(), QPoint(0, 0)), last->size());
    EXPECT_LE(shown.bottom(), scroller->viewport()->height()) << "the last section can be reached";
}

// Every exposure slider (basic, exposure and fluorescence panels) applies a new time the same way: models 9
// to 11 take it in two steps, the second after the panel's timer; the others at once. Either way the
// camera ends on the slider's time and the record panel hears of it.
class ExposureSteps : public CameraPanelsTest, public ::testing::WithParamInterface<int> {};

TEST_P(ExposureSteps, EverySliderAppliesTheTimeAsTheModelTakesIt) {
    StartWith(GetParam());
    // Tells whether this model takes the time in two steps; the timer check below expects a
    // waiting timer in exactly that case.
    const bool twoSteps = appcore::IsDecibelModel(GetParam());
    Exposure().Command(res::ids::exposure::kManual);
    // Called after manual mode is chosen on the exposure panel, so the fluorescence panel's
    // exposure slider is ready for use.
    Fluorescence().UpdateModeStates();
    struct Slider {
        platform::Panel& panel;
        int id;
        int ms;
    };
    // Each slider gets a time of its own, so a value left by the one before cannot pass. The
    // progress maxima differ too: 3, 4 and 5.
    const Slider sliders[] = {{Basic(), res::ids::basic::kExposure, 30},
                              {Exposure(), res::ids::exposure::kExposure, 45},
                              {Fluorescence(), res::ids::fluorescence::kExposure, 60}};
    for (const Slider& slider : sliders) {
        SCOPED_TRACE(slider.ms);
        MoveSlider(slider.panel, slider.id, slider.ms);
        EXPECT_EQ(slider.panel.HasTimer(panels::kExposureRepeatTimer), twoSteps);
        // Returns at once for models without a second step; for the others the camera is read only
        // after both steps are done.
        EXPECT_TRUE(WaitFor([&] { return !slider.panel.HasTimer(panels::kExposureRepeatTimer); }));
        EXPECT_EQ(appcore::ReadCur().exposureTimeMs, slider.ms);
        EXPECT_EQ(AnnouncedProgressMax(), slider.ms / 15 + 1) << "the record panel was told";
    }
}

// One model of each kind: 4 takes the time at once, 10 in two steps.
INSTANTIATE_TEST_SUITE_P(Models, ExposureSteps, ::testing::Values(4, 10));

}  // namespace
