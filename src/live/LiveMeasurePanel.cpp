/*
 * Fills the live measurement section's two lists and turns its controls into calls on LiveMeasure.
 * List positions carry the meaning: a row of the tool list indexes kTools for its menu code, and a
 * row of the carry list is cast straight to LiveMeasure::Carry. OnCommand handles the lists'
 * selection changes first, then the button clicks, and leaves the rest to the base panel. The
 * panel keeps no measuring state of its own.
 */
#include "live/LiveMeasurePanel.h"

#include <QCoreApplication>
#include <iterator>

#include "live/LiveMeasure.h"
#include "platform/ListControl.h"
#include "res/BitmapIds.h"
#include "res/ControlIds.h"

namespace live {

using namespace res::ids::livemeasure;
using measurelib::CQVMeasure;

namespace {

// The tools in the order the list shows them, with the menu code that chooses each; the names are the
// measurement tool bar's.
struct ToolChoice {
    const char* name;
    int code;
};
// Marks the row without a tool. It is turned into nullopt before it reaches LiveMeasure, so it
// must differ from the menu codes in the table.
constexpr int kNoTool = -1;
const ToolChoice kTools[] = {
    {QT_TRANSLATE_NOOP("live", "None (drag the image)"), kNoTool},
    {QT_TRANSLATE_NOOP("templates", "Select"), CQVMeasure::kSelect},
    {QT_TRANSLATE_NOOP("templates", "Line"), 2},
    {QT_TRANSLATE_NOOP("templates", "Parallels"), 20},
    {QT_TRANSLATE_NOOP("templates", "Perpendicular"), 23},
    {QT_TRANSLATE_NOOP("templates", "Rectangle"), 3},
    {QT_TRANSLATE_NOOP("templates", "2-point circle"), 4},
    {QT_TRANSLATE_NOOP("templates", "3-point circle"), 5},
    {QT_TRANSLATE_NOOP("templates", "Diameter circle"), 21},
    {QT_TRANSLATE_NOOP("templates", "Concentric"), 22},
    {QT_TRANSLATE_NOOP("templates", "Polygon"), 6},
    {QT_TRANSLATE_NOOP("templates", "Arc"), 18},
    {QT_TRANSLATE_NOOP("templates", "Angle"), 7},
    {QT_TRANSLATE_NOOP("templates", "Count points"), 8},
    {QT_TRANSLATE_NOOP("templates", "Mark"), 9},
    {QT_TRANSLATE_NOOP("templates", "Delete"), 15},
};
// Must stay the position of the kNoTool row in kTools: it is the row selected at the start and the
// one assumed when the list control is absent.
constexpr int kNoToolIndex = 0;

// In the order of LiveMeasure::Carry.
const char* const kCarryNames[] = {QT_TRANSLATE_NOOP("live", "No"), QT_TRANSLATE_NOOP("live", "Burnt in"),
                                   QT_TRANSLATE_NOOP("live", "As a CSV table beside")};

}  // namespace

// The rows are added in table order and nothing is inserted between them, because ChooseTool and
// OnCommand read the row number back as an index. The control lookups may give null, in which case
// that list is left unfilled.
CLiveMeasurePanel::CLiveMeasurePanel(LiveMeasure& measure, QWidget* parent)
    : CSkinPanel(kDialog, parent), measure(measure) {
    SkinButtons({kCalibrate, kCalibrations, kTable, kClear}, res::kSkinPushButton);
    SkinList(kTool, res::kSkinComboBoxNarrow);
    SkinList(kCarry, res::kSkinComboBoxNarrow);
    if (platform::ListControl* tools = platform::AsListControl(Item(kTool))) {
        // The list's own names first, the tool bar's after: each in its catalogue's context.
        tools->AddString(QCoreApplication::translate("live", kTools[0].name));
        // Starts at the second row, since the first was added above from the other translation
        // context.
        for (auto tool = std::next(std::begin(kTools)); tool != std::end(kTools); ++tool) {
            tools->AddString(QCoreApplication::translate("templates", tool->name));
        }
        tools->SetCurSel(kNoToolIndex);
    }
    if (platform::ListControl* carry = platform::AsListControl(Item(kCarry))) {
        for (const char* name : kCarryNames) {
            carry->AddString(QCoreApplication::translate("live", name));
        }
        // Shows the choice LiveMeasure loaded from the store. The enumerator's number is the row,
        // so Csv, which is 2, selects the third name.
        carry->SetCurSel(int(measure.Carrying()));
    }
}

void CLiveMeasurePanel::ChooseTool() {
    const platform::ListControl* tools = platform::AsListControl(Item(kTool));
    const int index = tools != nullptr ? tools->GetCurSel() : kNoToolIndex;
    // A list without a selection reports a negative row; that, like a row past the table, counts
    // as no tool. Row 2, for example, gives code 2, the line, and row 3 gives code 20, the
    // parallels.
    const int code = index >= 0 && index < int(std::size(kTools)) ? kTools[index].code : kNoTool;
    measure.ChooseTool(code == kNoTool ? std::nullopt : std::optional<int>(code));
}

void CLiveMeasurePanel::OnCommand(int controlId, int notifyCode) {
    if (controlId == kTool && notifyCode == platform::kSelChange) {
        ChooseTool();
        return;
    }
    if (controlId == kCarry && notifyCode == platform::kSelChange) {
        if (const platform::ListControl* carry = platform::AsListControl(Item(kCarry));
            carry != nullptr && carry->GetCurSel() >= 0) {
            // The cast relies on kCarryNames having one name per enumerator in the same order. The
            // check above keeps a negative row from being cast and stored.
            measure.SetCarrying(LiveMeasure::Carry(carry->GetCurSel()));
        }
        return;
    }
    // The switch below acts on the control id alone, so other notifications from the same buttons
    // have to be turned away here, or they would run the commands too.
    if (notifyCode != platform::kClicked) {
        CSkinPanel::OnCommand(controlId, notifyCode);
        return;
    }
    switch (controlId) {
        case kCalibrate:
            measure.RunCommand(CQVMeasure::kCalibrate);
            break;
        case kCalibrations:
            measure.RunCommand(CQVMeasure::kCalibrationTable);
            break;
        case kTable:
            measure.RunCommand(CQVMeasure::kMeasureTable);
            break;
        case kClear:
            measure.DeleteAll();
            break;
        default:
            CSkinPanel::OnCommand(controlId, notifyCode);
    }
}

}  // namespace live
