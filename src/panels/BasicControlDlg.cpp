#include "panels/BasicControlDlg.h"

#include <QLabel>
#include <QStyle>

#include "app/PreviewSwitch.h"
#include "camera/ZORIzided.h"
#include "live/LivePreviewDlg.h"
#include "panels/CameraState.h"
#include "panels/ColorControlDlg.h"
#include "platform/ListControl.h"
#include "platform/Messages.h"
#include "res/Bitmaps.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "res/Strings.h"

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

CBasicControlDlg::CBasicControlDlg(QWidget* parent) : CSkinPanel(kDialog, parent) {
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

void CBasicControlDlg::SetColorPanel(CColorControlDlg* panel) {
    colorPanel = panel;
}

void CBasicControlDlg::UpdateControlStates() {
    const CameraParameterInfo info = ReadInfo();
    const CameraMgrParameter mgr = ReadMgr();
    const bool camera = HasCamera(mgr);
    if (!camera || !IsPreviewing(mgr)) {
        EnableItems(kCameraControls, false);
        SetSliderRange(kExposure, 1, 10000);
        SetSliderRange(kGain, 1, 100);
        for (int id : {kContrast, kSaturation, kGamma}) {
            SetSliderRange(id, -20, 20);
        }
    } else {
        EnableItems(kCameraControls, true);
        SetItemText(kGainLabel, GainLabelFor(ItemText(kGainLabel), mgr.cameraType));
        EnableItem(kWhiteBalance, info.whiteBalanceSupported != 0);
        EnableItem(kFlatFieldApply, info.flatFieldingValid != 0);
        EnableItem(kCrop, !cropped);
        EnableItem(kRestore, cropped);
        SetSliderRange(kGamma, info.gammaMin, info.gammaMax);
        SetSliderRange(kContrast, info.contrastMin, info.contrastMax);
        SetSliderRange(kSaturation, info.saturationMin, info.saturationMax);
        if (GainIsValue(mgr)) {
            SetSliderRange(kGain, info.gainValueMin, info.gainValueMax);
        } else if (mgr.gainMode == 1) {
            SetSliderRange(kGain, info.analogGainMin, info.analogGainMax);
        }
        const IntRange exposure = ExposureRange(mgr, info);
        SetSliderRange(kExposure, exposure.minimum, exposure.maximum);
        EnableItem(kExposure, mgr.longExposureState == 0);
    }
    EnableItem(kResolutionLock, camera && info.resLockSupported != 0);
    EnableItems(
        {kPreviewResolution, kCaptureResolution, kPreviewResolutionLabel, kCaptureResolutionLabel, kStart},
        camera);
    update();
}

void CBasicControlDlg::LoadCurrentValues() {
    const CameraCurParameter current = ReadCur();
    const CameraMgrParameter mgr = ReadMgr();
    SetSliderPos(kExposure, current.exposureTimeMs);
    if (GainIsValue(mgr)) {
        SetSliderPos(kGain, current.gainValue);
    } else if (mgr.gainMode == 1) {
        SetSliderPos(kGain, current.analogGain);
    }
    SetSliderPos(kSaturation, current.saturationValue);
    SetSliderPos(kContrast, current.contrastValue);
    SetSliderPos(kGamma, current.gammaValue);
    mirrorHorizontal = current.mirrorHorizontal != 0;
    mirrorVertical = current.mirrorVertical != 0;
    SetChecked(kMirrorHorizontal, mirrorHorizontal);
    SetChecked(kMirrorVertical, mirrorVertical);
    SetChecked(kColorEnhancement, current.colorEnhancement != 0);
    SetChecked(kMonochrome, current.monochrome != 0);
    SetChecked(kFlatFieldApply, current.flatFieldingState != 0);
    SetChecked(current.frameSpeed == 1 ? kSpeedHigh : kSpeedNormal, true);
    SetChecked(current.frameSpeed == 1 ? kSpeedNormal : kSpeedHigh, false);
    SetChecked(current.dataWide16 != 0 ? kDepth16 : kDepth8, true);
    SetChecked(current.dataWide16 != 0 ? kDepth8 : kDepth16, false);
    update();
}

void CBasicControlDlg::UpdateResolutionLists() {
    const CameraMgrParameter mgr = ReadMgr();
    for (auto [id, preview] : {std::pair{kPreviewResolution, 1}, std::pair{kCaptureResolution, 0}}) {
        if (platform::ListControl* list = platform::AsListControl(Item(id))) {
            list->ResetContent();
        }
        ZORIzidedRegisterpixel(Item(id), preview);
    }
    SelectResolutions(mgr);
    SetChecked(kResolutionLock, mgr.resLockState != 0);
    ShowLockMarks(mgr.resLockState != 0);
    UpdateExposureTimeText();
    SetItemText(kGainText, GainText(SliderPos(kGain), mgr));
    SetItemText(kSaturationText, QString::number(SliderPos(kSaturation)));
    SetItemText(kContrastText, QString::number(SliderPos(kContrast)));
    SetItemText(kGammaText, QString::number(SliderPos(kGamma)));
}

void CBasicControlDlg::ReapplySliderValues() {
    if (ReadMgr().longExposureState == 0) {
        PostMessage(platform::kMsgSliderDragging, kExposure);
    }
    for (int id : {kGain, kSaturation, kGamma}) {
        PostMessage(platform::kMsgSliderDragging, id);
    }
}

void CBasicControlDlg::ApplySlider(int sliderId) {
    const int position = SliderPos(sliderId);
    if (ApplyToneSlider(*this, {kGamma, kGammaText, kContrast, kContrastText, kSaturation, kSaturationText},
                        sliderId, position)) {
        return;
    }
    switch (sliderId) {
        case kGain: {
            const CameraMgrParameter mgr = ReadMgr();
            if (GainIsValue(mgr)) {
                ZORIzidedSetGainValue(position);
            } else if (mgr.gainMode == 1) {
                ZORIzidedSetAnalogGain(position);
            }
            SetItemText(kGainText, GainText(position, mgr));
            break;
        }
        case kExposure:
            if (IsDecibelModel(ReadMgr().cameraType)) {
                ZORIzidedSetExposureTimeMS(position, 0);
                SetTimer(kExposureRepeatTimer, kExposureRepeatMs);
            } else {
                ZORIzidedSetExposureTimeMS(position, 1);
                AnnounceExposure();
            }
            UpdateExposureTimeText();
            break;
        default:
            break;
    }
}

void CBasicControlDlg::AnnounceExposure() {
    if (recordPanel) {
        recordPanel->PostMessage(platform::kMsgPreviewStarted);
    }
}

void CBasicControlDlg::OnTimer(int id) {
    if (id == kExposureRepeatTimer) {
        KillTimer(id);
        ZORIzidedSetExposureTimeMS(ReadCur().exposureTimeMs, 1);
        AnnounceExposure();
    }
}

void CBasicControlDlg::UpdateExposureTimeText() {
    SetItemText(kExposureText, ExposureTimeText(unsigned(ReadCur().exposureTimeMs)));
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

void CBasicControlDlg::RestartPreview() {
    app::PreviewSwitch::Toggle(this);
    app::PreviewSwitch::Toggle(this);
}

void CBasicControlDlg::ChangePreviewResolution() {
    platform::ListControl* list = platform::AsListControl(Item(kPreviewResolution));
    if (list == nullptr) {
        return;
    }
    ZORIzidedSetResPreview(list->GetCurSel());
    const CameraMgrParameter mgr = ReadMgr();
    // The library may move the capture resolution along when the lock is on.
    if (platform::ListControl* capture = platform::AsListControl(Item(kCaptureResolution))) {
        capture->SetCurSel(mgr.resCaptureIndex);
    }
    if (IsPreviewing(mgr)) {
        RestartPreview();
    }
}

void CBasicControlDlg::ChangeCaptureResolution() {
    platform::ListControl* preview = platform::AsListControl(Item(kPreviewResolution));
    platform::ListControl* capture = platform::AsListControl(Item(kCaptureResolution));
    if (preview == nullptr || capture == nullptr) {
        return;
    }
    const int previousPreview = preview->GetCurSel();
    ZORIzidedSetResCapture(capture->GetCurSel());
    const CameraMgrParameter mgr = ReadMgr();
    preview->SetCurSel(mgr.resPreviewIndex);
    if (IsPreviewing(mgr) && mgr.resPreviewIndex != previousPreview) {
        RestartPreview();
    }
}

void CBasicControlDlg::ToggleMirrorHorizontal() {
    if (!IsPreviewing(ReadMgr())) {
        return;
    }
    mirrorHorizontal = !mirrorHorizontal;
    SetChecked(kMirrorHorizontal, mirrorHorizontal);
    ZORIzidedSetMirror(0, mirrorHorizontal ? 1 : 0);
}

void CBasicControlDlg::ToggleMirrorVertical() {
    if (!IsPreviewing(ReadMgr())) {
        return;
    }
    mirrorVertical = !mirrorVertical;
    SetChecked(kMirrorVertical, mirrorVertical);
    ZORIzidedSetMirror(1, mirrorVertical ? 1 : 0);
}

QRect CBasicControlDlg::VisibleLiveRect() const {
    if (livePanel == nullptr) {
        return {};
    }
    const QWidget* image = livePanel->ImageControl();
    const QRect imageRect(image->mapToGlobal(QPoint(0, 0)), image->size());
    const QRect panelRect(livePanel->mapToGlobal(QPoint(0, 0)), livePanel->size());
    QRect visible = imageRect & panelRect;
    int horizontalBar = 0;
    int verticalBar = 0;
    livePanel->GetScrollState(&horizontalBar, &verticalBar);
    const int barExtent = livePanel->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (verticalBar != 0) {
        visible.setWidth(std::min(visible.width(), livePanel->width() - barExtent));
    }
    if (horizontalBar != 0) {
        visible.setHeight(std::min(visible.height(), livePanel->height() - barExtent));
    }
    return visible;
}

void CBasicControlDlg::CropPreview() {
    if (!IsPreviewing(ReadMgr()) || !regionPicker || livePanel == nullptr) {
        return;
    }
    cropped = true;
    EnableItem(kCrop, false);
    const std::optional<QRect> picked = regionPicker(VisibleLiveRect());
    if (!picked) {
        cropped = false;
        EnableItem(kCrop, true);
        return;
    }
    ZORIzidedCropImage(&*picked);
    livePanel->LayoutShowRect();
    livePanel->update();
    EnableItem(kRestore, true);
}

void CBasicControlDlg::RestorePreview() {
    if (!IsPreviewing(ReadMgr())) {
        return;
    }
    ZORIzidedRestoreImage();
    if (livePanel != nullptr) {
        livePanel->LayoutShowRect();
        livePanel->update();
    }
    cropped = false;
    EnableItem(kCrop, true);
    EnableItem(kRestore, false);
}

platform::LResult CBasicControlDlg::OnMessage(unsigned msg, platform::WParam wParam,
                                              platform::LParam lParam) {
    switch (msg) {
        case platform::kMsgComboSelChange:
            if (wParam == kPreviewResolution) {
                ChangePreviewResolution();
            } else if (wParam == kCaptureResolution) {
                ChangeCaptureResolution();
            }
            update();
            return 0;
        case platform::kMsgSliderDragging:
        case platform::kMsgSliderReleased:
            ApplySlider(int(wParam));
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
            app::PreviewSwitch::Toggle(this);
            break;
        case kResolutionLock: {
            const bool on = IsChecked(kResolutionLock);
            ZORIzidedSetResLockState(on ? 1 : 0);
            ShowLockMarks(on);
            SelectResolutions(ReadMgr());
            update();
            break;
        }
        case kFlatFieldApply:
            ZORIzidedSetFlatFieldingState(IsChecked(kFlatFieldApply) ? 1 : 0);
            break;
        case kWhiteBalance:
            if (colorPanel) {
                colorPanel->WhiteBalance();
            }
            break;
        case kFlatField:
            if (colorPanel) {
                colorPanel->CalibrateFlatField();
            }
            EnableItems({kFlatFieldApply, kFlatFieldApplyLabel}, ReadInfo().flatFieldingValid != 0);
            LoadCurrentValues();
            break;
        case kDefault:
            ZORIzidedParameterDefault(0);
            ZORIzidedSetAeState(1);
            ZORIzidedSetAELock(0);
            if (refreshAllPanels) {
                refreshAllPanels();
            }
            break;
        default:
            break;
    }
}

}  // namespace panels
