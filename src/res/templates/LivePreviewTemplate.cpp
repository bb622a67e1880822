// Dialog 130.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"

namespace res::templates {

DialogTemplate LivePreviewTemplate() {
    using namespace ids::live;
    // The image control is created by the panel itself; the notify control only lends its window.
    return Dialog(kDialog, 400, 300,
                  {
                      Label(kNotify, {}, kNowhere, kHidden),
                  });
}

}  // namespace res::templates
