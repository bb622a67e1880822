// Dialog 147.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"

namespace res::templates {

// Lays out the exposure panel: automatic or manual mode with its target, the exposure time, gain,
// speed and bit depth. Each of the three radio pairs starts with a kStyleGroup button, which keeps
// a choice in one pair from clearing another. The Lock box carries the style too, which ends the
// mode pair before it.
DialogTemplate ExposureControlTemplate() {
    using namespace ids::exposure;
    // The OK button beside Long starts hidden but has its real place, 82 to 108, so showing it
    // moves nothing. M, S and Ms stand 35 units apart above the time editor's place and are plain
    // literals, so they are not offered for translation. The place is tied to the Exposure label
    // because those three letters would not tell a screen reader what the time is for.
    return Dialog(
        kDialog, kPanelWidth, 148,
        {
            Radio(kAuto, {}, {5, 4, 10, 10}, platform::kStyleGroup),
            Label(kAutoLabel, QT_TRANSLATE_NOOP("templates", "Automatic"), {16, 5, 36, kLabelHeight}),
            Radio(kManual, {}, {56, 4, 10, 10}),
            Label(kManualLabel, QT_TRANSLATE_NOOP("templates", "Manual"), {67, 5, 36, kLabelHeight}),
            Label(kTargetLabel, QT_TRANSLATE_NOOP("templates", "Target"), {5, 18, 40, kLabelHeight}),
            CheckBox(kLock, {}, {70, 17, 10, 10}, platform::kStyleGroup),
            Label(kLockLabel, QT_TRANSLATE_NOOP("templates", "Lock"), {81, 18, 25, kLabelHeight}),
            Slider(kTarget, {5, 29, 93, 8}),
            Label(kExposureLabel, QT_TRANSLATE_NOOP("templates", "Exposure"), {5, 42, 40, kLabelHeight}),
            CheckBox(kLongExposure, QT_TRANSLATE_NOOP("templates", "Long"), {54, 40, 26, kRowHeight}),
            Button(kApplyLong, QT_TRANSLATE_NOOP("templates", "OK"), {82, 40, 26, kRowHeight}, kHidden),
            Slider(kExposure, {5, 55, 93, 8}),
            Label(kMinutesLabel, QStringLiteral("M"), {8, 66, 20, kLabelHeight}),
            Label(kSecondsLabel, QStringLiteral("S"), {43, 66, 20, kLabelHeight}),
            Label(kMillisecondsLabel, QStringLiteral("Ms"), {78, 66, 20, kLabelHeight}),
            // The time editor is created over this label.
            LabelledBy(Label(kTimeEditorPlace, {}, {5, 76, 103, 16}), kExposureLabel),
            Label(kGainLabel, QT_TRANSLATE_NOOP("templates", "Gain (dB)"), {5, 97, 40, kLabelHeight}),
            Edit(kGainText, {80, 96, 28, 11}),
            Slider(kGain, {5, 108, 93, 8}),
            Label(kSpeedLabel, QT_TRANSLATE_NOOP("templates", "Speed"), {5, 121, 24, kLabelHeight}),
            Radio(kSpeedNormal, {}, {30, 120, 10, 10}, platform::kStyleGroup),
            Label(kSpeedNormalLabel, QT_TRANSLATE_NOOP("templates", "Normal"), {41, 121, 26, kLabelHeight}),
            Radio(kSpeedHigh, {}, {69, 120, 10, 10}),
            Label(kSpeedHighLabel, QT_TRANSLATE_NOOP("templates", "High"), {80, 121, 22, kLabelHeight}),
            Label(kDepthLabel, QT_TRANSLATE_NOOP("templates", "Depth"), {5, 135, 24, kLabelHeight}),
            Radio(kDepth8, {}, {30, 134, 10, 10}, platform::kStyleGroup),
            Label(kDepth8Label, QT_TRANSLATE_NOOP("templates", "8-bit"), {41, 135, 26, kLabelHeight}),
            Radio(kDepth16, {}, {69, 134, 10, 10}),
            Label(kDepth16Label, QT_TRANSLATE_NOOP("templates", "16-bit"), {80, 135, 22, kLabelHeight}),
        });
}

}  // namespace res::templates
