// Dialog 226. The histogram area holds 256 bins one pixel apart and bars up to 110 pixels high.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"

namespace res::templates {

// Builds the levels window: a histogram area, a range strip, low and high number fields with an
// automatic button between them, and OK and Cancel.
DialogTemplate LevelsTemplate() {
    using namespace ids::levels;
    // At 1.75 pixels a unit, the 150 by 66 histogram area is about 262 by 115 pixels, enough for
    // 256 bins and 110-pixel bars.
    DialogTemplate dialog =
        Dialog(kDialog, 162, 130,
               {
                   Label(kTitle, QT_TRANSLATE_NOOP("templates", "Levels"), {6, 2, 40, kLabelHeight}),
                   Label(kHistogram, {}, {6, 14, 150, 66}, kHidden),
                   Named(Label(kRangePlace, {}, {6, 82, 150, 11}), kStrNameLevels),
                   Named(NumberEdit(kBlack, {6, 96, 30, 11}), kStrNameLevelsLow),
                   Button(kAuto, QT_TRANSLATE_NOOP("templates", "Auto"), {63, 96, 36, 12}),
                   Named(NumberEdit(kWhite, {126, 96, 30, 11}), kStrNameLevelsHigh),
                   Button(kOk, QT_TRANSLATE_NOOP("templates", "OK"), {40, 113, 36, 13}),
                   Button(kCancel, QT_TRANSLATE_NOOP("templates", "Cancel"), {86, 113, 36, 13}),
               });
    // Dialog() takes no caption, so it is set afterwards; Translate() later translates it with the
    // control texts.
    dialog.caption = QT_TRANSLATE_NOOP("templates", "Levels");
    return dialog;
}

}  // namespace res::templates
