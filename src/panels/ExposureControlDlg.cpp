/*
 * Turns slider moves, typed times and clicks into camera calls and reads the resulting state back
 * into the controls. UpdateControlStates sets enabling and ranges, LoadCurrentValues then sets
 * positions and check marks, and UpdateExposureModeStates last narrows the enabling to the
 * exposure mode. The order matters: the second step reads the long exposure box set by the first,
 * and the third reads the gain slider set by the second. In long exposure the slider counts in
 * library values while the time editor stays in milliseconds, and no time is sent until the apply
 * button is clicked.
 */
#include "panels/ExposureControlDlg.h"

#include "appcore/AppMessages.h"
#include "appcore/CameraPanelRules.h"
#include "camera/ZORIzided.h"
#include "panels/ExposureSteps.h"
#include "panels/LongExposure.h"
#include "res/ControlIds.h"
#include "ui/KitMessages.h"
#include "ui/TimeEditor.h"

namespace panels {

using namespace res::ids::exposure;

namespace {

constexpr std::initializer_list<int> kExposureGroup = {kExposureLabel, kExposure, kMinutesLabel,
                                                       kSecondsLabel, kMillisecondsLabel};

// A long exposure slider position is a library value, not milliseconds; this converts one for the
// time editor.
int TimeOfValue(int value) {
    int ms = 0;
    ZORIzidedValueToTime(&ms, value);
    return ms;
}

}  // namespace

CExposureControlDlg::CExposureControlDlg(Peers peers, QWidget* parent)
    : CSkinPanel(kDialog, parent), peers(peers) {
    SkinButton(kApplyLong, res::kSkinPushButton);
    SkinButton(kLongExposure, res::kSkinPushButton);
    SkinButton(kLock, res::kSkinCheckBox, 0);
    SkinButtons({kAuto, kManual, kSpeedNormal, kSpeedHigh, kDepth8, kDepth16}, res::kSkinRadioButton, 0);
    SkinSliders({kTarget, kExposure, kGain});
    // Created before UpdateControlStates runs, so that its range and enabling are set together
    // with the other controls.
    timeEditor = CreateTimeEditor(kTimeEditorPlace, 1, kTimeEditorMaxMs);
    UpdateControlStates();
}

void CExposureControlDlg::UpdateControlStates() {
    const CameraMgrParameter mgr = appcore::ReadMgr();
    const CameraParameterInfo info = appcore::ReadInfo();
    const bool active = appcore::HasCamera(mgr) && appcore::IsPreviewing(mgr);
    // Enables every direct child at first; the lines below and UpdateExposureModeStates then
    // switch off what the model or the exposure mode does not allow.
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
        // The slider takes the library's value limits as they are, while the editor needs the same
        // two limits in milliseconds.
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
    // A gain mode that is neither a value nor 1 leaves the slider's range as it was;
    // LoadCurrentValues skips the position in the same case.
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
    // Goes by the check box, which UpdateControlStates has set from the library, so that the
    // position is in the same unit as the slider's range.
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
    // With aeState 0 and the lock ticked this still selects the automatic radio, in step with
    // UpdateExposureModeStates.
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
        // The lock box stays enabled while locked, because a lock counts as automatic; otherwise
        // it could not be released here.
        EnableItems({kTarget, kLock}, automatic);
        // Long exposure needs a model that supports it and manual mode. UpdateControlStates hides
        // the apply button while long exposure is off, so enabling it here does not show it.
        EnableItems({kLongExposure, kApplyLong}, info.longExposureSupported != 0 && !automatic);
    }
    UpdateExposureEditor();
    SetItemText(kGainText, appcore::GainText(SliderPos(kGain), mgr));
    update();
}

// Shows the time the library reports rather than the one asked for, and tells the record panel
// unless long exposure is on. Each Reload therefore posts that message too.
void CExposureControlDlg::UpdateExposureEditor() {
    if (timeEditor != nullptr) {
        timeEditor->SetValue(appcore::ReadCur().exposureTimeMs);
    }
    if (appcore::ReadMgr().longExposureState == 0) {
        peers.recordPanel.PostMessage(appcore::kMsgPreviewStarted);
    }
}

void CExposureControlDlg::Reload() {
    LoadCurrentValues();
    UpdateExposureModeStates();
}

