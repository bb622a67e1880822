// Dialog 145.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"

namespace res::templates {

// Lays out the basic camera panel, where most entries are hidden controls placed at kNowhere, so
// only the first entries take room in the 100 units of height. The lock marks do have a place, at
// x 102 beside each list, but start hidden. A box with empty text has its caption in a separate
// label one unit lower. In the hidden part kStyleGroup marks the first radio of the speed pair and
// of the depth pair, and then the check box after them, so list order matters: moving a radio out
// of its pair would put it in another group.
DialogTemplate BasicControlTemplate() {
    using namespace ids::basic;
    // What the user sees: the two resolution lists with their lock, and the camera buttons.
    return Dialog(
        kDialog, kPanelWidth, 100,
        {
            Label(kPreviewResolutionLabel, QT_TRANSLATE_NOOP("templates", "Preview size"),
                  {5, 6, 42, kLabelHeight}),
            Combo(kPreviewResolution, {48, 4, 52, kRowHeight}),
            Label(kLockMarkPreview, {}, {102, 5, 8, 10}, kHidden),
            Label(kCaptureResolutionLabel, QT_TRANSLATE_NOOP("templates", "Capture size"),
                  {5, 21, 42, kLabelHeight}),
            Combo(kCaptureResolution, {48, 19, 52, kRowHeight}),
            Label(kLockMarkCapture, {}, {102, 20, 8, 10}, kHidden),
            CheckBox(kResolutionLock, {}, {5, 35, 10, 10}),
            Label(kResolutionLockLabel, QT_TRANSLATE_NOOP("templates", "Lock resolution"),
                  {17, 36, 60, kLabelHeight}),
            Button(kWhiteBalance, QT_TRANSLATE_NOOP("templates", "White balance"), {5, 50, 51, 13}),
            Button(kDefault, QT_TRANSLATE_NOOP("templates", "Default"), {58, 50, 50, 13}),
            Button(kFlatField, QT_TRANSLATE_NOOP("templates", "Flat field"), {5, 66, 51, 13}),
            CheckBox(kFlatFieldApply, {}, {5, 84, 10, 10}),
            Label(kFlatFieldApplyLabel, QT_TRANSLATE_NOOP("templates", "Apply flat field"),
                  {17, 85, 70, kLabelHeight}),
            // Never shown: they keep camera states that other windows drive through this panel.
            Button(kStart, Str(61474), kNowhere, kHidden),
            Button(kCrop, QT_TRANSLATE_NOOP("templates", "Crop"), kNowhere, kHidden),
            Button(kRestore, QT_TRANSLATE_NOOP("templates", "Restore"), kNowhere, kHidden),
            CheckBox(kMirrorHorizontal, {}, kNowhere, kHidden),
            CheckBox(kMirrorVertical, {}, kNowhere, kHidden),
            Label(kExposureLabel, QT_TRANSLATE_NOOP("templates", "Exposure"), kNowhere, kHidden),
            Slider(kExposure, kNowhere, kHidden),
            Edit(kExposureText, kNowhere, kHidden),
            Label(kExposureMinutesLabel, {}, kNowhere, kHidden),
            Label(kExposureSecondsLabel, {}, kNowhere, kHidden),
            Label(kGainLabel, QT_TRANSLATE_NOOP("templates", "Gain (dB)"), kNowhere, kHidden),
            Slider(kGain, kNowhere, kHidden),
            Edit(kGainText, kNowhere, kHidden),
            Label(kGainUnitLabel, {}, kNowhere, kHidden),
            Label(kGammaLabel, QT_TRANSLATE_NOOP("templates", "Gamma"), kNowhere, kHidden),
            Slider(kGamma, kNowhere, kHidden),
            Edit(kGammaText, kNowhere, kHidden),
            Label(kContrastLabel, QT_TRANSLATE_NOOP("templates", "Contrast"), kNowhere, kHidden),
            Slider(kContrast, kNowhere, kHidden),
            Edit(kContrastText, kNowhere, kHidden),
            Label(kSaturationLabel, QT_TRANSLATE_NOOP("templates", "Saturation"), kNowhere, kHidden),
            Slider(kSaturation, kNowhere, kHidden),
            Edit(kSaturationText, kNowhere, kHidden),
            Label(kSpeedLabel, QT_TRANSLATE_NOOP("templates", "Speed"), kNowhere, kHidden),
            Radio(kSpeedNormal, {}, kNowhere, kHidden | platform::kStyleGroup),
            Label(kSpeedNormalLabel, QT_TRANSLATE_NOOP("templates", "Normal"), kNowhere, kHidden),
            Radio(kSpeedHigh, {}, kNowhere, kHidden),
            Label(kSpeedHighLabel, QT_TRANSLATE_NOOP("templates", "High"), kNowhere, kHidden),
            Label(kDepthLabel, QT_TRANSLATE_NOOP("templates", "Depth"), kNowhere, kHidden),
            Radio(kDepth8, {}, kNowhere, kHidden | platform::kStyleGroup),
            Label(kDepth8Label, QT_TRANSLATE_NOOP("templates", "8-bit"), kNowhere, kHidden),
            Radio(kDepth16, {}, kNowhere, kHidden),
            Label(kDepth16Label, QT_TRANSLATE_NOOP("templates", "16-bit"), kNowhere, kHidden),
            CheckBox(kColorEnhancement, {}, kNowhere, kHidden | platform::kStyleGroup),
            Label(kColorEnhancementLabel, QT_TRANSLATE_NOOP("templates", "Color enhancement"), kNowhere,
                  kHidden),
            CheckBox(kMonochrome, {}, kNowhere, kHidden),
            Label(kMonochromeLabel, QT_TRANSLATE_NOOP("templates", "Mono"), kNowhere, kHidden),
        });
}

}  // namespace res::templates
