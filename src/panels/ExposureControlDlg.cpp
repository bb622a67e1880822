#include "panels/ExposureControlDlg.h"

#include "appcore/CameraState.h"
#include "camera/ZORIzided.h"
#include "res/ControlIds.h"
#include "ui/KitMessages.h"
#include "ui/TimeEditor.h"

namespace panels {

using namespace res::ids::exposure;

namespace {

constexpr std::initializer_list<int> kExposureGroup = {kExposureLabel, kExposure, kMinutesLabel,
                                                       kSecondsLabel, kMillisecondsLabel};

int TimeOfValue(int value) {
    int ms = 0;
    ZORIzidedValueToTime(&ms, value);
    return ms;
}

}  // namespace

CExposureControlDlg::CExposureControlDlg(QWidget* parent) : CSkinPanel(kDialog, parent) {
    SkinButton(kApplyLong, res::kSkinPushButton);
    SkinButton(kLongExposure, res::kSkinPushButton);
    SkinButton(kLock, res::kSkinCheckBox, 0);
    SkinButtons({kAuto, kManual, kSpeedNormal, kSpeedHigh, kDepth8, kDepth16}, res::kSkinRadioButton, 0);
    SkinSliders({kTarget, kExposure, kGain});
    timeEditor = CreateTimeEditor(kTimeEditorPlace, 1, kTimeEditorMaxMs);
    UpdateControlStates();
}

void CExposureControlDlg::UpdateControlStates() {
    const CameraMgrParameter mgr = appcore::ReadMgr();
    const CameraParameterInfo info = appcore::ReadInfo();
    const bool active = appcore::HasCamera(mgr) && appcore::IsPreviewing(mgr);
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        control->setEnabled(active);
    }
    if (timeEditor != nullptr) {
        timeEditor->Enable(active);
    }
    if (!active) {
        SetSliderRange(kExposure, 1, 10000);
        SetSliderRange(kGain, 1, 10000);
        SetSliderRange(kTarget, 1, 1000);
        if (timeEditor != nullptr) {
            timeEditor->SetRange(1, 10000);
        }
        update();
        return;
    }
    SetItemText(kGainLabel, appcore::GainLabelFor(ItemText(kGainLabel), mgr.cameraType));
    EnableItems({kSpeedLabel, kSpeedNormal, kSpeedNormalLabel, kSpeedHigh, kSpeedHighLabel},
                info.frameSpeedSupported != 0);
    EnableItems({kDepth16, kDepth16Label}, info.dataWide16Supported != 0);
    const bool longExposure = mgr.longExposureState != 0;
    if (longExposure) {
        SetSliderRange(kExposure, info.longExposureValueMin, info.longExposureValueMax);
        if (timeEditor != nullptr) {
            timeEditor->SetRange(TimeOfValue(info.longExposureValueMin),
                                 TimeOfValue(info.longExposureValueMax));
        }
    } else {
        const appcore::IntRange range = appcore::ExposureRange(mgr, info);
        SetSliderRange(kExposure, range.minimum, range.maximum);
        if (timeEditor != nullptr) {
            timeEditor->SetRange(range.minimum, range.maximum);
        }
    }
    ShowItem(kApplyLong, longExposure);
    EnableItem(kApplyLong, longExposure);
    if (appcore::GainIsValue(mgr)) {
        SetSliderRange(kGain, info.gainValueMin, info.gainValueMax);
    } else if (mgr.gainMode == 1) {
        SetSliderRange(kGain, info.analogGainMin, info.analogGainMax);
    }
    SetSliderRange(kTarget, info.aeTargetMin, info.aeTargetMax);
    SetChecked(kLongExposure, longExposure);
    SetChecked(kLock, mgr.aeLockState != 0);
    update();
}

void CExposureControlDlg::LoadCurrentValues() {
    const CameraMgrParameter mgr = appcore::ReadMgr();
    const CameraCurParameter current = appcore::ReadCur();
    if (IsChecked(kLongExposure)) {
        int value = 0;
        ZORIzidedTimeToValue(&value, current.exposureTimeMs);
        SetSliderPos(kExposure, value);
    } else {
        SetSliderPos(kExposure, current.exposureTimeMs);
    }
    SetSliderPos(kTarget, current.aeTarget);
    if (appcore::GainIsValue(mgr)) {
        SetSliderPos(kGain, current.gainValue);
    } else if (mgr.gainMode == 1) {
        SetSliderPos(kGain, current.analogGain);
    }
    const bool automatic = current.aeState != 0 || IsChecked(kLock);
    SetChecked(automatic ? kAuto : kManual, true);
    SetChecked(automatic ? kManual : kAuto, false);
    SetChecked(current.frameSpeed == 1 ? kSpeedHigh : kSpeedNormal, true);
    SetChecked(current.frameSpeed == 1 ? kSpeedNormal : kSpeedHigh, false);
    SetChecked(current.dataWide16 != 0 ? kDepth16 : kDepth8, true);
    SetChecked(current.dataWide16 != 0 ? kDepth8 : kDepth16, false);
}

void CExposureControlDlg::UpdateExposureModeStates() {
    const CameraMgrParameter mgr = appcore::ReadMgr();
    const CameraParameterInfo info = appcore::ReadInfo();
    const CameraCurParameter current = appcore::ReadCur();
    if (appcore::IsPreviewing(mgr)) {
        // A locked exposure counts as automatic here although the library's automatic exposure is off.
        const bool automatic = current.aeState != 0 || IsChecked(kLock);
        EnableItems(kExposureGroup, !automatic);
        if (timeEditor != nullptr) {
            timeEditor->Enable(!automatic);
        }
        EnableItems({kTarget, kLock}, automatic);
        EnableItems({kLongExposure, kApplyLong}, info.longExposureSupported != 0 && !automatic);
    }
    if (timeEditor != nullptr) {
        timeEditor->SetValue(current.exposureTimeMs);
    }
    SetItemText(kGainText, appcore::GainText(SliderPos(kGain), mgr));
    update();
}

void CExposureControlDlg::ReapplySliderValues() {
    for (int id : {kExposure, kGain, kTarget}) {
        PostMessage(ui::kMsgSliderDragging, id);
    }
}

}  // namespace panels