// Posts the message of a drag for each slider, so the positions pass through ApplySlider again; in
// long exposure that refreshes the time editor without sending a time.
void CExposureControlDlg::ReapplySliderValues() {
    for (int id : {kExposure, kGain, kTarget}) {
        PostMessage(ui::kMsgSliderDragging, id);
    }
}

void CExposureControlDlg::ApplySlider(int sliderId) {
    const int position = SliderPos(sliderId);
    switch (sliderId) {
        case kTarget:
            ZORIzidedSetAeTarget(position);
            break;
        case kGain:
            SetItemText(kGainText, appcore::ApplyGain(position));
            break;
        case kExposure:
            if (IsChecked(kLongExposure)) {
                // Long exposures wait for the apply button.
                if (timeEditor != nullptr) {
                    timeEditor->SetValue(TimeOfValue(position));
                }
                break;
            }
            ApplyExposureTime(*this, position);
            UpdateExposureEditor();
            break;
        default:
            break;
    }
}

// A typed time goes out whole with a restart on every model, without the two steps of a slider
// drag. In long exposure it only moves the slider, and the apply button later sends the editor's
// milliseconds.
void CExposureControlDlg::ApplyEditedTime() {
    if (timeEditor == nullptr) {
        return;
    }
    const int ms = timeEditor->GetValue();
    if (IsChecked(kLongExposure)) {
        int value = 0;
        ZORIzidedTimeToValue(&value, ms);
        SetSliderPos(kExposure, value);
        return;
    }
    SetSliderPos(kExposure, ms);
    ZORIzidedSetExposureTimeMS(ms, 1);
}

void CExposureControlDlg::OnTimer(int id) {
    RepeatExposureTime(*this, id);
}

platform::LResult CExposureControlDlg::OnMessage(unsigned msg, platform::WParam wParam,
                                                 platform::LParam lParam) {
    switch (msg) {
        case ui::kMsgSliderDragging:
        case ui::kMsgSliderReleased:
            ApplySlider(int(wParam));
            return 0;
        case ui::kMsgTimeEdited:
            ApplyEditedTime();
            return 0;
        default:
            return CSkinPanel::OnMessage(msg, wParam, lParam);
    }
}

void CExposureControlDlg::OnCommand(int controlId, int notifyCode) {
    if (notifyCode != platform::kClicked) {
        return;
    }
    switch (controlId) {
        case kAuto:
            ZORIzidedSetAeState(1);
            Reload();
            break;
        case kManual:
            ZORIzidedSetAeState(0);
            // Leaving automatic must also drop the lock; otherwise Reload would take the ticked
            // box for automatic and select that radio again.
            SetChecked(kLock, false);
            ZORIzidedSetAELock(0);
            Reload();
            break;
        case kLock: {
            const bool lock = IsChecked(kLock);
            // Locking turns automatic exposure off and sets the lock; unlocking returns to
            // automatic, not to manual.
            ZORIzidedSetAeState(lock ? 0 : 1);
            ZORIzidedSetAELock(lock ? 1 : 0);
            Reload();
            break;
        }
        case kApplyLong:
            if (timeEditor != nullptr) {
                // Sends the editor's milliseconds rather than the slider's position, so no
                // conversion from a library value is needed.
                ZORIzidedSetExposureTimeMS(timeEditor->GetValue(), 1);
            }
            ZORIzidedReStartLongExpTime();
            UpdateExposureEditor();
            // UpdateExposureEditor posts nothing in long exposure, so the record panel is told
            // here.
            peers.recordPanel.PostMessage(appcore::kMsgPreviewStarted);
            break;
        case kLongExposure:
            // The position is read before UpdateControlStates replaces the range, while it is
            // still in the unit of the mode being left.
            SwitchLongExposure(IsChecked(kLongExposure), SliderPos(kExposure), peers.basicPanel);
            UpdateControlStates();
            Reload();
            break;
        case kSpeedNormal:
        case kSpeedHigh:
            // This call takes 1 for high speed and 2 for normal; LoadCurrentValues shows every
            // current speed other than 1 as normal.
            ZORIzidedSetFrameSpeed(controlId == kSpeedHigh ? 1 : 2);
            UpdateControlStates();
            Reload();
            break;
        case kDepth8:
        case kDepth16:
            ZORIzidedSetDataWide(controlId == kDepth16 ? 1 : 0);
            UpdateControlStates();
            Reload();
            break;
        default:
            break;
    }
}

}  // namespace panels
