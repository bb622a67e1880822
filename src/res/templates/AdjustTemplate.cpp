// Dialog 141.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"

namespace res::templates {

DialogTemplate AdjustTemplate() {
    using namespace ids::adjust;
    return Dialog(kDialog, kPanelWidth, 114,
                  {
                      Label(kBrightnessLabel, QStringLiteral("亮度"), {5, 4, 40, kLabelHeight}),
                      Edit(kBrightnessText, {80, 3, 28, 11}, platform::kStyleReadOnly),
                      Slider(kBrightness, {5, 15, 93, 8}),
                      Label(kGammaLabel, QStringLiteral("伽马"), {5, 27, 40, kLabelHeight}),
                      Edit(kGammaText, {80, 26, 28, 11}, platform::kStyleReadOnly),
                      Slider(kGamma, {5, 38, 93, 8}),
                      Label(kContrastLabel, QStringLiteral("对比度"), {5, 50, 40, kLabelHeight}),
                      Edit(kContrastText, {80, 49, 28, 11}, platform::kStyleReadOnly),
                      Slider(kContrast, {5, 61, 93, 8}),
                      Label(kSaturationLabel, QStringLiteral("饱和度"), {5, 73, 40, kLabelHeight}),
                      Edit(kSaturationText, {80, 72, 28, 11}, platform::kStyleReadOnly),
                      Slider(kSaturation, {5, 84, 93, 8}),
                      Button(kLevels, QStringLiteral("色阶"), {5, 97, 33, 13}),
                      Button(kApply, QStringLiteral("应用"), {40, 97, 33, 13}),
                      Button(kDefault, QStringLiteral("默认"), {75, 97, 33, 13}),
                      Slider(kUnusedSlider1, kNowhere, kHidden),
                      Slider(kUnusedSlider2, kNowhere, kHidden),
                  });
}

}  // namespace res::templates
