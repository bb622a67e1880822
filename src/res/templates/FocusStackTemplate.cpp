// Dialog 611.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"

namespace res::templates {

// Builds the panel for fusing a selected series: a status line, an option box, start and cancel
// buttons, a progress bar and a button that takes a series. Cancel starts disabled.
DialogTemplate FocusStackTemplate() {
    using namespace ids::focusstack;
    // The status text starts with a count of 0. The last button ends at 61 + 13 = 74, four units
    // above the panel's bottom at 78.
    return Dialog(
        kDialog, kPanelWidth, 78,
        {
            Label(kStatus, Str(kStrSeriesSelected).arg(0), {5, 5, 103, kLabelHeight}),
            LabelledBy(CheckBox(kHeightMap, {}, {5, 18, 10, 10}, platform::kStyleGroup), kHeightMapLabel),
            Label(kHeightMapLabel, QT_TRANSLATE_NOOP("templates", "Height map"), {16, 19, 55, kLabelHeight}),
            Button(kStart, QT_TRANSLATE_NOOP("templates", "Fuse"), {75, 16, 33, 13}),
            Named(Slider(kBar, {5, 34, 103, 8}), kStrNameProgress),
            Button(kCancel, QT_TRANSLATE_NOOP("templates", "Cancel"), {75, 45, 33, 13},
                   platform::kStyleDisabled),
            Button(kTakeSeries, Str(kStrTakeSeries), {5, 61, 103, 13}),
        });
}

}  // namespace res::templates
