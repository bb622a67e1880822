/*
 * Tunes the camera's color: gains, saturation, gamma, contrast, white and black balance and
 * flat-field correction. Values travel two ways: slider messages and clicks go through OnMessage
 * and OnCommand to the library, and after a balance the camera's record is read back into sliders
 * and texts. UpdateControlStates sets ranges and what is enabled, LoadCurrentValues then sets the
 * positions, and ShowValueTexts comes last, since it formats the positions it finds. The basic
 * panel calls WhiteBalance and CalibrateFlatField here too, so they report failures to the user
 * themselves.
 */
#include "panels/ColorControlDlg.h"

#include "appcore/CameraPanelRules.h"
#include "camera/ZORIzided.h"
#include "platform/Prompts.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "ui/KitMessages.h"

namespace panels {

using namespace res::ids::color;

namespace {

constexpr std::initializer_list<int> kGainGroup = {kRedLabel,  kRed,       kRedText, kGreenLabel, kGreen,
                                                   kGreenText, kBlueLabel, kBlue,    kBlueText};
constexpr std::initializer_list<int> kSaturationGroup = {kSaturationLabel, kSaturation, kSaturationText};

}  // namespace

CColorControlDlg::CColorControlDlg(Peers peers, QWidget* parent)
    : CSkinPanel(kDialog, parent), peers(std::move(peers)) {
    SkinButtons({kWhiteBalance, kAreaWhiteBalance, kBlackBalance, kFlatField, kDefault},
                res::kSkinPushButton);
    SkinButtons({kColorEnhancement, kMonochrome, kFlatFieldApply}, res::kSkinCheckBox, 0);
    SkinSliders({kGamma, kContrast, kSaturation, kRed, kGreen, kBlue});
    UpdateControlStates();
}

// Gains count in 64ths: 64 gives 1.00 and 96 gives 1.50, padded to five characters. The remainder
// keeps the value below 65536, so 65600 also reads 1.00.
QString CColorControlDlg::ColorGainText(int position) {
    return QString::asprintf("%5.2f", double(position % 65536) / 64.0);
}

void CColorControlDlg::UpdateControlStates() {
    const CameraCurParameter current = appcore::ReadCur();
    const CameraParameterInfo info = appcore::ReadInfo();
    const CameraMgrParameter mgr = appcore::ReadMgr();
    if (!appcore::HasCamera(mgr) || !appcore::IsPreviewing(mgr)) {
        // Takes in the whole panel without naming ids. In return a control comes back only if the
        // lines after this branch enable it, so a new one has to be added there.
        for (const auto& control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            control->setEnabled(false);
        }
        for (int id : {kRed, kGreen, kBlue, kSaturation}) {
            SetSliderRange(id, 0, 255);
        }
        SetSliderRange(kGamma, 20, 150);
        SetSliderRange(kContrast, 0, 100);
        update();
        return;
    }
    const bool whiteBalance = info.whiteBalanceSupported != 0;
    EnableItems(kGainGroup, whiteBalance);
    EnableItems({kWhiteBalance, kBlackBalance}, whiteBalance);
    EnableItem(kAreaWhiteBalance, whiteBalance);
    // Saturation needs both the camera's support and color enhancement switched on;
    // UpdateSaturationGroup works the state out again from the boxes after a click.
    EnableItems(kSaturationGroup, info.saturationSupported != 0 && current.colorEnhancement != 0);
    EnableItems({kGammaLabel, kGamma, kGammaText, kContrastLabel, kContrast, kContrastText}, true);
    const bool enhancement = info.colorEnhancementSupported != 0;
    EnableItems({kColorEnhancementLabel, kMonochromeLabel, kMonochrome}, enhancement);
    // Monochrome locks enhancement out. The click handler applies the same rule, so the two have
    // to change together.
    EnableItem(kColorEnhancement, enhancement && current.monochrome == 0);
    EnableItem(kFlatField, true);
    EnableItem(kFlatFieldApply, info.flatFieldingValid != 0);
    EnableItem(kFlatFieldApplyLabel, info.flatFieldingValid != 0);
    EnableItem(kDefault, true);
    SetSliderRange(kRed, info.gainRedMin, info.gainRedMax);
    SetSliderRange(kGreen, info.gainGreenMin, info.gainGreenMax);
    SetSliderRange(kBlue, info.gainBlueMin, info.gainBlueMax);
    SetSliderRange(kGamma, info.gammaMin, info.gammaMax);
    SetSliderRange(kContrast, info.contrastMin, info.contrastMax);
    SetSliderRange(kSaturation, info.saturationMin, info.saturationMax);
    update();
}

void CColorControlDlg::LoadCurrentValues() {
    const CameraCurParameter current = appcore::ReadCur();
    SetChecked(kColorEnhancement, current.colorEnhancement != 0);
    SetChecked(kMonochrome, current.monochrome != 0);
    SetSliderPos(kRed, current.gainRed);
    SetSliderPos(kGreen, current.gainGreen);
    SetSliderPos(kBlue, current.gainBlue);
    SetSliderPos(kSaturation, current.saturationValue);
    SetSliderPos(kContrast, current.contrastValue);
    SetSliderPos(kGamma, current.gammaValue);
    SetChecked(kFlatFieldApply, current.flatFieldingState != 0);
    // Both buttons are set so that the pair shows one choice: a b2rgbMode of 0 checks kSmooth and
    // clears kSharp.
    SetChecked(current.b2rgbMode != 0 ? kSharp : kSmooth, true);
    SetChecked(current.b2rgbMode != 0 ? kSmooth : kSharp, false);
    update();
}

// Works from the boxes, not from the camera's record, so it has to run after they show the new
// state. Without saturation support it does nothing and the group keeps the state
// UpdateControlStates gave it.
void CColorControlDlg::UpdateSaturationGroup() {
    if (appcore::ReadInfo().saturationSupported != 0) {
        EnableItems(kSaturationGroup, IsChecked(kColorEnhancement) && !IsChecked(kMonochrome));
    }
}

void CColorControlDlg::ShowValueTexts() {
    if (appcore::ReadInfo().saturationSupported != 0) {
        EnableItems(kSaturationGroup, IsChecked(kColorEnhancement));
    }
    SetItemText(kRedText, ColorGainText(SliderPos(kRed)));
    SetItemText(kGreenText, ColorGainText(SliderPos(kGreen)));
    SetItemText(kBlueText, ColorGainText(SliderPos(kBlue)));
    SetItemText(kSaturationText, QString::number(SliderPos(kSaturation)));
    SetItemText(kContrastText, QString::number(SliderPos(kContrast)));
    SetItemText(kGammaText, QString::number(SliderPos(kGamma)));
}

// The posted messages come back through OnMessage as if the sliders had been dragged. The gains
// need no message each, since one call sends all three.
void CColorControlDlg::ReapplySliderValues() {
    for (int id : {kGamma, kSaturation, kContrast}) {
        PostMessage(ui::kMsgSliderDragging, id);
    }
    ApplyColorGains();
}

// The library takes the three gains in one call, so moving red alone sends green and blue again
// from their sliders. Those must therefore hold the camera's values before a drag.
void CColorControlDlg::ApplyColorGains() {
    const int red = SliderPos(kRed);
    const int green = SliderPos(kGreen);
    const int blue = SliderPos(kBlue);
    SetItemText(kRedText, ColorGainText(red));
    SetItemText(kGreenText, ColorGainText(green));
    SetItemText(kBlueText, ColorGainText(blue));
    ZORIzidedSetGain(red, green, blue);
}

void CColorControlDlg::ShowCameraGains() {
    const CameraCurParameter current = appcore::ReadCur();
    SetSliderPos(kRed, current.gainRed);
    SetSliderPos(kGreen, current.gainGreen);
    SetSliderPos(kBlue, current.gainBlue);
    SetItemText(kRedText, ColorGainText(current.gainRed));
    SetItemText(kGreenText, ColorGainText(current.gainGreen));
    SetItemText(kBlueText, ColorGainText(current.gainBlue));
}

// Any result but 1 counts as failure and is reported. The sliders are loaded from the camera's
// record either way, so they agree with it even after a failed attempt.
bool CColorControlDlg::WhiteBalance() {
    const bool done = ZORIzidedSetAWBState(1) == 1;
    if (!done) {
        platform::Prompts().MessageBox(res::kStrWhiteBalanceOverexposed, platform::MB_OK, this);
    }
    ShowCameraGains();
    return done;
}

bool CColorControlDlg::CalibrateFlatField() {
    if (ZORIzidedCalcFlatFielding() != 1) {
        platform::Prompts().MessageBox(res::kStrFlatFieldInvalid, platform::MB_OK, this);
        return false;
    }
    // A successful calculation does not by itself enable the apply box; the validity flag in the
    // camera's info decides that.
    const bool valid = appcore::ReadInfo().flatFieldingValid != 0;
    EnableItem(kFlatFieldApply, valid);
    EnableItem(kFlatFieldApplyLabel, valid);
    // The library may switch the correction on with a new calibration: the apply box follows it.
    LoadCurrentValues();
    return true;
}

void CColorControlDlg::AreaWhiteBalance() {
    const std::optional<QRect> region = PickLiveRegion(peers.regionPicker, peers.livePanel);
    if (!region) {
        return;
    }
    if (ZORIzidedSetAreaWBState(&*region) != 1) {
        platform::Prompts().MessageBox(res::kStrWhiteBalanceOverexposed, platform::MB_OK, this);
    }
    ShowCameraGains();
}

platform::LResult CColorControlDlg::OnMessage(unsigned msg, platform::WParam wParam,
                                              platform::LParam lParam) {
    if (msg != ui::kMsgSliderDragging && msg != ui::kMsgSliderReleased) {
        return CSkinPanel::OnMessage(msg, wParam, lParam);
    }
    const int position = SliderPos(int(wParam));
    // A true result means the slider was a tone slider and is finished; the switch takes the color
    // gains, and an id it does not know is still answered with 0.
    if (appcore::ApplyToneSlider(*this,
                                 {kGamma, kGammaText, kContrast, kContrastText, kSaturation, kSaturationText},
                                 int(wParam), position)) {
        return 0;
    }
    switch (wParam) {
        case kRed:
        case kGreen:
        case kBlue:
            ApplyColorGains();
            break;
        default:
            break;
    }
    return 0;
}

void CColorControlDlg::OnCommand(int controlId, int notifyCode) {
    if (notifyCode != platform::kClicked) {
        return;
    }
    switch (controlId) {
        case kColorEnhancement:
            ZORIzidedSetColorEnhancement(IsChecked(kColorEnhancement) ? 1 : 0);
            UpdateSaturationGroup();
            break;
        case kMonochrome: {
            const bool monochrome = IsChecked(kMonochrome);
            ZORIzidedSetMonochrome(monochrome ? 1 : 0);
            EnableItems({kColorEnhancementLabel, kColorEnhancement}, !monochrome);
            UpdateSaturationGroup();
            break;
        }
        case kWhiteBalance:
            WhiteBalance();
            break;
        case kAreaWhiteBalance:
            AreaWhiteBalance();
            break;
        case kBlackBalance:
            ZORIzidedSetABBState();
            // Positions first, texts second: ShowValueTexts formats what LoadCurrentValues has
            // just set.
            LoadCurrentValues();
            ShowValueTexts();
            break;
        case kDefault:
            ZORIzidedParameterDefault(2);
            // Gamma, contrast and saturation also have sliders in the basic panel, so refreshing
            // this panel alone would leave that one showing old values.
            peers.page.RefreshAllPanels();
            break;
        case kFlatField:
            CalibrateFlatField();
            break;
        case kFlatFieldApply:
            ZORIzidedSetFlatFieldingState(IsChecked(kFlatFieldApply) ? 1 : 0);
            break;
        default:
            break;
    }
}

}  // namespace panels
