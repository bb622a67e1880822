// Dialog 140.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"

namespace res::templates {

// Builds a narrow column with a zoom caption on top and fourteen equal tool buttons below it,
// placed by row number.
DialogTemplate ImageToolBarTemplate() {
    using namespace ids::imagetools;
    // A 40-pixel column; the tool bar stacks its buttons to its height at every resize.
    constexpr int kButton = 14;
    // A 14-unit button on a 17-unit step leaves 3 units between neighbours.
    constexpr int kStep = 17;
    // Row 0 starts at 15, below the caption; row 13 starts at 15 + 13 * 17 = 236 and ends at 250.
    const auto at = [](int row) { return QRect(5, 15 + row * kStep, kButton, kButton); };
    // The 14 here is the number of rows, giving a height of 253; a new button needs it raised as
    // well.
    return Dialog(kDialog, 23, 15 + 14 * kStep,
                  {
                      Label(kZoomCaption, QStringLiteral("100.0%"), {0, 1, 23, kLabelHeight},
                            platform::kStyleAlignCenter),
                      Button(kRotateRight, {}, at(0)),
                      Button(kRotateLeft, {}, at(1)),
                      Button(kZoomIn, {}, at(2)),
                      Button(kZoomOut, {}, at(3)),
                      Button(kZoomActual, {}, at(4)),
                      Button(kZoomFit, {}, at(5)),
                      Button(kMove, {}, at(6)),
                      CheckBox(kCrop, {}, at(7), kStylePushLike | platform::kStyleGroup),
                      Button(kUndo, {}, at(8)),
                      Button(kDelete, {}, at(9)),
                      Button(kPrint, {}, at(10)),
                      Button(kOpen, {}, at(11)),
                      Button(kSave, {}, at(12)),
                      Button(kSaveAs, {}, at(13)),
                  });
}

}  // namespace res::templates
