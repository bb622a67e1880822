// Dialog 597.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"

namespace res::templates {

// One picture control fills the whole dialog; it starts hidden, so the dialog opens without a
// picture.
DialogTemplate CompareTemplate() {
    using namespace ids::compare;
    return Dialog(kDialog, 200, 150,
                  {
                      Picture(kPicture, {0, 0, 200, 150}, kHidden),
                  });
}

}  // namespace res::templates
