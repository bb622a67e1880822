/*
 * Turns clicks on the tool boxes into calls on the document's image processor and shows the
 * processor's state back in the boxes. OnCommand sorts the clicks: some controls have their own
 * case, and the ids in kToolCodes go through ToolChecked. The tool checks are then set from what
 * the processor reports, not from what was clicked, so RefreshTools has to follow a change of
 * tool. The document's signals lead to RefreshTools and ResetTools as well. The tables tie the
 * control ids to skins, labels, tool indices and menu codes.
 */
#include "processing/MeasureToolBar.h"

#include <algorithm>
#include <iterator>

#include "measurelib/QVMeasure.h"
#include "picture/ImageProcessor.h"
#include "pictureview/QVCaptureDoc.h"
#include "res/BitmapIds.h"
#include "res/ControlIds.h"
#include "ui/SkinButton.h"

namespace processing {

using namespace res::ids::measure;

namespace {

// One button of the bar: its control id, its skin and the id of the label whose text becomes its
// tooltip.
struct Tool {
    int id;
    res::ButtonSkin skin;
    int label;
};

// Ids listed here but not in kBoxOfTool, such as kLock and kScaleBar, keep their check when the
// tool changes.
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

// The check box of each tool index the measurement object reports.
constexpr int kBoxOfTool[] = {kSelect,  kLine,       kRectangle,      kCircle3,    kPolygon,
                              kAngle,   kPointCount, kMark,           kDelete,     kArc,
                              kCircle2, kParallel,   kCircleDiameter, kConcentric, kPerpendicular};

// The menu code each drawing tool's box (and delete) sends when checked.
struct ToolCode {
    int id;
    int code;
};
// These codes are not the tool indices of kBoxOfTool: the rectangle is index 2 there and code 3
// here. kSelect has no entry, as OnCommand handles it in a case of its own.
constexpr ToolCode kToolCodes[] = {
    {kLine, 2},      {kRectangle, 3},       {kCircle2, 4},     {kCircle3, 5},       {kPolygon, 6},
    {kAngle, 7},     {kPointCount, 8},      {kMark, 9},        {kDelete, 15},       {kArc, 18},
    {kParallel, 20}, {kCircleDiameter, 21}, {kConcentric, 22}, {kPerpendicular, 23}};

}  // namespace

CMeasureToolBar::CMeasureToolBar(pictureview::CQVCaptureDoc& document, QWidget* parent)
    : CSkinPanel(kDialog, parent), document(document) {
    for (const Tool& tool : kTools) {
        SkinButton(tool.id, tool.skin, 0);
        // The label beside each button names the tool; hovering the button says the same.
        if (auto* button = ItemAs<ui::CSkinButton>(tool.id)) {
            button->SetTooltipText(ItemText(tool.label));
        }
    }
    SkinButton(kFold, res::kSkinCheckBox, 0);
    // Checked means unfolded, which matches the layout the bar starts with, so the first click
    // folds.
    SetChecked(kFold, true);
    connect(&document, &pictureview::CQVCaptureDoc::MeasureRefresh, this, &CMeasureToolBar::RefreshTools);
    connect(&document, &pictureview::CQVCaptureDoc::MeasureReset, this, &CMeasureToolBar::ResetTools);
    connect(&document, &pictureview::CQVCaptureDoc::Opened, this, &CMeasureToolBar::ResetTools);
}

picture::CImageProcessor& CMeasureToolBar::Processor() {
    return document.Processor();
}

int CMeasureToolBar::BoxOfTool(int tool) {
    // An index outside the table gives 0, which RefreshTools matches to no box, so the tool boxes
    // all end up cleared.
    return tool >= 0 && tool < static_cast<int>(std::size(kBoxOfTool)) ? kBoxOfTool[tool] : 0;
}

void CMeasureToolBar::RepaintView() {
    document.UpdateAllViews();
}

void CMeasureToolBar::RefreshTools() {
    const int box = BoxOfTool(Processor().CurrentTool());
    // In another mouse mode no tool box is checked, whatever tool the processor still reports as
    // current.
    const bool measuring = document.mouseMode == pictureview::CQVCaptureDoc::kModeMeasure;
    for (int id : kBoxOfTool) {
        SetChecked(id, measuring && id == box);
    }
}

void CMeasureToolBar::ResetTools() {
    Processor().DeleteAllUnits();
    Processor().ShowScaleLine(0);
    // By the processor's record rather than the box: the two must not drift apart.
    if (Processor().Measure().UnitsLocked()) {
        // The call only flips the lock, so it is made just when the units are locked; otherwise a
        // new picture would start locked.
        Processor().ToggleUnitLock();
    }
    for (int id : kBoxOfTool) {
        SetChecked(id, false);
    }
    SetChecked(kLock, false);
    SetChecked(kScaleBar, false);
}

// The id must be in kToolCodes, which OnCommand makes sure of before calling, since the entry
// found is used directly. Unchecking a tool falls back to selection and stays in measurement mode
// instead of returning to panning.
void CMeasureToolBar::ToolChecked(int id) {
    const bool checked = IsChecked(id);
    document.mouseMode = pictureview::CQVCaptureDoc::kModeMeasure;
    const auto tool = std::find_if(std::begin(kToolCodes), std::end(kToolCodes),
                                   [id](const ToolCode& t) { return t.id == id; });
    if (Processor().HasImage() && checked) {
        Processor().MeasureCommand(tool->code);
    } else {
        Processor().MeasureSelect();
    }
    // The click changed only its own box; this also clears the box of the tool used before.
    RefreshTools();
}

// The rows below the fold box move up by the height of the first five rows, or back down.
void CMeasureToolBar::Fold(bool open) {
    QWidget* fold = Item(kFold);
    // Both buttons move together, so their difference is the same for folding and unfolding. With
    // tops at 10 and 160 the distance is 152 either way. The calls must alternate, or the rows
    // drift away from their places.
    const int distance = Item(kLock)->y() - Item(kScaleBar)->y() + 2;
    // Moved one by one rather than scrolled, so that the stretched skin behind them stays in place.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child != fold) {
            child->move(child->x(), child->y() + (open ? distance : -distance));
        }
    }
}

