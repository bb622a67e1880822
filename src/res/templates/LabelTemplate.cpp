// Dialog 321.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"

namespace res::templates {

// Builds the panel for a text label: the text itself, boxes to add date and time, a colour swatch
// and a save button.
DialogTemplate LabelTemplate() {
    using namespace ids::label;
    // The boxes carry no text; the captions beside them are separate controls with their own ids.
    // The swatch and the save button share the last row, which ends at 33 + 13 = 46 of 52 units.
    return Dialog(kDialog, kPanelWidth, 52,
                  {
                      Label(kTextLabel, QT_TRANSLATE_NOOP("templates", "Text"), {5, 5, 20, kLabelHeight}),
                      Edit(kText, {26, 4, 82, 11}),
                      CheckBox(kDate, {}, {5, 19, 10, 10}, platform::kStyleGroup),
                      Label(kDateLabel, QT_TRANSLATE_NOOP("templates", "Date"), {16, 20, 24, kLabelHeight}),
                      CheckBox(kTime, {}, {44, 19, 10, 10}, platform::kStyleGroup),
                      Label(kTimeLabel, QT_TRANSLATE_NOOP("templates", "Time"), {55, 20, 24, kLabelHeight}),
                      Label(kColorLabel, QT_TRANSLATE_NOOP("templates", "Color"), {5, 36, 20, kLabelHeight}),
                      Picture(kColorSwatch, {26, 35, 20, 10}),
                      Button(kSave, QT_TRANSLATE_NOOP("templates", "Save"), {75, 33, 33, 13}),
                  });
}

}  // namespace res::templates
