// Dialog 148.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"

namespace res::templates {

// Lays out the camera's color panel: gamma, contrast and saturation, two switches, the balance and
// flat field buttons, and a slider for each of red, green and blue. Unlike in the picture
// adjustment panel, the numbers can be typed as well as set by slider. The demosaic radios and two
// spare ones are part of the dialog but stay out of sight, each pair opened by its own
// kStyleGroup.
DialogTemplate ColorControlTemplate() {
    using namespace ids::color;
    // Both slider blocks use one pattern: the number box is 1 unit above its label, the slider 11
    // below the label, and the next row 23 further. Red has its label at 138, its box at 137 and
    // its slider at 149; green follows at 161. A new row therefore moves everything under it by 23
    // and adds 23 to the height, which now leaves 3 units below the Default button.
    return Dialog(
        kDialog, kPanelWidth, 224,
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
                  {16, 75, 61, kLabelHeight}),
            CheckBox(kMonochrome, {}, {78, 74, 10, 10}, platform::kStyleGroup),
            Label(kMonochromeLabel, QT_TRANSLATE_NOOP("templates", "Mono"), {89, 75, 19, kLabelHeight}),
            Button(kWhiteBalance, QT_TRANSLATE_NOOP("templates", "White balance"), {5, 89, 51, 13}),
            Button(kBlackBalance, QT_TRANSLATE_NOOP("templates", "Black balance"), {58, 89, 50, 13}),
            Button(kAreaWhiteBalance, QT_TRANSLATE_NOOP("templates", "Area white balance"), {5, 105, 70, 13}),
            Button(kFlatField, QT_TRANSLATE_NOOP("templates", "Flat field"), {5, 121, 40, 13}),
            CheckBox(kFlatFieldApply, {}, {50, 122, 10, 10}, platform::kStyleGroup),
            Label(kFlatFieldApplyLabel, QT_TRANSLATE_NOOP("templates", "Apply"), {61, 123, 30, kLabelHeight}),
            Label(kRedLabel, QT_TRANSLATE_NOOP("templates", "Red"), {5, 138, 20, kLabelHeight}),
            Edit(kRedText, {80, 137, 28, 11}),
            Slider(kRed, {5, 149, 93, 8}),
            Label(kGreenLabel, QT_TRANSLATE_NOOP("templates", "Green"), {5, 161, 20, kLabelHeight}),
            Edit(kGreenText, {80, 160, 28, 11}),
            Slider(kGreen, {5, 172, 93, 8}),
            Label(kBlueLabel, QT_TRANSLATE_NOOP("templates", "Blue"), {5, 184, 20, kLabelHeight}),
            Edit(kBlueText, {80, 183, 28, 11}),
            Slider(kBlue, {5, 195, 93, 8}),
            Button(kDefault, QT_TRANSLATE_NOOP("templates", "Default"), {75, 208, 33, 13}),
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
