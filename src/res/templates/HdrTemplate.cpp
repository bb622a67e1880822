// Dialog 607.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"

namespace res::templates {

// Builds a panel with three captioned lists and a button that starts the fusion of what they
// select.
DialogTemplate HdrTemplate() {
    using namespace ids::hdr;
    // Rows are 16 units apart. Captions start two units below their lists, which centres 8-unit
    // text on a 12-unit row.
    return Dialog(
        kDialog, kPanelWidth, 72,
        {
            Label(kUnderLabel, QT_TRANSLATE_NOOP("templates", "Under:"), {5, 6, 40, kLabelHeight}),
            Combo(kUnder, {46, 4, 62, kRowHeight}),
            Label(kOverLabel, QT_TRANSLATE_NOOP("templates", "Over:"), {5, 22, 40, kLabelHeight}),
            Combo(kOver, {46, 20, 62, kRowHeight}),
            Label(kNormalLabel, QT_TRANSLATE_NOOP("templates", "Normal:"), {5, 38, 40, kLabelHeight}),
            Combo(kNormal, {46, 36, 62, kRowHeight}),
            Button(kMerge, QT_TRANSLATE_NOOP("templates", "Fuse"), {75, 54, 33, 13}),
        });
}

}  // namespace res::templates
