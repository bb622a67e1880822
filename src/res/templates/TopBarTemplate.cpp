// Dialog 280.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"

namespace res::templates {

DialogTemplate TopBarTemplate() {
    using namespace ids::toptitle;
    // The bar spans the window; the window buttons are placed from its width at every resize.
    return Dialog(
        kDialog, 600, 15,
        {
            Button(kHelp, QT_TRANSLATE_NOOP("templates", "Help"), {4, 2, 28, 11}),
            Button(kFile, QT_TRANSLATE_NOOP("templates", "File"), {4, 2, 28, 11}, kHidden),
            Named(Combo(kCameraList, {36, 2, 100, 11}), kStrNameCamera),
            Named(Edit(kCameraName, {36, 2, 100, 11}, kHidden | platform::kStyleReadOnly), kStrNameCamera),
            Named(Button(kMinimize, {}, {553, 3, 8, 8}), kStrNameMinimize),
            Button(kMaximize, {}, {565, 3, 8, 8}),
            Named(Button(kClose, {}, {577, 3, 11, 11}), kStrNameClose),
        });
}

}  // namespace res::templates
