// Dialog 581.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"

namespace res::templates {

// Lays out the fluorescence panel from top to bottom: exposure, gain and black level, then the
// histogram with its levels, the action buttons and a choice of three modes. Two labels only
// reserve room, one for the histogram and one for the levels slider, so their rectangles decide
// where those appear. The three mode radios form one group, opened by the kStyleGroup on the
// first. Capture and black background are present but hidden at kNowhere.
DialogTemplate FluorescenceTemplate() {
    using namespace ids::fluorescence;
    // The exposure box is 50 units wide, where gain and black level have 28, and the units label
    // below shares its x, width and centring so that the letters line up with the time. The levels
    // slider and its two number boxes have no label of their own and take names from the string
    // table. Apply is the default button. The last radio ends at 236 of 240, so a fourth mode, 12
    // units lower, needs a taller dialog.
    return Dialog(
        kDialog, kPanelWidth, 240,
        {
            Label(kExposureLabel, QT_TRANSLATE_NOOP("templates", "Exposure"), {5, 4, 40, kLabelHeight}),
            Edit(kExposureText, {58, 3, 50, 11}, platform::kStyleAlignCenter),
            Slider(kExposure, {5, 15, 93, 8}),
            CheckBox(kLongExposure, QT_TRANSLATE_NOOP("templates", "Long"), {5, 25, 26, kRowHeight}),
            Button(kApplyLong, QT_TRANSLATE_NOOP("templates", "OK"), {33, 25, 24, kRowHeight}, kHidden),
            Label(kExposureUnits, QStringLiteral(" M: S: Ms"), {58, 27, 50, kLabelHeight},
                  platform::kStyleAlignCenter),
            Label(kGainLabel, QT_TRANSLATE_NOOP("templates", "Gain (dB)"), {5, 41, 40, kLabelHeight}),
            Edit(kGainText, {80, 40, 28, 11}),
            Slider(kGain, {5, 52, 93, 8}),
            Label(kBlackLevelLabel, QT_TRANSLATE_NOOP("templates", "Black level"), {5, 64, 40, kLabelHeight}),
            Edit(kBlackLevelText, {80, 63, 28, 11}),
            Slider(kBlackLevel, {5, 75, 93, 8}),
            // The camera library draws the histogram into this frame.
            Label(kHistogram, {}, {5, 87, 103, 40}),
            // The levels range slider is created over this label; its bar needs the whole panel width.
            Named(Label(kLevelsPlace, {}, {0, 129, kPanelWidth, 11}), kStrNameLevels),
            Named(NumberEdit(kLevelsLow, {5, 143, 24, 11}), kStrNameLevelsLow),
            Named(NumberEdit(kLevelsHigh, {31, 143, 24, 11}), kStrNameLevelsHigh),
            CheckBox(kAutoLevels, {}, {60, 143, 10, 10}, platform::kStyleGroup),
            Label(kAutoLevelsLabel, QT_TRANSLATE_NOOP("templates", "Auto"), {71, 144, 30, kLabelHeight}),
            Button(kApply, QT_TRANSLATE_NOOP("templates", "Apply"), {5, 158, 50, 13}, kStyleDefaultButton),
            Button(kDefault, QT_TRANSLATE_NOOP("templates", "Default"), {58, 158, 50, 13}),
            Button(kBlackBalance, QT_TRANSLATE_NOOP("templates", "Black balance"), {5, 174, 50, 13}),
            Label(kModeLabel, QT_TRANSLATE_NOOP("templates", "Mode"), {5, 192, 40, kLabelHeight}),
            Radio(kModeCurrent, {}, {5, 202, 10, 10}, platform::kStyleGroup),
            Label(kModeCurrentLabel, QT_TRANSLATE_NOOP("templates", "Current"), {16, 203, 60, kLabelHeight}),
            Radio(kModeOptimised, {}, {5, 214, 10, 10}),
            Label(kModeOptimisedLabel, QT_TRANSLATE_NOOP("templates", "Optimize"),
                  {16, 215, 60, kLabelHeight}),
            Radio(kModeBest, {}, {5, 226, 10, 10}),
            Label(kModeBestLabel, QT_TRANSLATE_NOOP("templates", "Best"), {16, 227, 60, kLabelHeight}),
            Button(kCapture, QT_TRANSLATE_NOOP("templates", "Capture"), kNowhere, kHidden),
            Button(kBlackBackground, QT_TRANSLATE_NOOP("templates", "Black background"), kNowhere, kHidden),
        });
}

}  // namespace res::templates
