// Dialog 332.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"

namespace res::templates {

// An empty dialog, 2 units wide and 60 high, without controls.
DialogTemplate FillerTemplate() {
    using namespace ids::filler;
    return Dialog(kDialog, 2, 60, {});
}

}  // namespace res::templates
