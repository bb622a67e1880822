// Dialog 100.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"

namespace res::templates {

// Builds the About box: an icon on the left, four lines of text and an OK button.
DialogTemplate AboutTemplate() {
    using namespace ids::about;
    // The text column starts 8 units right of the icon (8 + 20 + 8 = 36) and ends at 192, as does
    // the button (146 + 46).
    DialogTemplate dialog = Dialog(
        kDialog, 200, 84,
        {
            Label(kIcon, {}, {8, 8, 20, 20}),
            Label(kVersion, QT_TRANSLATE_NOOP("templates", "Version 3.0"), {36, 8, 156, kLabelHeight}),
            Label(kOwner,
                  QT_TRANSLATE_NOOP("templates", "Halvicap: capture and imaging for scientific cameras"),
                  {36, 20, 156, kLabelHeight}),
            Label(kContact, QT_TRANSLATE_NOOP("templates", "Copyright © 2026 the Halvicap developers"),
                  {36, 32, 156, kLabelHeight}),
            Label(kWebsite, QT_TRANSLATE_NOOP("templates", "Help: Halvicap3.0_En.pdf (Help menu)"),
                  {36, 44, 156, kLabelHeight}),
            Button(ids::kOk, QT_TRANSLATE_NOOP("templates", "OK"), {146, 62, 46, 14}, kStyleDefaultButton),
        });
    // QT_TRANSLATE_NOOP only marks the caption for the catalogues; it yields the English source
    // text.
    dialog.caption = QT_TRANSLATE_NOOP("templates", "About Halvicap V3.0");
    return dialog;
}

}  // namespace res::templates
