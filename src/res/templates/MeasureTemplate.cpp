// Dialog 392.
#include <iterator>

#include "TemplateBuilders.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"

namespace res::templates {

DialogTemplate MeasureTemplate() {
    using namespace ids::measure;
    struct Row {
        int button;
        bool checkBox;
        int label;
        const char* text;
    };
    // Top to bottom; the first five rows fold away under the fold box.
    constexpr Row kRows[] = {
        {kScaleBar, true, kScaleBarLabel, "显示标尺"},
        {kCalibrate, false, kCalibrateLabel, "校准"},
        {kCalibrationTable, false, kCalibrationTableLabel, "校准表"},
        {kPrecision, false, kPrecisionLabel, "精度"},
        {kMeasureTable, false, kMeasureTableLabel, "测量表"},
        {kLock, true, kLockLabel, "锁定"},
        {kDelete, true, kDeleteLabel, "删除"},
        {kSelect, true, kSelectLabel, "选择"},
        {kLine, true, kLineLabel, "直线"},
        {kParallel, true, kParallelLabel, "平行线"},
        {kPerpendicular, true, kPerpendicularLabel, "垂线"},
        {kRectangle, true, kRectangleLabel, "矩形"},
        {kCircle2, true, kCircle2Label, "两点圆"},
        {kCircle3, true, kCircle3Label, "三点圆"},
        {kCircleDiameter, true, kCircleDiameterLabel, "直径圆"},
        {kConcentric, true, kConcentricLabel, "同心圆"},
        {kPolygon, true, kPolygonLabel, "多边形"},
        {kArc, true, kArcLabel, "弧形"},
        {kAngle, true, kAngleLabel, "角度"},
        {kPointCount, true, kPointCountLabel, "点计数"},
        {kMark, true, kMarkLabel, "标记"},
    };
    constexpr int kStep = 13;
    constexpr int kTop = 4;
    DialogTemplate dialog = Dialog(
        kDialog, kPanelWidth, kTop * 2 + kStep * int(std::size(kRows)),
        {
            Named(CheckBox(kFold, {}, {98, kTop, 10, 10}, platform::kStyleGroup), kStrNameShowAllTools),
        });
    int y = kTop;
    for (const Row& row : kRows) {
        // Each tool is a box of its own, so none clears another the way radio buttons would.
        const unsigned style = row.checkBox ? platform::kStyleGroup : 0;
        dialog.controls.push_back(row.checkBox ? CheckBox(row.button, {}, {16, y, 12, 12}, style)
                                               : Button(row.button, {}, {16, y, 12, 12}));
        dialog.controls.push_back(
            Label(row.label, QString::fromUtf8(row.text), {31, y + 2, 50, kLabelHeight}));
        y += kStep;
    }
    return dialog;
}

}  // namespace res::templates
