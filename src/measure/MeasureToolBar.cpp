/*
 * Gives each tool button its skin and a tooltip taken from the label beside it, all from one
 * table, and starts with the fold box checked. The work is done once, in the constructor.
 */
#include "measure/MeasureToolBar.h"

#include "res/BitmapIds.h"
#include "res/ControlIds.h"
#include "ui/SkinButton.h"

namespace measure {

using namespace res::ids::measure;

namespace {

struct Tool {
    int id;
    res::ButtonSkin skin;
    // The id of the label's control, not its text; the text is read from the dialog when the bar
    // is built.
    int label;
};

// A new tool needs only a line here, provided the dialog has both its button and its label.
constexpr Tool kTools[] = {
    {kScaleBar, res::kSkinScaleBar, kScaleBarLabel},
    {kCalibrate, res::kSkinCalibrate, kCalibrateLabel},
    {kCalibrationTable, res::kSkinCalibrationTable, kCalibrationTableLabel},
    {kPrecision, res::kSkinPrecision, kPrecisionLabel},
    {kMeasureTable, res::kSkinMeasureTable, kMeasureTableLabel},
    {kLock, res::kSkinMeasureLock, kLockLabel},
    {kDelete, res::kSkinMeasureDelete, kDeleteLabel},
    {kSelect, res::kSkinMeasureSelect, kSelectLabel},
    {kLine, res::kSkinMeasureLine, kLineLabel},
    {kParallel, res::kSkinMeasureParallel, kParallelLabel},
    {kPerpendicular, res::kSkinMeasurePerpendicular, kPerpendicularLabel},
    {kRectangle, res::kSkinMeasureRectangle, kRectangleLabel},
    {kCircle2, res::kSkinMeasureCircle2, kCircle2Label},
    {kCircle3, res::kSkinMeasureCircle3, kCircle3Label},
    {kCircleDiameter, res::kSkinMeasureCircleDiameter, kCircleDiameterLabel},
    {kConcentric, res::kSkinMeasureConcentric, kConcentricLabel},
    {kPolygon, res::kSkinMeasurePolygon, kPolygonLabel},
    {kArc, res::kSkinMeasureArc, kArcLabel},
    {kAngle, res::kSkinMeasureAngle, kAngleLabel},
    {kPointCount, res::kSkinMeasurePointCount, kPointCountLabel},
    {kMark, res::kSkinMeasureMark, kMarkLabel},
};

}  // namespace

CMeasureToolBar::CMeasureToolBar(QWidget* parent) : CSkinPanel(kDialog, parent) {
    for (const Tool& tool : kTools) {
        // Skinning goes by id for each entry, while the tooltip is set only where the item really
        // is a skin button.
        SkinButton(tool.id, tool.skin, 0);
        // The label beside each button names the tool; hovering the button says the same.
        if (auto* button = ItemAs<ui::CSkinButton>(tool.id)) {
            button->SetTooltipText(ItemText(tool.label));
        }
    }
    SkinButton(kFold, res::kSkinCheckBox, 0);
    // Set from code, so the bar starts in this state whatever the dialog holds.
    SetChecked(kFold, true);
}

}  // namespace measure
