// Dialog 391.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"

namespace res::templates {

// Builds a window with a single exit button, leaving four units on every side: 4 + 40 + 4 = 48.
DialogTemplate FullScreenExitTemplate() {
    using namespace ids::fullscreenexit;
    return Dialog(kDialog, 48, 22,
                  {
                      Button(kExit, QT_TRANSLATE_NOOP("templates", "Exit"), {4, 4, 40, 14}),
                  });
}

}  // namespace res::templates
