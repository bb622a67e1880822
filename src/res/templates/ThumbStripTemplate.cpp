// Dialog 163.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"

namespace res::templates {

DialogTemplate ThumbStripTemplate() {
    using namespace ids::thumbstrip;
    // The strip places its controls at every resize; the list (139) is created by the panel itself.
    return Dialog(kDialog, 187, 67,
                  {
                      Named(Button(kPrevious, {}, {3, 20, 10, 20}), kStrNamePreviousPage),
                      Named(Button(kNext, {}, {174, 20, 10, 20}), kStrNameNextPage),
                      Label(kStatus, {}, {20, 58, 147, 8}),
                  });
}

}  // namespace res::templates
