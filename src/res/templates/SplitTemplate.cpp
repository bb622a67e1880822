// Dialog 602.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"

namespace res::templates {

DialogTemplate SplitTemplate() {
    using namespace ids::split;
    // The panes are created at run time.
    return Dialog(kDialog, 200, 150, {});
}

}  // namespace res::templates
