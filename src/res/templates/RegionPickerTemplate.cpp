// Dialog 152: the screen region picker. It covers the screen; the buttons are placed under the selection.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"

namespace res::templates {

DialogTemplate RegionPickerTemplate() {
    using namespace ids::regionpicker;
    return Dialog(kDialog, 100, 20,
                  {
                      Button(kOk, QT_TRANSLATE_NOOP("templates", "OK"), {0, 0, 26, 12}),
                      Button(kCancel, QT_TRANSLATE_NOOP("templates", "Cancel"), {30, 0, 46, 12}),
                  });
}

}  // namespace res::templates
