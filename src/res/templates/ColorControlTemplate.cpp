// Dialog 148.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"

namespace res::templates {

DialogTemplate ColorControlTemplate() {
    using namespace ids::color;
    return Dialog(
        kDialog, kPanelWidth, 208,
        {
            Label(kGammaLabel, QT_TRANSLATE_NOOP("templates", "Gamma"), {5, 4, 40, kLabelHeight}),
            Edit(kGammaText, {80, 3, 28, 11}),
            Slider(kGamma, {5, 15, 93, 8}),
            Label(kContrastLabel, QT_TRANSLATE_NOOP("templates", "Contrast"), {5, 27, 40, kLabelHeight}),
            Edit(kContrastText, {80, 26, 28, 11}),
            Slider(kContrast, {5, 38, 93, 8}),
            Label(kSaturationLabel, QT_TRANSLATE_NOOP("templates", "Saturation"), {5, 50, 40, kLabelHeight}),
            Edit(kSaturationText, {80, 49, 28, 11}),
            Slider(kSaturation, {5, 61, 93, 8}),
            CheckBox(kColorEnhancement, {}, {5, 74, 10, 10}, platform::kStyleGroup),
            Label(kColorEnhancementLabel, QT_TRANSLATE_NOOP("templates", "Color enhancement"),
                  {16, 75, 36, kLabelHeight}),
            CheckBox(kMonochrome, {}, {56, 74, 10, 10}, platform::kStyleGroup),
            Label(kMonochromeLabel, QT_TRANSLATE_NOOP("templates", "Mono"), {67, 75, 30, kLabelHeight}),
            Button(kWhiteBalance, QT_TRANSLATE_NOOP("templates", "White balance"), {5, 89, 30, 13}),
            Button(kAreaWhiteBalance, QT_TRANSLATE_NOOP("templates", "Area white balance"), {37, 89, 40, 13}),
            Button(kBlackBalance, QT_TRANSLATE_NOOP("templates", "Black balance"), {79, 89, 29, 13}),
            Button(kFlatField, QT_TRANSLATE_NOOP("templates", "Flat field"), {5, 105, 40, 13}),
            CheckBox(kFlatFieldApply, {}, {50, 106, 10, 10}, platform::kStyleGroup),
            Label(kFlatFieldApplyLabel, QT_TRANSLATE_NOOP("templates", "Apply"), {61, 107, 30, kLabelHeight}),
            Label(kRedLabel, QT_TRANSLATE_NOOP("templates", "Red"), {5, 122, 20, kLabelHeight}),
            Edit(kRedText, {80, 121, 28, 11}),
            Slider(kRed, {5, 133, 93, 8}),
            Label(kGreenLabel, QT_TRANSLATE_NOOP("templates", "Green"), {5, 145, 20, kLabelHeight}),
            Edit(kGreenText, {80, 144, 28, 11}),
            Slider(kGreen, {5, 156, 93, 8}),
            Label(kBlueLabel, QT_TRANSLATE_NOOP("templates", "Blue"), {5, 168, 20, kLabelHeight}),
            Edit(kBlueText, {80, 167, 28, 11}),
            Slider(kBlue, {5, 179, 93, 8}),
            Button(kDefault, QT_TRANSLATE_NOOP("templates", "Default"), {75, 192, 33, 13}),
            // The demosaic choice follows the camera but is not offered to the user.
            Radio(kSmooth, {}, kNowhere, kHidden | platform::kStyleGroup),
            Label(kSmoothLabel, QT_TRANSLATE_NOOP("templates", "Smooth"), kNowhere, kHidden),
            Radio(kSharp, {}, kNowhere, kHidden),
            Label(kSharpLabel, QT_TRANSLATE_NOOP("templates", "Sharp"), kNowhere, kHidden),
            Radio(kSpare1, {}, kNowhere, kHidden | platform::kStyleGroup),
            Radio(kSpare2, {}, kNowhere, kHidden),
        });
}

}  // namespace res::templates
