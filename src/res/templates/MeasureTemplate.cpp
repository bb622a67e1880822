// Dialog 392.
#include <iterator>

#include "TemplateBuilders.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"

namespace res::templates {

// Builds the measuring tool panel from a table: a fold box comes first, then one button or check
// box with its caption for each table row. The panel's height and the vertical positions both
// follow from the table, so a tool is added or moved by editing its row alone.
DialogTemplate MeasureTemplate() {
    using namespace ids::measure;
    // One tool: the id of its box, the kind of box, and the id and English text of its caption.
    struct Row {
        int button;
        // True for a check box, which holds an on or off state; false for a plain push button.
        bool checkBox;
        int label;
        // QT_TRANSLATE_NOOP leaves the literal as it is, so the table can be constexpr; the
        // translation is looked up after the template is built.
        const char* text;
    };
    // Top to bottom; the first five rows fold away under the fold box.
    constexpr Row kRows[] = {
        {kScaleBar, true, kScaleBarLabel, QT_TRANSLATE_NOOP("templates", "Scale bar")},
        {kCalibrate, false, kCalibrateLabel, QT_TRANSLATE_NOOP("templates", "Calibrate")},
        {kCalibrationTable, false, kCalibrationTableLabel, QT_TRANSLATE_NOOP("templates", "Calibrations")},
        {kPrecision, false, kPrecisionLabel, QT_TRANSLATE_NOOP("templates", "Precision")},
        {kMeasureTable, false, kMeasureTableLabel, QT_TRANSLATE_NOOP("templates", "Measurements")},
        {kLock, true, kLockLabel, QT_TRANSLATE_NOOP("templates", "Lock")},
        {kDelete, true, kDeleteLabel, QT_TRANSLATE_NOOP("templates", "Delete")},
        {kSelect, true, kSelectLabel, QT_TRANSLATE_NOOP("templates", "Select")},
        {kLine, true, kLineLabel, QT_TRANSLATE_NOOP("templates", "Line")},
        {kParallel, true, kParallelLabel, QT_TRANSLATE_NOOP("templates", "Parallels")},
        {kPerpendicular, true, kPerpendicularLabel, QT_TRANSLATE_NOOP("templates", "Perpendicular")},
        {kRectangle, true, kRectangleLabel, QT_TRANSLATE_NOOP("templates", "Rectangle")},
        {kCircle2, true, kCircle2Label, QT_TRANSLATE_NOOP("templates", "2-point circle")},
        {kCircle3, true, kCircle3Label, QT_TRANSLATE_NOOP("templates", "3-point circle")},
        {kCircleDiameter, true, kCircleDiameterLabel, QT_TRANSLATE_NOOP("templates", "Diameter circle")},
        {kConcentric, true, kConcentricLabel, QT_TRANSLATE_NOOP("templates", "Concentric")},
        {kPolygon, true, kPolygonLabel, QT_TRANSLATE_NOOP("templates", "Polygon")},
        {kArc, true, kArcLabel, QT_TRANSLATE_NOOP("templates", "Arc")},
        {kAngle, true, kAngleLabel, QT_TRANSLATE_NOOP("templates", "Angle")},
        {kPointCount, true, kPointCountLabel, QT_TRANSLATE_NOOP("templates", "Count points")},
        {kMark, true, kMarkLabel, QT_TRANSLATE_NOOP("templates", "Mark")},
    };
    // Boxes are 12 units high, so this step leaves one unit between them.
    constexpr int kStep = 13;
    constexpr int kTop = 4;
    // With 21 rows the height is 4 * 2 + 13 * 21 = 281. The fold box stands at the right of the
    // first row, clear of that row's caption, which ends at 31 + 50 = 81.
    DialogTemplate dialog = Dialog(
        kDialog, kPanelWidth, kTop * 2 + kStep * int(std::size(kRows)),
        {
            Named(CheckBox(kFold, {}, {98, kTop, 10, 10}, platform::kStyleGroup), kStrNameShowAllTools),
        });
    int y = kTop;
    for (const Row& row : kRows) {
        // Each tool is a box of its own, so none clears another the way radio buttons would.
        const unsigned style = row.checkBox ? platform::kStyleGroup : 0;
        // The box goes in before its caption, so the control list keeps the table's order.
        dialog.controls.push_back(row.checkBox ? CheckBox(row.button, {}, {16, y, 12, 12}, style)
                                               : Button(row.button, {}, {16, y, 12, 12}));
        // Two units down centres the 8-unit text on the 12-unit box.
        dialog.controls.push_back(
            Label(row.label, QString::fromUtf8(row.text), {31, y + 2, 50, kLabelHeight}));
        y += kStep;
    }
    return dialog;
}

}  // namespace res::templates
