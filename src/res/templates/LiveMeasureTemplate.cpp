// Dialog 614: measuring on the live image, a section of the capture page.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"

namespace res::templates {

DialogTemplate LiveMeasureTemplate() {
    using namespace ids::livemeasure;
    return Dialog(kDialog, kPanelWidth, 82,
                  {
                      Label(kToolLabel, QT_TRANSLATE_NOOP("templates", "Tool"), {5, 5, 30, kLabelHeight}),
                      LabelledBy(Combo(kTool, {36, 3, 72, kRowHeight}), kToolLabel),
                      Button(kCalibrate, QT_TRANSLATE_NOOP("templates", "Calibrate"), {5, 18, 50, 13}),
                      Button(kCalibrations, QT_TRANSLATE_NOOP("templates", "Calibrations"), {58, 18, 50, 13}),
                      Button(kTable, QT_TRANSLATE_NOOP("templates", "Measurements"), {5, 33, 50, 13}),
                      Button(kClear, QT_TRANSLATE_NOOP("templates", "Delete all"), {58, 33, 50, 13}),
                      Label(kCarryLabel, QT_TRANSLATE_NOOP("templates", "Captures carry the units"),
                            {5, 51, 103, kLabelHeight}),
                      LabelledBy(Combo(kCarry, {16, 62, 92, kRowHeight}), kCarryLabel),
                  });
}

}  // namespace res::templates
