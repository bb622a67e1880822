// Dialog 605.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"

namespace res::templates {

DialogTemplate ChannelTemplate() {
    using namespace ids::channels;
    // One row per channel: its caption above the source list and the channel taken from it.
    const auto caption = [](int row) { return QRect(5, 4 + row * 25, 103, kLabelHeight); };
    const auto source = [](int row) { return QRect(5, 13 + row * 25, 66, kRowHeight); };
    const auto channel = [](int row) { return QRect(73, 13 + row * 25, 35, kRowHeight); };
    return Dialog(kDialog, kPanelWidth, 152,
                  {
                      Label(kRedSourceLabel, QStringLiteral("R / H / Y / X通道："), caption(0)),
                      Combo(kRedSource, source(0)),
                      Combo(kRedChannel, channel(0)),
                      Label(kGreenSourceLabel, QStringLiteral("G / S  / U / I / Y通道："), caption(1)),
                      Combo(kGreenSource, source(1)),
                      Combo(kGreenChannel, channel(1)),
                      Label(kBlueSourceLabel, QStringLiteral("B / L / V / Q / Z通道："), caption(2)),
                      Combo(kBlueSource, source(2)),
                      Combo(kBlueChannel, channel(2)),
                      Label(kAlphaSourceLabel, QStringLiteral("阿尔法通道："), caption(3)),
                      Combo(kAlphaSource, source(3)),
                      Combo(kAlphaChannel, channel(3)),
                      Label(kColorModeLabel, QStringLiteral("色彩模式"), {5, 106, 36, kLabelHeight}),
                      Combo(kColorMode, {42, 104, 40, kRowHeight}),
                      CheckBox(kOptimise, {}, {5, 120, 10, 10}, platform::kStyleGroup),
                      Label(kOptimiseLabel, QStringLiteral("优化"), {16, 121, 30, kLabelHeight}),
                      Button(kMerge, QStringLiteral("合并"), {5, 134, 33, 13}),
                      Button(kSplit, Str(61518), {40, 134, 33, 13}),
                      Button(kBack, QStringLiteral("返回"), {75, 134, 33, 13}),
                  });
}

}  // namespace res::templates
