// Dialog 137.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"

namespace res::templates {

// Builds the folder panel: a path field across the full width and a browse button whose right edge
// lines up with it at 108.
DialogTemplate PathTemplate() {
    using namespace ids::path;
    return Dialog(kDialog, kPanelWidth, 37,
                  {
                      Named(Edit(kFolder, {5, 5, 103, 11}), kStrSectionPath),
                      Button(kBrowse, QT_TRANSLATE_NOOP("templates", "Browse..."), {68, 20, 40, 13}),
                  });
}

}  // namespace res::templates
