/*
 * Runs exposure, gain, black level, display levels and the capture mode from one panel and paints
 * the library's histogram into it. Reload refreshes the controls in a fixed order: enabling and
 * ranges, then positions and check marks, then the texts and the enabling that depends on the
 * exposure mode, since the gain text is made from the slider set just before. Levels have two
 * scales, slider positions 0 to 188 and camera levels 0 to 255. They reach the library from the
 * handles, the typed fields or the default button, and under automatic levels the library's values
 * flow back into the controls.
 */
#include "panels/FluorescenceDlg.h"

#include <QPainter>

#include "appcore/AppMessages.h"
#include "appcore/CameraPanelRules.h"
#include "camera/ZORIzided.h"
#include "panels/ColorControlDlg.h"
#include "panels/ExposureSteps.h"
#include "panels/LongExposure.h"
#include "platform/Prompts.h"
#include "platform/ReasonText.h"
#include "res/ControlIds.h"
#include "ui/KitMessages.h"
#include "ui/SkinNumberEdit.h"
#include "ui/SkinRangeSlider.h"

namespace panels {

using namespace res::ids::fluorescence;

namespace {

// Switched off together when no preview is running. The capture and black background buttons are
// not listed, so their state is left alone.
constexpr std::initializer_list<int> kCameraControls = {
    kExposureLabel, kExposure,     kExposureText, kExposureUnits,    kLongExposure,  kApplyLong,
    kGainLabel,     kGain,         kGainText,     kBlackLevelLabel,  kBlackLevel,    kBlackLevelText,
    kLevelsLow,     kLevelsHigh,   kAutoLevels,   kAutoLevelsLabel,  kApply,         kDefault,
    kBlackBalance,  kModeLabel,    kModeCurrent,  kModeCurrentLabel, kModeOptimised, kModeOptimisedLabel,
    kModeBest,      kModeBestLabel};

// The conversions truncate, so this factor has to carry the top position just past 255: 188 gives
// 255.0017 and thus level 255.
constexpr double kLevelPerPosition = 1.356391997287216;  // 1 / 0.73725
constexpr double kPositionPerLevel = 0.73725;

}  // namespace

// Truncation makes the round trip lossy: position 94 gives 127.5, so level 127, and
// PositionOfLevel(127) gives 93.6, so position 93.
int CFluorescenceDlg::LevelOfPosition(int position) {
    return int(position * kLevelPerPosition);
}

// The clamp keeps results on the slider for levels outside 0 to 255; level 255 itself gives 187,
// one short of the end.
int CFluorescenceDlg::PositionOfLevel(int level) {
    return std::clamp(int(level * kPositionPerLevel), 0, kLevelsSliderMax);
}

CFluorescenceDlg::CFluorescenceDlg(Peers peers, QWidget* parent) : CSkinPanel(kDialog, parent), peers(peers) {
    // The placeholder supplies the geometry, id and accessible name and is hidden once the real
    // slider lies over it. Without it levelsSlider stays null, which is why later uses test it.
    // The panel owns the slider as its Qt parent.
    if (QWidget* place = Item(kLevelsPlace)) {
        levelsSlider = new ui::CSkinRangeSlider(this);
        levelsSlider->Create(this, place->geometry(), kLevelsPlace, res::kBmpRangeBarFluorescence,
                             res::kBmpRangeThumbLower, res::kBmpRangeThumbUpper);
        levelsSlider->SetRange(0, kLevelsSliderMax);
        levelsSlider->SetValues(0, kLevelsSliderMax);
        levelsSlider->setAccessibleName(place->accessibleName());
        place->hide();
    }
    for (int id : {kLevelsLow, kLevelsHigh}) {
        if (auto* edit = ItemAs<ui::CSkinNumberEdit>(id)) {
            edit->SetRange(0, 255);
        }
    }
    SetItemInt(kLevelsLow, 0);
    SetItemInt(kLevelsHigh, 255);
    SkinButtons({kApplyLong, kApply, kDefault, kBlackBalance, kCapture, kBlackBackground, kLongExposure},
                res::kSkinPushButton);
    SkinButton(kAutoLevels, res::kSkinCheckBox, 0);
    SkinButtons({kModeCurrent, kModeOptimised, kModeBest}, res::kSkinRadioButton, 0);
    SkinSliders({kExposure, kGain, kBlackLevel});
    UpdateControlStates();
}

// Sets ranges and the enabling that depends on the model; UpdateModeStates narrows this by
// exposure mode and so has to run afterwards, as in Reload.
void CFluorescenceDlg::UpdateControlStates() {
    const CameraMgrParameter mgr = appcore::ReadMgr();
    const CameraParameterInfo info = appcore::ReadInfo();
    if (!appcore::HasCamera(mgr) || !appcore::IsPreviewing(mgr)) {
        EnableItems(kCameraControls, false);
        if (levelsSlider != nullptr) {
            levelsSlider->setEnabled(false);
        }
        SetSliderRange(kBlackLevel, 0, 255);
        SetSliderRange(kExposure, 1, 10000);
        SetSliderRange(kGain, 1, 1000);
        update();
        return;
    }
    SetItemText(kGainLabel, appcore::GainLabelFor(ItemText(kGainLabel), mgr.cameraType));
    EnableItems({kExposureLabel,  kExposure,   kExposureText,    kExposureUnits,   kLongExposure,
                 kGainLabel,      kGain,       kGainText,        kBlackLevelLabel, kBlackLevel,
                 kBlackLevelText, kAutoLevels, kAutoLevelsLabel, kLevelsLow,       kLevelsHigh,
                 kApply,          kDefault,    kModeLabel,       kModeCurrent,     kModeCurrentLabel},
                true);
    if (levelsSlider != nullptr) {
        levelsSlider->setEnabled(true);
    }
    EnableItem(kBlackBalance, info.whiteBalanceSupported != 0);
    EnableItems({kModeOptimised, kModeOptimisedLabel, kModeBest, kModeBestLabel},
                info.captureModeSupported != 0);
    SetSliderRange(kBlackLevel, 0, 255);
    const bool longExposure = IsChecked(kLongExposure);
    if (longExposure) {
        SetSliderRange(kExposure, info.longExposureValueMin, info.longExposureValueMax);
    } else {
        const appcore::IntRange range = appcore::ExposureRange(mgr, info);
        SetSliderRange(kExposure, range.minimum, range.maximum);
    }
    EnableItem(kApplyLong, longExposure);
    // Any other gain mode leaves the range alone, and LoadCurrentValues then leaves the position
    // alone too.
    if (appcore::GainIsValue(mgr)) {
        SetSliderRange(kGain, info.gainValueMin, info.gainValueMax);
    } else if (mgr.gainMode == 1) {
        SetSliderRange(kGain, info.analogGainMin, info.analogGainMax);
    }
    update();
}

void CFluorescenceDlg::LoadCurrentValues() {
    const CameraMgrParameter mgr = appcore::ReadMgr();
    const CameraCurParameter current = appcore::ReadCur();
    SetItemInt(kLevelsLow, mgr.levelsLow);
    SetItemInt(kLevelsHigh, mgr.levelsHigh);
    SetChecked(kAutoLevels, mgr.autoLevelsState != 0);
    SetChecked(kLongExposure, mgr.longExposureState != 0);
    // In long exposure the slider counts in library values, so the time in milliseconds is
    // converted first.
    if (mgr.longExposureState != 0) {
        int value = 0;
        ZORIzidedTimeToValue(&value, current.exposureTimeMs);
        SetSliderPos(kExposure, value);
    } else {
        SetSliderPos(kExposure, current.exposureTimeMs);
    }
    if (levelsSlider != nullptr) {
        levelsSlider->SetValues(mgr.levelsLow, mgr.levelsHigh);
    }
    if (appcore::GainIsValue(mgr)) {
        SetSliderPos(kGain, current.gainValue);
    } else if (mgr.gainMode == 1) {
        SetSliderPos(kGain, current.analogGain);
    }
    SetSliderPos(kBlackLevel, current.blackLevel);
    update();
}

void CFluorescenceDlg::UpdateModeStates() {
    const CameraParameterInfo info = appcore::ReadInfo();
    const CameraMgrParameter mgr = appcore::ReadMgr();
    const CameraCurParameter current = appcore::ReadCur();
    if (appcore::IsPreviewing(mgr)) {
        // A locked exposure is not manual although aeState is 0, so the exposure controls stay off
        // until the lock is released.
        const bool manual = current.aeState == 0 && mgr.aeLockState == 0;
        EnableItems({kExposureLabel, kExposure, kExposureText, kExposureUnits}, manual);
        EnableItems({kBlackLevelLabel, kBlackLevelText, kBlackLevel}, info.blackLevelSupported != 0);
        EnableItem(kLongExposure, info.longExposureSupported != 0 && manual);
        EnableItem(kApplyLong, info.longExposureSupported != 0 && manual && mgr.longExposureState != 0);
    }
    // Runs without a preview as well and posts to the record panel, so each Reload notifies it
    // unless long exposure is on.
    UpdateExposureText(true);
    SetItemText(kGainText, appcore::GainText(SliderPos(kGain), mgr));
    SetItemText(kBlackLevelText, QString::number(current.blackLevel));
    const int modes[] = {kModeCurrent, kModeOptimised, kModeBest};
    // A stored mode above 2 has no radio; the marks then stay as they were.
    if (mgr.captureMode < std::size(modes)) {
        for (std::size_t i = 0; i < std::size(modes); ++i) {
            SetChecked(modes[i], i == mgr.captureMode);
        }
    }
    update();
}

void CFluorescenceDlg::UpdateExposureText(bool notify) {
    SetItemText(kExposureText, appcore::ExposureTimeText(unsigned(appcore::ReadCur().exposureTimeMs)));
    if (notify && appcore::ReadMgr().longExposureState == 0) {
        peers.recordPanel.PostMessage(appcore::kMsgPreviewStarted);
    }
}

void CFluorescenceDlg::Reload() {
    UpdateControlStates();
    LoadCurrentValues();
    UpdateModeStates();
}

void CFluorescenceDlg::RepaintHistogram() {
    if (QWidget* histogram = Item(kHistogram)) {
        update(histogram->geometry());
    }
}

void CFluorescenceDlg::ApplySlider(int sliderId) {
    const int position = SliderPos(sliderId);
    switch (sliderId) {
        case kGain:
            SetItemText(kGainText, appcore::ApplyGain(position));
            break;
        case kExposure:
            if (IsChecked(kLongExposure)) {
                // Unlike the exposure panel, a long exposure is sent at once.
                int ms = 1;
                ZORIzidedValueToTime(&ms, position);
                // The 0 lets the exposure in progress run on; the apply button sends the time
                // again with 1 to restart it.
                ZORIzidedSetExposureTimeMS(ms, 0);
            } else {
                ApplyExposureTime(*this, position);
            }
            // Reads the time back from the library, so it has to follow the send.
            UpdateExposureText(true);
            break;
        case kBlackLevel:
            ZORIzidedSetBlackLevel(position);
            SetItemText(kBlackLevelText, QString::number(position));
            break;
        default:
            break;
    }
}

void CFluorescenceDlg::LevelsMoved() {
    if (levelsSlider == nullptr) {
        return;
    }
    // Handles at 47 and 141 give levels 63 and 191, which go to the library and into the two
    // fields alike.
    const int low = LevelOfPosition(levelsSlider->GetLower());
    const int high = LevelOfPosition(levelsSlider->GetUpper());
    ZORIzidedSetLevelsValues(low, high);
    SetItemInt(kLevelsLow, low);
    SetItemInt(kLevelsHigh, high);
    RepaintHistogram();
}

// Runs on each levels refresh message. Fields and handles follow the library only under automatic
// levels; otherwise a number being typed would be overwritten. The histogram is repainted in both
// cases.
void CFluorescenceDlg::FrameReported() {
    int low = 0;
    int high = 255;
    ZORIzidedGetLevelsValues(&low, &high);
    if (IsChecked(kAutoLevels) && levelsSlider != nullptr) {
        levelsSlider->SetValues(PositionOfLevel(low), PositionOfLevel(high));
        SetItemInt(kLevelsLow, low);
        SetItemInt(kLevelsHigh, high);
    }
    RepaintHistogram();
}

void CFluorescenceDlg::ApplyTypedLevels() {
    // Limits the typed numbers to the camera's levels, so 300 is sent as 255.
    const int low = std::clamp(GetItemInt(kLevelsLow), 0, 255);
    const int high = std::clamp(GetItemInt(kLevelsHigh), 0, 255);
    if (levelsSlider != nullptr) {
        // The slider limits the positions to its range (0 gives -2, 255 gives 189).
        const int lower = std::clamp((low * 3) / 4 - 2, 0, kLevelsSliderMax);
        const int upper = std::clamp((high * 3) / 4 - 2, 0, kLevelsSliderMax);
        levelsSlider->SetValues(std::min(lower, upper), std::max(lower, upper));
    }
    ZORIzidedSetLevelsValues(low, high);
    RepaintHistogram();
}

void CFluorescenceDlg::DefaultLevels() {
    // Automatic levels go off first, in the box and in the library; with the box still ticked, the
    // next refresh message would replace the defaults in the controls.
    SetChecked(kAutoLevels, false);
    ZORIzidedSetAutoLevelsState(0);
    if (levelsSlider != nullptr) {
        // 255 converts to 187.99875: the handle goes to the end itself.
        levelsSlider->SetValues(0, kLevelsSliderMax);
    }
    ZORIzidedSetLevelsValues(0, 255);
    SetItemInt(kLevelsLow, 0);
    SetItemInt(kLevelsHigh, 255);
    RepaintHistogram();
}

// The capture mode travels in the file-save section's configuration, which the library keeps for the next
// capture or group save.
void CFluorescenceDlg::SetCaptureMode(int mode) {
    // Starts from the section's whole configuration so that only the mode is changed: 0 for
    // current, 1 for optimised, 2 for best.
    CameraCaptureConfig config = peers.page.CaptureConfiguration();
    config.captureMode = std::uint8_t(mode);
    if (ZORIzidedSetCameraCaptureConfig(&config) != 1) {
        // The configuration as a whole was refused (the section's save folder is gone, say): the user learns
        // why, and the radios go back to the mode the library keeps.
        platform::Prompts().MessageBox(platform::ReasonText(ZORIzidedGetLastError()),
                                       platform::MB_OK | platform::MB_ICONWARNING, this);
    }
    // Runs after success and refusal alike; UpdateModeStates sets the radios from the library's
    // mode, which undoes a click that was refused.
    UpdateControlStates();
    LoadCurrentValues();
    UpdateModeStates();
}

void CFluorescenceDlg::OnTimer(int id) {
    RepeatExposureTime(*this, id);
}

platform::LResult CFluorescenceDlg::OnMessage(unsigned msg, platform::WParam wParam,
                                              platform::LParam lParam) {
    switch (msg) {
        case appcore::kMsgLevelsRefresh:
            FrameReported();
            return 0;
        case ui::kMsgRangeSliderMoved:
            LevelsMoved();
            return 0;
        case ui::kMsgSliderDragging:
        case ui::kMsgSliderReleased:
            ApplySlider(int(wParam));
            return 0;
        default:
            return CSkinPanel::OnMessage(msg, wParam, lParam);
    }
}

void CFluorescenceDlg::OnCommand(int controlId, int notifyCode) {
    if (notifyCode != platform::kClicked) {
        return;
    }
    switch (controlId) {
        case kApply:
            ApplyTypedLevels();
            break;
        case kDefault:
            DefaultLevels();
            break;
        case kAutoLevels:
            ZORIzidedSetAutoLevelsState(IsChecked(kAutoLevels) ? 1 : 0);
            break;
        case kLongExposure:
            // The slider is read before Reload changes its range and position.
            SwitchLongExposure(IsChecked(kLongExposure), SliderPos(kExposure), peers.basicPanel);
            Reload();
            break;
        case kApplyLong:
            // ApplySlider has already sent the time, so the current one goes out again, now with a
            // restart.
            ZORIzidedSetExposureTimeMS(appcore::ReadCur().exposureTimeMs, 1);
            UpdateExposureText(true);
            // Needed because UpdateExposureText posts nothing in long exposure.
            peers.recordPanel.PostMessage(appcore::kMsgPreviewStarted);
            break;
        case kModeCurrent:
            SetCaptureMode(0);
            break;
        case kModeOptimised:
            SetCaptureMode(1);
            break;
        case kModeBest:
            SetCaptureMode(2);
            break;
        case kBlackBalance:
            // Handed on under the colour panel's own control id, so the balance is carried out
            // there and not repeated here.
            peers.colorPanel.Command(res::ids::color::kBlackBalance);
            break;
        case kBlackBackground:
            peers.background.SetBlackBackground(!peers.background.IsBlackBackground());
            break;
        default:
            break;
    }
}

void CFluorescenceDlg::paintEvent(QPaintEvent* e) {
    // The base class paints first, as anything it draws later would cover the histogram.
    CSkinPanel::paintEvent(e);
    if (const QWidget* histogram = Item(kHistogram)) {
        QPainter painter(this);
        const QRect area = histogram->geometry();
        painter.fillRect(area, QColor(191, 191, 191));
        QVCDrawHistogramData(&painter, area);
        QVCDrawHistogramFram(&painter, area);
    }
}

}  // namespace panels