void CMeasureToolBar::OnCommand(int controlId, int notifyCode) {
    const bool hasPicture = Processor().HasImage();
    switch (controlId) {
        case kSelect: {
            const bool checked = IsChecked(kSelect);
            // Unlike the drawing tools, unchecking this box ends measuring and gives the mouse
            // back to panning.
            document.mouseMode =
                checked ? pictureview::CQVCaptureDoc::kModeMeasure : pictureview::CQVCaptureDoc::kModePan;
            if (hasPicture && checked) {
                Processor().MeasureSelect();
                RefreshTools();
            }
            break;
        }
        case kCalibrate:
        case kCalibrationTable:
        case kMeasureTable:
            // These three go straight to the measurement object instead of through MeasureCommand,
            // so the object must exist as well as the picture.
            if (hasPicture && Processor().Measure().Object()) {
                const int code = controlId == kCalibrate          ? measurelib::CQVMeasure::kCalibrate
                                 : controlId == kCalibrationTable ? measurelib::CQVMeasure::kCalibrationTable
                                                                  : measurelib::CQVMeasure::kMeasureTable;
                measurelib::CQVMeasure::MenuItemEvent(code, Processor().Measure().Object());
            }
            break;
        case kPrecision:
            if (hasPicture) {
                Processor().MeasureCommand(measurelib::CQVMeasure::kPrecision);
            }
            break;
        case kLock:
            if (hasPicture) {
                Processor().ToggleUnitLock();
            }
            // Without a picture nothing is locked, and the box says so.
            SetChecked(kLock, Processor().Measure().UnitsLocked());
            break;
        case kScaleBar:
            if (hasPicture) {
                Processor().ShowScaleLine(IsChecked(kScaleBar) ? 1 : 0);
                RefreshTools();
                RepaintView();
            }
            break;
        case kFold:
            Fold(IsChecked(kFold));
            break;
        default:
            // Ids outside the tool table are passed on to the base panel.
            if (std::any_of(std::begin(kToolCodes), std::end(kToolCodes),
                            [controlId](const ToolCode& t) { return t.id == controlId; })) {
                ToolChecked(controlId);
            } else {
                CSkinPanel::OnCommand(controlId, notifyCode);
            }
            break;
    }
}

}  // namespace processing
