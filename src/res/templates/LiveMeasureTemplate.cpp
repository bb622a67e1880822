// Dialog 614: measuring on the live image, a section of the capture page.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"

namespace res::templates {

DialogTemplate LiveMeasureTemplate() {
    using namespace ids::livemeasure;
    // The tool list has a row of its own under its caption: the first choice's name is long in English.
    return Dialog(kDialog, kPanelWidth, 93,
                  {
                      Label(kToolLabel, QT_TRANSLATE_NOOP("templates", "Tool"), {5, 4, 103, kLabelHeight}),
                      LabelledBy(Combo(kTool, {5, 14, 103, kRowHeight}), kToolLabel),
                      Button(kCalibrate, QT_TRANSLATE_NOOP("templates", "Calibrate"), {5, 30, 46, 13}),
                      Button(kCalibrations, QT_TRANSLATE_NOOP("templates", "Calibrations"), {53, 30, 55, 13}),
                      Button(kTable, QT_TRANSLATE_NOOP("templates", "Measurements"), {5, 45, 58, 13}),
                      Button(kClear, QT_TRANSLATE_NOOP("templates", "Delete all"), {65, 45, 43, 13}),
                      Label(kCarryLabel, QT_TRANSLATE_NOOP("templates", "Captures carry the units"),
                            {5, 63, 103, kLabelHeight}),
                      LabelledBy(Combo(kCarry, {5, 74, 103, kRowHeight}), kCarryLabel),
                  });
}

}  // namespace res::templates
