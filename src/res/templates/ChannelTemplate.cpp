// Dialog 605.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"

namespace res::templates {

// Lays out the panel that merges pictures into channels and splits them again. Four equal rows
// pair a source list with a channel list, and below them come the color mode, the optimize box and
// the buttons. The letters in a caption are that row's channel in the different color modes.
DialogTemplate ChannelTemplate() {
    using namespace ids::channels;
    // One row per channel: its caption above the source list and the channel taken from it.
    const auto caption = [](int row) { return QRect(5, 4 + row * 25, 103, kLabelHeight); };
    // The list starts 9 units below its caption, so row 1 has its caption at 29 and its lists at
    // 38.
    const auto source = [](int row) { return QRect(5, 13 + row * 25, 66, kRowHeight); };
    // Starts 2 units after the source list ends at 71, and ends at 108 like the caption.
    const auto channel = [](int row) { return QRect(73, 13 + row * 25, 35, kRowHeight); };
    // Str(61518) is the number named kStrRgbSplit in StringIds.h, so the two must stay equal.
    return Dialog(
        kDialog, kPanelWidth, 152,
        {
            Label(kRedSourceLabel, QT_TRANSLATE_NOOP("templates", "R / H / Y / X channel:"), caption(0)),
            Combo(kRedSource, source(0)),
            Combo(kRedChannel, channel(0)),
            Label(kGreenSourceLabel, QT_TRANSLATE_NOOP("templates", "G / S / U / I / Y channel:"),
                  caption(1)),
            Combo(kGreenSource, source(1)),
            Combo(kGreenChannel, channel(1)),
            Label(kBlueSourceLabel, QT_TRANSLATE_NOOP("templates", "B / L / V / Q / Z channel:"), caption(2)),
            Combo(kBlueSource, source(2)),
            Combo(kBlueChannel, channel(2)),
            Label(kAlphaSourceLabel, QT_TRANSLATE_NOOP("templates", "Alpha channel:"), caption(3)),
            Combo(kAlphaSource, source(3)),
            Combo(kAlphaChannel, channel(3)),
            Label(kColorModeLabel, QT_TRANSLATE_NOOP("templates", "Color mode"), {5, 106, 36, kLabelHeight}),
            Combo(kColorMode, {42, 104, 40, kRowHeight}),
            CheckBox(kOptimise, {}, {5, 120, 10, 10}, platform::kStyleGroup),
            Label(kOptimiseLabel, QT_TRANSLATE_NOOP("templates", "Optimize"), {16, 121, 30, kLabelHeight}),
            Button(kMerge, QT_TRANSLATE_NOOP("templates", "Merge"), {5, 134, 32, 13}),
            Button(kSplit, Str(61518), {39, 134, 36, 13}),
            Button(kBack, QT_TRANSLATE_NOOP("templates", "Back"), {77, 134, 31, 13}),
        });
}

}  // namespace res::templates
