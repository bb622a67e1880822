// Dialog 612.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"

namespace res::templates {

// Builds the stitching panel: a status line, a progress bar, and start and cancel buttons.
DialogTemplate StitchTemplate() {
    using namespace ids::stitch;
    // The count starts at 0 and Cancel starts disabled. The buttons are two units apart, 40 to 73
    // and 75 to 108.
    return Dialog(kDialog, kPanelWidth, 48,
                  {
                      Label(kStatus, Str(kStrSeriesSelected).arg(0), {5, 5, 103, kLabelHeight}),
                      Named(Slider(kBar, {5, 18, 103, 8}), kStrNameProgress),
                      Button(kStart, QT_TRANSLATE_NOOP("templates", "Stitch"), {40, 31, 33, 13}),
                      Button(kCancel, QT_TRANSLATE_NOOP("templates", "Cancel"), {75, 31, 33, 13},
                             platform::kStyleDisabled),
                  });
}

}  // namespace res::templates
