// Dialog 379.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"

namespace res::templates {

// Builds the recording panel: start and capture buttons, a read-only frame rate, and a hidden
// counter and exposure progress controls.
DialogTemplate RecordTemplate() {
    using namespace ids::record;
    // The hidden counter keeps a real place, 36 to 44 within the 47 units, while the exposure
    // controls stand at kNowhere and have no place in the layout.
    return Dialog(
        kDialog, kPanelWidth, 47,
        {
            Button(kStart, Str(61474), {5, 4, 50, 14}),
            Button(kCapture, QT_TRANSLATE_NOOP("templates", "Capture"), {58, 4, 50, 14}),
            Label(kFrameRateLabel, QT_TRANSLATE_NOOP("templates", "Rate"), {5, 23, 20, kLabelHeight}),
            Edit(kFrameRate, {27, 22, 44, 11}, platform::kStyleReadOnly),
            Label(kFpsLabel, QStringLiteral("FPS"), {73, 23, 20, kLabelHeight}),
            Label(kCounter, QStringLiteral("0"), {5, 36, 103, kLabelHeight},
                  kHidden | platform::kStyleAlignCenter),
            Slider(kExposureProgress, kNowhere, kHidden),
            CheckBox(kExposureProgressOn, {}, kNowhere, kHidden),
        });
}

}  // namespace res::templates
