// Dialog 148.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"

namespace res::templates {

DialogTemplate ColorControlTemplate() {
    using namespace ids::color;
    return Dialog(kDialog, kPanelWidth, 208,
                  {
                      Label(kGammaLabel, QStringLiteral("伽马"), {5, 4, 40, kLabelHeight}),
                      Edit(kGammaText, {80, 3, 28, 11}),
                      Slider(kGamma, {5, 15, 93, 8}),
                      Label(kContrastLabel, QStringLiteral("对比度"), {5, 27, 40, kLabelHeight}),
                      Edit(kContrastText, {80, 26, 28, 11}),
                      Slider(kContrast, {5, 38, 93, 8}),
                      Label(kSaturationLabel, QStringLiteral("饱和度"), {5, 50, 40, kLabelHeight}),
                      Edit(kSaturationText, {80, 49, 28, 11}),
                      Slider(kSaturation, {5, 61, 93, 8}),
                      CheckBox(kColorEnhancement, {}, {5, 74, 10, 10}, platform::kStyleGroup),
                      Label(kColorEnhancementLabel, QStringLiteral("色彩增强"), {16, 75, 36, kLabelHeight}),
                      CheckBox(kMonochrome, {}, {56, 74, 10, 10}, platform::kStyleGroup),
                      Label(kMonochromeLabel, QStringLiteral("单色"), {67, 75, 30, kLabelHeight}),
                      Button(kWhiteBalance, QStringLiteral("白平衡"), {5, 89, 30, 13}),
                      Button(kAreaWhiteBalance, QStringLiteral("区域白平衡"), {37, 89, 40, 13}),
                      Button(kBlackBalance, QStringLiteral("黑平衡"), {79, 89, 29, 13}),
                      Button(kFlatField, QStringLiteral("平场校正"), {5, 105, 40, 13}),
                      CheckBox(kFlatFieldApply, {}, {50, 106, 10, 10}, platform::kStyleGroup),
                      Label(kFlatFieldApplyLabel, QStringLiteral("应用"), {61, 107, 30, kLabelHeight}),
                      Label(kRedLabel, QStringLiteral("红"), {5, 122, 20, kLabelHeight}),
                      Edit(kRedText, {80, 121, 28, 11}),
                      Slider(kRed, {5, 133, 93, 8}),
                      Label(kGreenLabel, QStringLiteral("绿"), {5, 145, 20, kLabelHeight}),
                      Edit(kGreenText, {80, 144, 28, 11}),
                      Slider(kGreen, {5, 156, 93, 8}),
                      Label(kBlueLabel, QStringLiteral("蓝"), {5, 168, 20, kLabelHeight}),
                      Edit(kBlueText, {80, 167, 28, 11}),
                      Slider(kBlue, {5, 179, 93, 8}),
                      Button(kDefault, QStringLiteral("默认"), {75, 192, 33, 13}),
                      // The demosaic choice follows the camera but is not offered to the user.
                      Radio(kSmooth, {}, kNowhere, kHidden | platform::kStyleGroup),
                      Label(kSmoothLabel, QStringLiteral("平滑"), kNowhere, kHidden),
                      Radio(kSharp, {}, kNowhere, kHidden),
                      Label(kSharpLabel, QStringLiteral("锐利"), kNowhere, kHidden),
                      Radio(kSpare1, {}, kNowhere, kHidden | platform::kStyleGroup),
                      Radio(kSpare2, {}, kNowhere, kHidden),
                  });
}

}  // namespace res::templates
