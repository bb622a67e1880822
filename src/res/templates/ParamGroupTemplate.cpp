// Dialog 150.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"

namespace res::templates {

// Builds the panel for named parameter groups: an editable list for the name above save, load and
// delete buttons.
DialogTemplate ParamGroupTemplate() {
    using namespace ids::paramgroups;
    // The three buttons are 33 units wide and two apart, filling 5 to 108 like the list. The last
    // two buttons are hidden and take no room in the layout.
    return Dialog(
        kDialog, kPanelWidth, 38,
        {
            Named(Combo(kName, {5, 5, 103, kRowHeight}, kStyleEditableCombo), kStrNameParameterGroup),
            Button(kSave, QT_TRANSLATE_NOOP("templates", "Save"), {5, 21, 33, 13}),
            Button(kLoad, QT_TRANSLATE_NOOP("templates", "Load"), {40, 21, 33, 13}),
            Button(kDelete, QT_TRANSLATE_NOOP("templates", "Delete"), {75, 21, 33, 13}),
            Button(kBlackBackground, QT_TRANSLATE_NOOP("templates", "Black background"), kNowhere, kHidden),
            Button(kFullScreen, QT_TRANSLATE_NOOP("templates", "Full screen"), kNowhere, kHidden),
        });
}

}  // namespace res::templates
