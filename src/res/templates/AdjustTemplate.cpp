// Dialog 141.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"

namespace res::templates {

// Lays out the picture adjustment panel: four value rows, each a label, a number and a slider,
// above a row of three buttons. The numbers are read-only, so the user changes a value by its
// slider and not by typing. The ids come from a using directive inside the function, because names
// such as kGammaLabel also exist for other panels.
DialogTemplate AdjustTemplate() {
    using namespace ids::adjust;
    // Rows repeat every 23 units: sliders at 15, 38, 61 and 84. The last ends at 92 and the
    // buttons at 110, 4 short of the height.
    return Dialog(
        kDialog, kPanelWidth, 114,
        {
            Label(kBrightnessLabel, QT_TRANSLATE_NOOP("templates", "Brightness"), {5, 4, 40, kLabelHeight}),
            Edit(kBrightnessText, {80, 3, 28, 11}, platform::kStyleReadOnly),
            Slider(kBrightness, {5, 15, 93, 8}),
            Label(kGammaLabel, QT_TRANSLATE_NOOP("templates", "Gamma"), {5, 27, 40, kLabelHeight}),
            Edit(kGammaText, {80, 26, 28, 11}, platform::kStyleReadOnly),
            Slider(kGamma, {5, 38, 93, 8}),
            Label(kContrastLabel, QT_TRANSLATE_NOOP("templates", "Contrast"), {5, 50, 40, kLabelHeight}),
            Edit(kContrastText, {80, 49, 28, 11}, platform::kStyleReadOnly),
            Slider(kContrast, {5, 61, 93, 8}),
            Label(kSaturationLabel, QT_TRANSLATE_NOOP("templates", "Saturation"), {5, 73, 40, kLabelHeight}),
            Edit(kSaturationText, {80, 72, 28, 11}, platform::kStyleReadOnly),
            Slider(kSaturation, {5, 84, 93, 8}),
            Button(kLevels, QT_TRANSLATE_NOOP("templates", "Levels"), {5, 97, 33, 13}),
            Button(kApply, QT_TRANSLATE_NOOP("templates", "Apply"), {40, 97, 33, 13}),
            Button(kDefault, QT_TRANSLATE_NOOP("templates", "Default"), {75, 97, 33, 13}),
            Slider(kUnusedSlider1, kNowhere, kHidden),
            Slider(kUnusedSlider2, kNowhere, kHidden),
        });
}

}  // namespace res::templates
