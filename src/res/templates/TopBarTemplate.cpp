// Dialog 280.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"

namespace res::templates {

DialogTemplate TopBarTemplate() {
    using namespace ids::toptitle;
    // The bar spans the window; the window buttons are placed from its width at every resize.
    return Dialog(kDialog, 600, 15,
                  {
                      Button(kHelp, QStringLiteral("帮助"), {4, 2, 28, 11}),
                      Button(kFile, QStringLiteral("文件"), {4, 2, 28, 11}, kHidden),
                      Combo(kCameraList, {36, 2, 100, 11}),
                      Edit(kCameraName, {36, 2, 100, 11}, kHidden | platform::kStyleReadOnly),
                      Button(kMinimize, {}, {553, 3, 8, 8}),
                      Button(kMaximize, {}, {565, 3, 8, 8}),
                      Button(kClose, {}, {577, 3, 11, 11}),
                  });
}

}  // namespace res::templates
