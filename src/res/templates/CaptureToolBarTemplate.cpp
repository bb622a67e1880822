// Dialog 584.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"

namespace res::templates {

// Lays out the live view's tool column: a zoom caption on top, then sixteen square buttons in
// numbered rows, and two tiny hidden buttons that take no row. Switches that stay on are check
// boxes and one-time actions are plain buttons.
DialogTemplate CaptureToolBarTemplate() {
    using namespace ids::capturetools;
    // A 40-pixel column, as wide as the picture tool bar; the tool bar stacks its buttons to its height at
    // every resize.
    constexpr int kButton = 14;
    // One 14-unit button and a gap of 3.
    constexpr int kStep = 17;
    // Both constants are compile-time values passed on by value, so the lambda needs no capture.
    // Row 2 gives y = 15 + 2 * 17 = 49.
    const auto at = [](int row) { return QRect(5, 15 + row * kStep, kButton, kButton); };
    // The 16 is the number of rows: row 15 ends at 284 in a height of 287. One more button needs a
    // 17 here.
    return Dialog(kDialog, 23, 15 + 16 * kStep,
                  {
                      Label(kZoomCaption, QStringLiteral("100.0%"), {0, 1, 23, kLabelHeight},
                            platform::kStyleAlignCenter),
                      CheckBox(kMirrorHorizontal, {}, at(0), platform::kStyleGroup),
                      CheckBox(kMirrorVertical, {}, at(1), platform::kStyleGroup),
                      Button(kZoomIn, {}, at(2)),
                      Button(kZoomOut, {}, at(3)),
                      Button(kZoomActual, {}, at(4)),
                      Button(kZoomFit, {}, at(5)),
                      Button(kFullScreen, {}, at(6)),
                      Button(kCrop, {}, at(7)),
                      Button(kRestore, {}, at(8)),
                      CheckBox(kCompare, {}, at(9), platform::kStyleGroup),
                      CheckBox(kBlackBackground, {}, at(10), platform::kStyleGroup),
                      CheckBox(kCrosshair, {}, at(11), platform::kStyleGroup),
                      CheckBox(kGrid, {}, at(12), platform::kStyleGroup),
                      CheckBox(kScaleBar, {}, at(13), platform::kStyleGroup),
                      CheckBox(kReticle, {}, at(14), platform::kStyleGroup),
                      CheckBox(kText, {}, at(15), platform::kStyleGroup),
                      Button(kMirrorHorizontalAlways, {}, {0, 0, 3, 3}, kHidden),
                      Button(kMirrorVerticalAlways, {}, {0, 0, 3, 3}, kHidden),
                  });
}

}  // namespace res::templates
