// Dialog 579.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"

namespace res::templates {

DialogTemplate ProgressTemplate() {
    using namespace ids::progress;
    // Stands in the record panel's place while stills are captured, so it has the same size.
    return Dialog(kDialog, kPanelWidth, 47,
                  {
                      Label(kDoneLabel, QT_TRANSLATE_NOOP("templates", "Done:"), {5, 9, 26, kLabelHeight}),
                      Edit(kPercent, {32, 8, 44, 11}, platform::kStyleReadOnly),
                      Slider(kBar, {5, 24, 93, 8}),
                  });
}

}  // namespace res::templates
