// Dialog 135.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"

namespace res::templates {

DialogTemplate SectionTemplate() {
    using namespace ids::section;
    // A title bar above its panel; static 1002's bottom edge is where the title bar ends.
    return Dialog(kDialog, kPanelWidth, 110,
                  {
                      Label(kTitle, {}, {5, 1, 90, kLabelHeight}),
                      CheckBox(kToggle, {}, {101, 1, 10, 9}, platform::kStyleGroup),
                      Label(kTitleLine, {}, {0, 10, kPanelWidth, 1}, kHidden),
                  });
}

}  // namespace res::templates
