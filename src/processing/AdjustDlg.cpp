#include "processing/AdjustDlg.h"

#include "res/ControlIds.h"

namespace processing {

using namespace res::ids::adjust;

CAdjustDlg::CAdjustDlg(QWidget* parent) : CSkinPanel(kDialog, parent) {
    SkinButtons({kLevels, kApply, kDefault}, res::kSkinPushButton);
    SkinSliders({kBrightness, kGamma, kContrast, kSaturation});
    SetSliderRange(kBrightness, -255, 255);
    SetSliderRange(kGamma, 1, 200);
    SetSliderRange(kContrast, -80, 80);
    SetSliderRange(kSaturation, -180, 180);
    ResetToNeutral();
}

void CAdjustDlg::ResetToNeutral() {
    SetSliderPos(kBrightness, 0);
    SetSliderPos(kGamma, 100);
    SetSliderPos(kContrast, 0);
    SetSliderPos(kSaturation, 0);
    SetItemText(kBrightnessText, QStringLiteral("0"));
    SetItemText(kGammaText, QString::asprintf("%.2f", 100 * 0.01));
    SetItemText(kContrastText, QStringLiteral("0"));
    SetItemText(kSaturationText, QStringLiteral("0"));
}

}  // namespace processing
