#include "panels/FluorescenceDlg.h"

#include <QPainter>

#include "appcore/AppMessages.h"
#include "appcore/CameraState.h"
#include "camera/ZORIzided.h"
#include "res/ControlIds.h"
#include "ui/SkinNumberEdit.h"
#include "ui/SkinRangeSlider.h"

namespace panels {

using namespace res::ids::fluorescence;

namespace {

constexpr std::initializer_list<int> kCameraControls = {
    kExposureLabel, kExposure,     kExposureText, kExposureUnits,    kLongExposure,  kApplyLong,
    kGainLabel,     kGain,         kGainText,     kBlackLevelLabel,  kBlackLevel,    kBlackLevelText,
    kLevelsLow,     kLevelsHigh,   kAutoLevels,   kAutoLevelsLabel,  kApply,         kDefault,
    kBlackBalance,  kModeLabel,    kModeCurrent,  kModeCurrentLabel, kModeOptimised, kModeOptimisedLabel,
    kModeBest,      kModeBestLabel};

}  // namespace

CFluorescenceDlg::CFluorescenceDlg(QWidget* parent) : CSkinPanel(kDialog, parent) {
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
        const bool manual = current.aeState == 0 && mgr.aeLockState == 0;
        EnableItems({kExposureLabel, kExposure, kExposureText, kExposureUnits}, manual);
        EnableItems({kBlackLevelLabel, kBlackLevelText, kBlackLevel}, info.blackLevelSupported != 0);
        EnableItem(kLongExposure, info.longExposureSupported != 0 && manual);
        EnableItem(kApplyLong, info.longExposureSupported != 0 && manual && mgr.longExposureState != 0);
    }
    UpdateExposureText();
    SetItemText(kGainText, appcore::GainText(SliderPos(kGain), mgr));
    SetItemText(kBlackLevelText, QString::number(current.blackLevel));
    const int modes[] = {kModeCurrent, kModeOptimised, kModeBest};
    if (mgr.captureMode < std::size(modes)) {
        for (std::size_t i = 0; i < std::size(modes); ++i) {
            SetChecked(modes[i], i == mgr.captureMode);
        }
    }
    update();
}

void CFluorescenceDlg::UpdateExposureText() {
    SetItemText(kExposureText, appcore::ExposureTimeText(unsigned(appcore::ReadCur().exposureTimeMs)));
}

platform::LResult CFluorescenceDlg::OnMessage(unsigned msg, platform::WParam wParam,
                                              platform::LParam lParam) {
    if (msg == appcore::kMsgLevelsRefresh) {
        // The histogram area is repainted with every frame report; the levels follow in their issue.
        if (QWidget* histogram = Item(kHistogram)) {
            update(histogram->geometry());
        }
        return 0;
    }
    return CSkinPanel::OnMessage(msg, wParam, lParam);
}

void CFluorescenceDlg::paintEvent(QPaintEvent* e) {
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
