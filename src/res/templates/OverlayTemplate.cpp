// Dialog 613: the live overlays' section of the capture page.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"

namespace res::templates {

namespace {

// An accessible name made of a string with the overlay's name in it.
ControlTemplate NamedFor(ControlTemplate control, int formatId, int overlayNameId) {
    // The format string needs a place marker such as %1 for arg() to fill. Both strings come from
    // the string table, so one format serves several overlays, where Named() would need a whole
    // string for each control.
    control.name = Str(formatId).arg(Str(overlayNameId));
    return control;
}

}  // namespace

// Builds the overlay settings: five switch rows at the top, then the overlay text, the grid's
// rows, columns and spacing, the scale bar's corner, the reticle rings, the burn-in switch and a
// centring button. Small functions turn a row number or a top position into rectangles, which
// keeps the columns aligned.
DialogTemplate OverlayTemplate() {
    using namespace ids::overlays;
    // One row an overlay: its switch, its name, its colour and (for lines) its width.
    const auto box = [](int row) { return QRect(5, 4 + row * 13, 10, 10); };
    // One unit below the box's top, so the 8-unit text is centred on the 10-unit box. It ends at
    // 62, two units before the swatch.
    const auto name = [](int row) { return QRect(16, 5 + row * 13, 46, kLabelHeight); };
    const auto swatch = [](int row) { return QRect(64, 4 + row * 13, 18, 10); };
    // Starts one unit above the box, as this field is 12 units high against 10. Row 3 gives 3 + 39
    // = 42, ending at 54; on a 13-unit step fields in adjoining rows stay one unit apart.
    const auto width = [](int row) { return QRect(88, 3 + row * 13, 20, kRowHeight); };
    // For the settings below the rows, label() and field() take the same top: 99 puts the text at
    // 100 to 108 and the field at 98 to 110, both centred on 104.
    const auto label = [](int top) { return QRect(5, top + 1, 58, kLabelHeight); };
    const auto field = [](int top) { return QRect(64, top - 1, 44, kRowHeight); };
    // The scale bar and text rows have no width field. The grid's two number boxes split the 44
    // units of a normal field, 64 to 84 and 88 to 108, and both take their name from the one
    // caption. The last button ends at 169 + 13 = 182, four units above the bottom.
    return Dialog(
        kDialog, kPanelWidth, 186,
        {
            LabelledBy(CheckBox(kCrosshairShown, {}, box(0), platform::kStyleGroup), kCrosshairLabel),
            Label(kCrosshairLabel, QT_TRANSLATE_NOOP("templates", "Crosshair"), name(0)),
            NamedFor(Picture(kCrosshairColour, swatch(0)), kStrOverlayColour, kStrTipCrosshair),
            NamedFor(NumberEdit(kCrosshairWidth, width(0)), kStrOverlayWidth, kStrTipCrosshair),
            LabelledBy(CheckBox(kGridShown, {}, box(1), platform::kStyleGroup), kGridLabel),
            Label(kGridLabel, QT_TRANSLATE_NOOP("templates", "Grid"), name(1)),
            NamedFor(Picture(kGridColour, swatch(1)), kStrOverlayColour, kStrTipGrid),
            NamedFor(NumberEdit(kGridWidth, width(1)), kStrOverlayWidth, kStrTipGrid),
            LabelledBy(CheckBox(kScaleBarShown, {}, box(2), platform::kStyleGroup), kScaleBarLabel),
            Label(kScaleBarLabel, QT_TRANSLATE_NOOP("templates", "Scale bar"), name(2)),
            NamedFor(Picture(kScaleBarColour, swatch(2)), kStrOverlayColour, kStrTipScaleBar),
            LabelledBy(CheckBox(kReticleShown, {}, box(3), platform::kStyleGroup), kReticleLabel),
            Label(kReticleLabel, QT_TRANSLATE_NOOP("templates", "Reticle"), name(3)),
            NamedFor(Picture(kReticleColour, swatch(3)), kStrOverlayColour, kStrTipReticle),
            NamedFor(NumberEdit(kReticleWidth, width(3)), kStrOverlayWidth, kStrTipReticle),
            LabelledBy(CheckBox(kTextShown, {}, box(4), platform::kStyleGroup), kTextLabel),
            Label(kTextLabel, QT_TRANSLATE_NOOP("templates", "Text"), name(4)),
            NamedFor(Picture(kTextColour, swatch(4)), kStrOverlayColour, kStrTipOverlayText),
            Named(Edit(kText, {16, 69, 92, kRowHeight}), kStrTipOverlayText),
            Label(kGridRowsLabel, QT_TRANSLATE_NOOP("templates", "Grid rows, cols"), label(85)),
            LabelledBy(NumberEdit(kGridRows, {64, 84, 20, kRowHeight}), kGridRowsLabel),
            LabelledBy(NumberEdit(kGridColumns, {88, 84, 20, kRowHeight}), kGridRowsLabel),
            Label(kGridSpacingLabel, QT_TRANSLATE_NOOP("templates", "Grid spacing"), label(99)),
            LabelledBy(Edit(kGridSpacing, field(99)), kGridSpacingLabel),
            // The corners' names are long in English: the list has a row of its own under its caption.
            Label(kBarCornerLabel, QT_TRANSLATE_NOOP("templates", "Scale bar corner"),
                  {5, 114, 103, kLabelHeight}),
            LabelledBy(Combo(kBarCorner, {16, 125, 92, kRowHeight}), kBarCornerLabel),
            Label(kRingsLabel, QT_TRANSLATE_NOOP("templates", "Reticle rings"), label(141)),
            LabelledBy(NumberEdit(kRings, {64, 140, 20, kRowHeight}), kRingsLabel),
            LabelledBy(CheckBox(kBurnIn, {}, {5, 155, 10, 10}, platform::kStyleGroup), kBurnInLabel),
            Label(kBurnInLabel, QT_TRANSLATE_NOOP("templates", "Burn into captures"),
                  {16, 156, 92, kLabelHeight}),
            Button(kCentre, QT_TRANSLATE_NOOP("templates", "Crosshair to centre"), {5, 169, 103, 13}),
        });
}

}  // namespace res::templates
