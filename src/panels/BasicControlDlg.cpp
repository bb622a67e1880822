/*
 * Applies the basic camera settings and shows the camera's state in the panel's controls. Slider
 * and list changes arrive in OnMessage, clicks in OnCommand, and from there go to the camera
 * library. For display, UpdateControlStates sets slider ranges and what is enabled,
 * LoadCurrentValues sets positions and boxes, and UpdateResolutionLists fills the lists and
 * derives value texts from those positions, so they build on each other in that order. When a
 * camera goes away, ReleaseCamera, OnTimer and FinishRelease stop it, retrying while it refuses.
 * The `cropped` flag links cropping, button states and release.
 */
#include "panels/BasicControlDlg.h"

#include <QLabel>

#include "appcore/AppMessages.h"
#include "appcore/CameraPanelRules.h"
#include "appcore/PreviewControl.h"
#include "camera/ZORIzided.h"
#include "live/LivePreviewDlg.h"
#include "panels/ColorControlDlg.h"
#include "panels/ExposureSteps.h"
#include "platform/ListControl.h"
#include "platform/Prompts.h"
#include "platform/ReasonText.h"
#include "res/Bitmaps.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "res/Strings.h"
#include "ui/KitMessages.h"

namespace panels {

using namespace res::ids::basic;

namespace {

// Every control that acts on the camera; disabled without a camera or while the preview is stopped.
constexpr std::initializer_list<int> kCameraControls = {
    kWhiteBalance, kDefault,          kFlatField,        kFlatFieldApply, kCrop,
    kRestore,      kMirrorHorizontal, kMirrorVertical,   kExposure,       kGain,
    kGamma,        kContrast,         kSaturation,       kSpeedNormal,    kSpeedHigh,
    kDepth8,       kDepth16,          kColorEnhancement, kMonochrome};

}  // namespace

// In this body `peers` names the parameter, already moved from, and not the member; code that
// needs the peers here has to write this->peers.
CBasicControlDlg::CBasicControlDlg(Peers peers, QWidget* parent)
    : CSkinPanel(kDialog, parent), peers(std::move(peers)) {
    SkinButtons({kWhiteBalance, kDefault, kFlatField, kStart, kCrop, kRestore}, res::kSkinPushButton);
    SkinButtons({kResolutionLock, kFlatFieldApply, kMirrorHorizontal, kMirrorVertical, kColorEnhancement,
                 kMonochrome},
                res::kSkinCheckBox, 0);
    SkinButtons({kSpeedNormal, kSpeedHigh, kDepth8, kDepth16}, res::kSkinRadioButton, 0);
    SkinSliders({kExposure, kGain, kGamma, kContrast, kSaturation});
    if (auto* mark = ItemAs<QLabel>(kLockMarkPreview)) {
        mark->setPixmap(res::LoadBitmap(res::kBmpLockMarkPreview));
    }
    if (auto* mark = ItemAs<QLabel>(kLockMarkCapture)) {
        mark->setPixmap(res::LoadBitmap(res::kBmpLockMarkCapture));
    }
    UpdateControlStates();
    UpdateResolutionLists();
}

void CBasicControlDlg::UpdateControlStates() {
    const CameraParameterInfo info = appcore::ReadInfo();
    const CameraMgrParameter mgr = appcore::ReadMgr();
    const bool camera = appcore::HasCamera(mgr);
    if (!camera || !appcore::IsPreviewing(mgr)) {
        EnableItems(kCameraControls, false);
        SetSliderRange(kExposure, 1, 10000);
        SetSliderRange(kGain, 1, 100);
        for (int id : {kContrast, kSaturation, kGamma}) {
            SetSliderRange(id, -20, 20);
        }
    } else {
        // Everything is switched on first and the lines below take back what this camera or state
        // does not allow, so the order matters.
        EnableItems(kCameraControls, true);
        SetItemText(kGainLabel, appcore::GainLabelFor(ItemText(kGainLabel), mgr.cameraType));
        EnableItem(kWhiteBalance, info.whiteBalanceSupported != 0);
        EnableItem(kFlatFieldApply, info.flatFieldingValid != 0);
        EnableItem(kCrop, !cropped);
        EnableItem(kRestore, cropped);
        SetSliderRange(kGamma, info.gammaMin, info.gammaMax);
        SetSliderRange(kContrast, info.contrastMin, info.contrastMax);
        SetSliderRange(kSaturation, info.saturationMin, info.saturationMax);
        // LoadCurrentValues makes the same choice, so range and position are in the same unit. In
        // other gain modes the slider keeps the range it had.
        if (appcore::GainIsValue(mgr)) {
            SetSliderRange(kGain, info.gainValueMin, info.gainValueMax);
        } else if (mgr.gainMode == 1) {
            SetSliderRange(kGain, info.analogGainMin, info.analogGainMax);
        }
        const appcore::IntRange exposure = appcore::ExposureRange(mgr, info);
        SetSliderRange(kExposure, exposure.minimum, exposure.maximum);
        EnableItem(kExposure, mgr.longExposureState == 0);
    }
    // These do not wait for the preview: with it stopped, the user can still pick a resolution and
    // start it.
    EnableItem(kResolutionLock, camera && info.resLockSupported != 0);
    EnableItems(
        {kPreviewResolution, kCaptureResolution, kPreviewResolutionLabel, kCaptureResolutionLabel, kStart},
        camera);
    update();
}

void CBasicControlDlg::LoadCurrentValues() {
    const CameraCurParameter current = appcore::ReadCur();
    const CameraMgrParameter mgr = appcore::ReadMgr();
    SetSliderPos(kExposure, current.exposureTimeMs);
    if (appcore::GainIsValue(mgr)) {
        SetSliderPos(kGain, current.gainValue);
    } else if (mgr.gainMode == 1) {
        SetSliderPos(kGain, current.analogGain);
    }
    SetSliderPos(kSaturation, current.saturationValue);
    SetSliderPos(kContrast, current.contrastValue);
    SetSliderPos(kGamma, current.gammaValue);
    // The toggles flip these flags rather than ask the camera, so they must be loaded first: with
    // the camera mirrored and the flag still false, a toggle would send 1 again instead of 0.
    mirrorHorizontal = current.mirrorHorizontal != 0;
    mirrorVertical = current.mirrorVertical != 0;
    SetChecked(kMirrorHorizontal, mirrorHorizontal);
    SetChecked(kMirrorVertical, mirrorVertical);
    SetChecked(kColorEnhancement, current.colorEnhancement != 0);
    SetChecked(kMonochrome, current.monochrome != 0);
    SetChecked(kFlatFieldApply, current.flatFieldingState != 0);
    // Both buttons of a pair are set, so a new state does not leave two of them on. A frameSpeed
    // other than 1 shows as normal: 0 checks kSpeedNormal and clears kSpeedHigh.
    SetChecked(current.frameSpeed == 1 ? kSpeedHigh : kSpeedNormal, true);
    SetChecked(current.frameSpeed == 1 ? kSpeedNormal : kSpeedHigh, false);
    SetChecked(current.dataWide16 != 0 ? kDepth16 : kDepth8, true);
    SetChecked(current.dataWide16 != 0 ? kDepth8 : kDepth16, false);
    update();
}

void CBasicControlDlg::UpdateResolutionLists() {
    const CameraMgrParameter mgr = appcore::ReadMgr();
    for (auto [id, preview] : {std::pair{kPreviewResolution, 1}, std::pair{kCaptureResolution, 0}}) {
        // The old entries go before the library gets the list, with 1 for preview and 0 for
        // capture. Selection waits until after the loop because it is an index into the entries.
        if (platform::ListControl* list = platform::AsListControl(Item(id))) {
            list->ResetContent();
        }
        ZORIzidedRegisterpixel(Item(id), preview);
    }
    SelectResolutions(mgr);
    SetChecked(kResolutionLock, mgr.resLockState != 0);
    ShowLockMarks(mgr.resLockState != 0);
    UpdateExposureTimeText();
    SetItemText(kGainText, appcore::GainText(SliderPos(kGain), mgr));
    SetItemText(kSaturationText, QString::number(SliderPos(kSaturation)));
    SetItemText(kContrastText, QString::number(SliderPos(kContrast)));
    SetItemText(kGammaText, QString::number(SliderPos(kGamma)));
}

// Sends the shown positions to the camera, not the other way round: the posted message is the one
// a drag sends, so each value passes through OnMessage and ApplySlider. Exposure is left out
// during a long exposure, when its slider is disabled too.
void CBasicControlDlg::ReapplySliderValues() {
    if (appcore::ReadMgr().longExposureState == 0) {
        PostMessage(ui::kMsgSliderDragging, kExposure);
    }
    for (int id : {kGain, kSaturation, kGamma}) {
        PostMessage(ui::kMsgSliderDragging, id);
    }
}

void CBasicControlDlg::ApplySlider(int sliderId) {
    const int position = SliderPos(sliderId);
    if (appcore::ApplyToneSlider(*this,
                                 {kGamma, kGammaText, kContrast, kContrastText, kSaturation, kSaturationText},
                                 sliderId, position)) {
        return;
    }
    switch (sliderId) {
        case kGain:
            SetItemText(kGainText, appcore::ApplyGain(position));
            break;
        case kExposure:
            // Only a true result is announced to the record panel, while the text is refreshed
            // either way and from the camera's record, so it shows the time held there and not the
            // slider's.
            if (ApplyExposureTime(*this, position)) {
                AnnounceExposure();
            }
            UpdateExposureTimeText();
            break;
        default:
            break;
    }
}

void CBasicControlDlg::AnnounceExposure() {
    peers.recordPanel.PostMessage(appcore::kMsgPreviewStarted);
}

void CBasicControlDlg::ReleaseCamera(bool remove) {
    // A 0 means the camera has not stopped yet. The rest then waits for OnTimer, and the timer's
    // id carries `remove` across the wait: true starts kRemoveCameraTimer, whose tick ends in
    // FinishRelease(true).
    if (ZORIzidedUnInit() == 0) {
        cameraReleased = 0;
        SetTimer(remove ? kRemoveCameraTimer : kDeselectCameraTimer, kReleaseRetryMs);
        return;
    }
    FinishRelease(remove);
}

void CBasicControlDlg::FinishRelease(bool remove) {
    cameraReleased = 1;
    SetItemText(kStart, res::LoadString(res::kStrStart));
    peers.recordPanel.PostMessage(appcore::kMsgPreviewStopped);
    // UndoCrop switches the crop button on, so it runs before UpdateControlStates, which then has
    // the last word on the buttons.
    if (cropped) {
        UndoCrop();
    }
    UpdateControlStates();
    KillTimer(kLongExposureProgressTimer);
    if (remove) {
        QVCRemoveCurrentCamera();
    } else {
        QVCSetCamera(-1);
    }
    peers.preview.FollowCameraRemoval();
}

void CBasicControlDlg::OnTimer(int id) {
    if (id == kRemoveCameraTimer || id == kDeselectCameraTimer) {
        // On another 0 the timer is left running and the next tick tries again. On success it is
        // stopped before the release is finished, so that the next tick does not finish it a
        // second time.
        if (ZORIzidedUnInit() == 0) {
            cameraReleased = 0;
            return;
        }
        KillTimer(id);
        FinishRelease(id == kRemoveCameraTimer);
        return;
    }
    if (RepeatExposureTime(*this, id)) {
        AnnounceExposure();
    }
}

void CBasicControlDlg::UpdateExposureTimeText() {
    SetItemText(kExposureText, appcore::ExposureTimeText(unsigned(appcore::ReadCur().exposureTimeMs)));
}

void CBasicControlDlg::ShowLockMarks(bool on) {
    ShowItem(kLockMarkPreview, on);
    ShowItem(kLockMarkCapture, on);
}

void CBasicControlDlg::SelectResolutions(const CameraMgrParameter& mgr) {
    if (platform::ListControl* list = platform::AsListControl(Item(kPreviewResolution))) {
        list->SetCurSel(mgr.resPreviewIndex);
    }
    if (platform::ListControl* list = platform::AsListControl(Item(kCaptureResolution))) {
        list->SetCurSel(mgr.resCaptureIndex);
    }
}

void CBasicControlDlg::ShowResolutions() {
    SelectResolutions(appcore::ReadMgr());
}

// Two toggles restart a running preview but would start and then stop an idle one, so the callers
// here check IsPreviewing first.
void CBasicControlDlg::RestartPreview() {
    peers.preview.Toggle();
    peers.preview.Toggle();
}

void CBasicControlDlg::ChangePreviewResolution() {
    platform::ListControl* list = platform::AsListControl(Item(kPreviewResolution));
    if (list == nullptr) {
        return;
    }
    ZORIzidedSetResPreview(list->GetCurSel());
    const CameraMgrParameter mgr = appcore::ReadMgr();
    // The library may move the capture resolution along when the lock is on.
    if (platform::ListControl* capture = platform::AsListControl(Item(kCaptureResolution))) {
        capture->SetCurSel(mgr.resCaptureIndex);
    }
    if (appcore::IsPreviewing(mgr)) {
        RestartPreview();
    }
}

void CBasicControlDlg::ChangeCaptureResolution() {
    platform::ListControl* preview = platform::AsListControl(Item(kPreviewResolution));
    platform::ListControl* capture = platform::AsListControl(Item(kCaptureResolution));
    if (preview == nullptr || capture == nullptr) {
        return;
    }
    // Kept before the list is overwritten below, to tell whether the preview resolution moved. If
    // it was 0 and the library now reports 2, a running preview restarts; if it still reports 0,
    // the preview is left alone.
    const int previousPreview = preview->GetCurSel();
    ZORIzidedSetResCapture(capture->GetCurSel());
    const CameraMgrParameter mgr = appcore::ReadMgr();
    preview->SetCurSel(mgr.resPreviewIndex);
    if (appcore::IsPreviewing(mgr) && mgr.resPreviewIndex != previousPreview) {
        RestartPreview();
    }
}

void CBasicControlDlg::ToggleMirrorHorizontal() {
    if (!appcore::IsPreviewing(appcore::ReadMgr())) {
        return;
    }
    mirrorHorizontal = !mirrorHorizontal;
    SetChecked(kMirrorHorizontal, mirrorHorizontal);
    ZORIzidedSetMirror(0, mirrorHorizontal ? 1 : 0);
}

void CBasicControlDlg::ToggleMirrorVertical() {
    if (!appcore::IsPreviewing(appcore::ReadMgr())) {
        return;
    }
    mirrorVertical = !mirrorVertical;
    SetChecked(kMirrorVertical, mirrorVertical);
    ZORIzidedSetMirror(1, mirrorVertical ? 1 : 0);
}

void CBasicControlDlg::CropPreview() {
    if (!appcore::IsPreviewing(appcore::ReadMgr())) {
        return;
    }
    // Set before the pick so that a state update during it keeps the crop button off. Flag and
    // button are taken back if no crop comes about.
    cropped = true;
    EnableItem(kCrop, false);
    const std::optional<QRect> picked = PickLiveRegion(peers.regionPicker, peers.livePanel);
    // Without a region the library is not called and the method ends silently; a refused region
    // leads to the message. Any result but 1 counts as refused.
    if (!picked || ZORIzidedCropImage(&*picked) != 1) {
        // The picker allows regions the library cannot crop to (a few screen pixels at a high zoom): the
        // image stays whole and the user learns why.
        if (picked) {
            platform::Prompts().MessageBox(
                res::LoadString(res::kStrCropRefused).arg(platform::ReasonText(ZORIzidedGetLastError())),
                platform::MB_OK | platform::MB_ICONWARNING, window());
        }
        cropped = false;
        EnableItem(kCrop, true);
        return;
    }
    peers.livePanel.LayoutShowRect();
    peers.livePanel.update();
    EnableItem(kRestore, true);
}

void CBasicControlDlg::RestorePreview() {
    if (appcore::IsPreviewing(appcore::ReadMgr())) {
        UndoCrop();
    }
}

// The live panel is laid out only after the library has restored the image. Flag and buttons
// change together, so that crop and restore stay opposite, as UpdateControlStates sets them during
// a preview.
void CBasicControlDlg::UndoCrop() {
    ZORIzidedRestoreImage();
    peers.livePanel.LayoutShowRect();
    peers.livePanel.update();
    cropped = false;
    EnableItem(kCrop, true);
    EnableItem(kRestore, false);
}

platform::LResult CBasicControlDlg::OnMessage(unsigned msg, platform::WParam wParam,
                                              platform::LParam lParam) {
    switch (msg) {
        case ui::kMsgComboSelChange:
            if (wParam == kPreviewResolution) {
                ChangePreviewResolution();
            } else if (wParam == kCaptureResolution) {
                ChangeCaptureResolution();
            }
            update();
            return 0;
        // Both are applied alike, so the value where the slider is let go reaches the camera even
        // if no drag message carried it.
        case ui::kMsgSliderDragging:
        case ui::kMsgSliderReleased:
            ApplySlider(int(wParam));
            return 0;
        case appcore::kMsgCameraRemoved:
            ReleaseCamera(wParam != 0);
            return 0;
        default:
            return CSkinPanel::OnMessage(msg, wParam, lParam);
    }
}

void CBasicControlDlg::OnCommand(int controlId, int notifyCode) {
    if (notifyCode != platform::kClicked) {
        return;
    }
    switch (controlId) {
        case kStart:
            peers.preview.Toggle();
            break;
        case kResolutionLock: {
            const bool on = IsChecked(kResolutionLock);
            ZORIzidedSetResLockState(on ? 1 : 0);
            ShowLockMarks(on);
            SelectResolutions(appcore::ReadMgr());
            update();
            break;
        }
        case kFlatFieldApply:
            ZORIzidedSetFlatFieldingState(IsChecked(kFlatFieldApply) ? 1 : 0);
            break;
        case kWhiteBalance:
            peers.colorPanel.WhiteBalance();
            break;
        case kFlatField:
            peers.colorPanel.CalibrateFlatField();
            // The color panel updates its own apply box only; this panel has a separate one and
            // sets it here, also after a failed calibration.
            EnableItems({kFlatFieldApply, kFlatFieldApplyLabel}, appcore::ReadInfo().flatFieldingValid != 0);
            LoadCurrentValues();
            break;
        case kDefault:
            ZORIzidedParameterDefault(0);
            // Both AE calls follow the reset and precede the refresh, so that the panels load the
            // final state.
            ZORIzidedSetAeState(1);
            ZORIzidedSetAELock(0);
            peers.page.RefreshAllPanels();
            break;
        default:
            break;
    }
}

}  // namespace panels
