// The catalogue's recipe table and its painters. Every image is opaque on the surface it sits on, so a
// control may copy it without blending; sizes are the sizes the controls expect.
#include "Catalogue.h"
#include <QCoreApplication>

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "Palette.h"

namespace res {
namespace {

// One button look. Build turns each row into four recipes that differ only in bitmap number and
// state, so size, glyph and variant are shared by the four. The variant comes last with a default
// so that plain rows can leave it out.
struct SetRecipe {
    ButtonSkin skin;
    int width;
    int height;
    Kind kind;
    Surface surface;
    Glyph glyph;
    int variant = 0;
};

// One bitmap with a fixed state. There is no surface column: Build puts these on the panel
// surface.
struct SingleRecipe {
    int id;
    int width;
    int height;
    Kind kind;
    Glyph glyph;
    State state;
    int variant = 0;
};

// The four constants are all 1, so a variant has a meaning only together with its kind and
// surface: for flat buttons, 1 is the red close button on the title surface and the accent ink on
// the panel.
constexpr int kClose = 1;   // Flat variant: the close button turns red
constexpr int kAccent = 1;  // Boxed / Flat variant: accent colours
constexpr int kActive = 1;  // SliderChannel variant
constexpr int kUpper = 1;   // RangeThumb variant

// Row order matters where two skins share a bitmap number, since Build keeps the first recipe for
// a number. The size holds for the four states of a skin.
const SetRecipe kSets[] = {
    {kSkinPushButton, 75, 23, Kind::Boxed, Surface::Panel, Glyph::None},
    {kSkinStartButton, 75, 23, Kind::Boxed, Surface::Panel, Glyph::Play},
    {kSkinRunningButton, 75, 23, Kind::Boxed, Surface::Panel, Glyph::Pause},
    {kSkinSmallOk, 39, 18, Kind::Boxed, Surface::Panel, Glyph::None},
    {kSkinSmallCancel, 69, 18, Kind::Boxed, Surface::Panel, Glyph::None},
    {kSkinTimeUp, 14, 10, Kind::Boxed, Surface::Panel, Glyph::ChevronUp},
    {kSkinTimeDown, 14, 10, Kind::Boxed, Surface::Panel, Glyph::ChevronDown},
    {kSkinTimeConfirm, 14, 20, Kind::Boxed, Surface::Panel, Glyph::Check, kAccent},
    // Sized as the top bar lays them out: close 20 x 20, the other two 6 pixels smaller.
    {kSkinMinimize, 14, 14, Kind::Flat, Surface::Title, Glyph::Minimize},
    {kSkinMaximize, 14, 14, Kind::Flat, Surface::Title, Glyph::RestoreWindow},
    {kSkinRestore, 14, 14, Kind::Flat, Surface::Title, Glyph::Maximize},
    {kSkinClose, 20, 20, Kind::Flat, Surface::Title, Glyph::Close, kClose},
    {kSkinMenuButton, 48, 22, Kind::Flat, Surface::Title, Glyph::None},
    {kSkinStripPrevious, 24, 60, Kind::Flat, Surface::Strip, Glyph::ChevronLeft},
    {kSkinStripNext, 24, 60, Kind::Flat, Surface::Strip, Glyph::ChevronRight},
    {kSkinComboBox, 120, 22, Kind::Combo, Surface::Panel, Glyph::ChevronDown},
    {kSkinComboBoxNarrow, 80, 22, Kind::Combo, Surface::Panel, Glyph::ChevronDown},
    {kSkinCameraList, 220, 22, Kind::Combo, Surface::Title, Glyph::ChevronDown},
    {kSkinCheckBox, 16, 16, Kind::CheckBox, Surface::Panel, Glyph::Check},
    {kSkinRadioButton, 16, 16, Kind::Radio, Surface::Panel, Glyph::None},
    // Picture and capture tool bars.
    {kSkinRotateRight, 24, 24, Kind::Flat, Surface::Tool, Glyph::RotateRight},
    {kSkinRotateLeft, 24, 24, Kind::Flat, Surface::Tool, Glyph::RotateLeft},
    {kSkinZoomIn, 24, 24, Kind::Flat, Surface::Tool, Glyph::ZoomIn},
    {kSkinZoomOut, 24, 24, Kind::Flat, Surface::Tool, Glyph::ZoomOut},
    {kSkinZoomActual, 24, 24, Kind::Flat, Surface::Tool, Glyph::ZoomActual},
    {kSkinZoomFit, 24, 24, Kind::Flat, Surface::Tool, Glyph::ZoomFit},
    {kSkinMove, 24, 24, Kind::Flat, Surface::Tool, Glyph::Move},
    {kSkinCrop, 24, 24, Kind::Flat, Surface::Tool, Glyph::Crop},
    {kSkinUndo, 24, 24, Kind::Flat, Surface::Tool, Glyph::Undo},
    {kSkinDelete, 24, 24, Kind::Flat, Surface::Tool, Glyph::Delete},
    {kSkinPrint, 24, 24, Kind::Flat, Surface::Tool, Glyph::Print},
    {kSkinOpen, 24, 24, Kind::Flat, Surface::Tool, Glyph::Open},
    {kSkinSave, 24, 24, Kind::Flat, Surface::Tool, Glyph::Save},
    {kSkinSaveAs, 24, 24, Kind::Flat, Surface::Tool, Glyph::SaveAs},
    {kSkinMirrorHorizontal, 24, 24, Kind::Flat, Surface::Tool, Glyph::MirrorHorizontal},
    {kSkinMirrorVertical, 24, 24, Kind::Flat, Surface::Tool, Glyph::MirrorVertical},
    {kSkinFullScreen, 24, 24, Kind::Flat, Surface::Tool, Glyph::FullScreen},
    {kSkinRestoreCrop, 24, 24, Kind::Flat, Surface::Tool, Glyph::RestoreCrop},
    {kSkinCompare, 24, 24, Kind::Flat, Surface::Tool, Glyph::Compare},
    {kSkinBlackBackground, 24, 24, Kind::Flat, Surface::Tool, Glyph::BlackBackground},
    {kSkinCrosshair, 24, 24, Kind::Flat, Surface::Tool, Glyph::Crosshair},
    {kSkinGrid, 24, 24, Kind::Flat, Surface::Tool, Glyph::Grid},
    {kSkinLiveScaleBar, 24, 24, Kind::Flat, Surface::Tool, Glyph::ScaleBar},
    {kSkinReticle, 24, 24, Kind::Flat, Surface::Tool, Glyph::Reticle},
    {kSkinOverlayText, 24, 24, Kind::Flat, Surface::Tool, Glyph::OverlayText},
    // Measurement tool bar.
    {kSkinScaleBar, 20, 20, Kind::Flat, Surface::Panel, Glyph::ScaleBar},
    {kSkinCalibrate, 20, 20, Kind::Flat, Surface::Panel, Glyph::Calibrate},
    {kSkinCalibrationTable, 20, 20, Kind::Flat, Surface::Panel, Glyph::CalibrationTable},
    {kSkinPrecision, 20, 20, Kind::Flat, Surface::Panel, Glyph::Precision},
    {kSkinMeasureTable, 20, 20, Kind::Flat, Surface::Panel, Glyph::MeasureTable},
    {kSkinMeasureLock, 20, 20, Kind::Flat, Surface::Panel, Glyph::Lock},
    {kSkinMeasureDelete, 20, 20, Kind::Flat, Surface::Panel, Glyph::Delete},
    {kSkinMeasureSelect, 20, 20, Kind::Flat, Surface::Panel, Glyph::Select},
    {kSkinMeasureLine, 20, 20, Kind::Flat, Surface::Panel, Glyph::Line},
    {kSkinMeasureParallel, 20, 20, Kind::Flat, Surface::Panel, Glyph::Parallel},
    {kSkinMeasurePerpendicular, 20, 20, Kind::Flat, Surface::Panel, Glyph::Perpendicular},
    {kSkinMeasureRectangle, 20, 20, Kind::Flat, Surface::Panel, Glyph::Rectangle},
    {kSkinMeasureCircle2, 20, 20, Kind::Flat, Surface::Panel, Glyph::Circle2},
    {kSkinMeasureCircle3, 20, 20, Kind::Flat, Surface::Panel, Glyph::Circle3},
    {kSkinMeasureCircleDiameter, 20, 20, Kind::Flat, Surface::Panel, Glyph::CircleDiameter},
    {kSkinMeasureConcentric, 20, 20, Kind::Flat, Surface::Panel, Glyph::Concentric},
    {kSkinMeasurePolygon, 20, 20, Kind::Flat, Surface::Panel, Glyph::Polygon},
    {kSkinMeasureArc, 20, 20, Kind::Flat, Surface::Panel, Glyph::Arc},
    {kSkinMeasureAngle, 20, 20, Kind::Flat, Surface::Panel, Glyph::Angle},
    {kSkinMeasurePointCount, 20, 20, Kind::Flat, Surface::Panel, Glyph::PointCount},
    {kSkinMeasureMark, 20, 20, Kind::Flat, Surface::Panel, Glyph::Mark},
};

// These are added after the button skins, so a number already used there would keep the skin's
// recipe. For the three tab bitmaps the variant is the index of the selected tab, not one of the
// constants above.
const SingleRecipe kSingles[] = {
    {kBmpSectionCollapsed, 16, 16, Kind::Flat, Glyph::ChevronDown, State::Normal},
    {kBmpSectionExpanded, 16, 16, Kind::Flat, Glyph::ChevronUp, State::Normal},
    {kBmpLockMarkPreview, 16, 16, Kind::Flat, Glyph::Lock, State::Normal, kAccent},
    {kBmpLockMarkCapture, 16, 16, Kind::Flat, Glyph::Lock, State::Normal, kAccent},
    {kBmpSliderChannel, 162, 14, Kind::SliderChannel, Glyph::None, State::Normal},
    {kBmpSliderActiveChannel, 162, 14, Kind::SliderChannel, Glyph::None, State::Normal, kActive},
    {kBmpSliderThumb, 7, 14, Kind::SliderThumb, Glyph::None, State::Normal},
    {kBmpRangeBarFluorescence, 188, 10, Kind::RangeBar, Glyph::None, State::Normal},
    {kBmpRangeBarLevels, 256, 13, Kind::RangeBar, Glyph::None, State::Normal},
    {kBmpRangeThumbLower, 9, 8, Kind::RangeThumb, Glyph::None, State::Normal},
    {kBmpRangeThumbUpper, 9, 8, Kind::RangeThumb, Glyph::None, State::Normal, kUpper},
    {kBmpEdit, 120, 22, Kind::Edit, Glyph::None, State::Normal},
    {kBmpEditDisabled, 120, 22, Kind::Edit, Glyph::None, State::Disabled},
    {kBmpInfoEdit, 150, 22, Kind::Edit, Glyph::None, State::Normal},
    {kBmpInfoEditDisabled, 150, 22, Kind::Edit, Glyph::None, State::Disabled},
    {kBmpNoteEdit, 180, 100, Kind::Edit, Glyph::None, State::Normal},
    {kBmpNoteEditDisabled, 180, 100, Kind::Edit, Glyph::None, State::Disabled},
    {kBmpTopBarEdit, 220, 22, Kind::Edit, Glyph::None, State::Normal},
    {kBmpTopBarEditDisabled, 220, 22, Kind::Edit, Glyph::None, State::Disabled},
    {kBmpTimeField, 44, 20, Kind::Edit, Glyph::None, State::Normal},
    {kBmpTimeFieldDisabled, 44, 20, Kind::Edit, Glyph::None, State::Disabled},
    {kBmpTabs[0], 240, 28, Kind::Tabs, Glyph::None, State::Normal, 0},
    {kBmpTabs[1], 240, 28, Kind::Tabs, Glyph::None, State::Normal, 1},
    {kBmpTabs[2], 240, 28, Kind::Tabs, Glyph::None, State::Normal, 2},
    {kBmpVideoNotFound, 200, 180, Kind::Notice, Glyph::MissingPicture, State::Normal},
};

// The recipes are sorted by number for FindRecipe, while the skins keep the order of kSets.
struct Catalogue {
    std::vector<Recipe> recipes;
    std::vector<ButtonSkin> skins;
};

// Expands both tables into one list with unique numbers and sorts it at the end. For the push
// button row this tries four recipes of 75 x 23, one for each state.
Catalogue Build() {
    Catalogue c;
    // The check runs through the list from the start, because it is not sorted until both tables
    // are in. A duplicate is dropped without notice.
    auto add = [&c](Recipe r) {
        // A number may serve several states of one skin (320, 292): the first state listed keeps it.
        const bool known =
            std::any_of(c.recipes.begin(), c.recipes.end(), [&](const Recipe& e) { return e.id == r.id; });
        if (!known) {
            c.recipes.push_back(r);
        }
    };
    for (const SetRecipe& s : kSets) {
        const QSize size(s.width, s.height);
        // The order of these four calls sets which state wins a shared number: a skin using one
        // number for normal and hover gets the normal drawing.
        add({s.skin.normal, size, s.kind, s.surface, s.glyph, State::Normal, s.variant});
        add({s.skin.pressed, size, s.kind, s.surface, s.glyph, State::Pressed, s.variant});
        add({s.skin.hover, size, s.kind, s.surface, s.glyph, State::Hover, s.variant});
        add({s.skin.disabled, size, s.kind, s.surface, s.glyph, State::Disabled, s.variant});
        c.skins.push_back(s.skin);
    }
    for (const SingleRecipe& s : kSingles) {
        add({s.id, QSize(s.width, s.height), s.kind, Surface::Panel, s.glyph, s.state, s.variant});
    }
    // FindRecipe searches by halving and needs this order; without it existing numbers could be
    // missed.
    std::sort(c.recipes.begin(), c.recipes.end(),
              [](const Recipe& a, const Recipe& b) { return a.id < b.id; });
    return c;
}

// Built on the first call and constant afterwards, so references and recipe pointers handed out
// stay valid while the program runs. The language lets only one thread build it.
const Catalogue& TheCatalogue() {
    static const Catalogue catalogue = Build();
    return catalogue;
}

// --- Painters --------------------------------------------------------------------------------------------

struct SurfaceColors {
    // ColorsOf fills these by position, so a new or moved field means changing each list there.
    QColor background;
    QColor ink;
    QColor inkDisabled;
    QColor hoverFill;
    QColor pressedFill;
    QColor pressedInk;
};

// Only the title and panel surfaces look at the variant. Panel leaves the switch and uses the
// return below it, which also ends the function for a value outside the enum.
SurfaceColors ColorsOf(Surface surface, int variant) {
    switch (surface) {
        case Surface::Title:
            if (variant == kClose) {
                return {palette::kTitle,  palette::kInk,       QColor(140, 145, 152),
                        palette::kDanger, QColor(168, 32, 32), Qt::white};
            }
            return {palette::kTitle, palette::kInk,    QColor(140, 145, 152),
                    palette::kPage,  palette::kBorder, palette::kInk};
        case Surface::Tool:
            return {palette::kTool,      palette::kInkLight, QColor(112, 117, 125),
                    QColor(88, 93, 102), palette::kAccent,   Qt::white};
        case Surface::Strip:
            return {palette::kStrip,       QColor(248, 248, 248), QColor(178, 178, 178),
                    QColor(168, 168, 168), QColor(120, 120, 120), Qt::white};
        case Surface::Panel:
            break;
    }
    return {palette::kPanel,       variant == kAccent ? palette::kAccent : palette::kInk,
            palette::kInkDisabled, QColor(232, 235, 240),
            palette::kAccent,      Qt::white};
}

// A pen one pixel wide is centred on its path, so the half-pixel offset puts it on whole pixels:
// for 75 x 23 the path runs from 0.5 to 74.5 and covers columns 0 and 74.
QRectF Crisp(QSizeF size) {
    return QRectF(0.5, 0.5, size.width() - 1, size.height() - 1);
}

// Whole-pixel placement keeps the glyphs' strokes on the pixel grid at 1x.
QRectF CentredSquare(QSizeF size, qreal side) {
    // A side of 13.33 in a 20 x 20 button becomes 13, and the offset of 3.5 is cut to 3, so an
    // uneven rest goes to the right and bottom.
    side = std::round(side);
    return QRectF(std::floor((size.width() - side) / 2), std::floor((size.height() - side) / 2), side, side);
}

// Paints in layers: the surface over the whole area, then the state's fill, then the glyph. Normal
// and disabled have no fill and differ in ink only.
void PaintFlat(QPainter& p, const Recipe& r, QSizeF size) {
    const SurfaceColors c = ColorsOf(r.surface, r.variant);
    p.fillRect(QRectF(QPointF(0, 0), size), c.background);
    QColor ink = c.ink;
    auto fill = [&](const QColor& color) {
        if (r.surface == Surface::Title) {
            p.fillRect(QRectF(QPointF(0, 0), size), color);  // window buttons fill their whole cell
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(color);
            p.drawRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), 3, 3);
        }
    };
    switch (r.state) {
        case State::Normal:
            break;
        case State::Hover:
            fill(c.hoverFill);
            // The close button's hover fill is the danger colour, and the colour set has no ink
            // for hovering, so white is set here.
            if (r.variant == kClose) {
                ink = Qt::white;
            }
            break;
        case State::Pressed:
            fill(c.pressedFill);
            ink = c.pressedInk;
            break;
        case State::Disabled:
            ink = c.inkDisabled;
            break;
    }
    const qreal shortSide = std::min(size.width(), size.height());
    // Window buttons take a fixed 11, so the glyph is the same size in the 14 and 20 pixel cells.
    // Elsewhere it is two thirds of the short side: 16 for 24 x 24, also 16 for 24 x 60.
    const qreal side = r.surface == Surface::Title ? 11.0 : shortSide * 2 / 3;
    DrawGlyph(p, r.glyph, CentredSquare(size, side), ink);
}

// Draws a bordered button whose state picks fill, border and ink together. The surface is not
// read: the corners outside the rounding are panel coloured.
void PaintBoxed(QPainter& p, const Recipe& r, QSizeF size) {
    p.fillRect(QRectF(QPointF(0, 0), size), palette::kPanel);
    QColor fill = palette::kButton;
    QColor border = palette::kBorder;
    QColor ink = palette::kInk;
    switch (r.state) {
        case State::Normal:
            break;
        case State::Hover:
            fill = palette::kButtonHover;
            border = palette::kAccent;
            break;
        case State::Pressed:
            fill = palette::kButtonPressed;
            border = QColor(120, 126, 136);
            break;
        case State::Disabled:
            fill = palette::kButtonDisabled;
            border = palette::kBorderSoft;
            ink = palette::kInkDisabled;
            break;
    }
    // Runs after the switch and replaces all three colours, so with the accent variant only the
    // pressed state looks different.
    if (r.variant == kAccent) {
        fill = r.state == State::Pressed ? palette::kAccentDark : palette::kAccent;
        border = palette::kAccentDark;
        ink = Qt::white;
    }
    // Low buttons get a smaller radius: 2.5 at a height of 10, 3 from a height of 12 upwards.
    const qreal radius = std::min<qreal>(3.0, size.height() / 4);
    p.setPen(QPen(border, 1));
    p.setBrush(fill);
    p.drawRoundedRect(Crisp(size), radius, radius);
    const QPointF shift = r.state == State::Pressed ? QPointF(1, 1) : QPointF(0, 0);
    // The proportions decide: 14 x 10 is within twice the height and gets a glyph of 8, while 75 x
    // 23 gets one of 13 at x 7, y 5. The 39 x 18 button is just over its limit of 36.
    if (size.width() <= 2 * size.height()) {  // small step buttons: the glyph fills the button
        const qreal side = std::min(size.width(), size.height()) - 2;
        DrawGlyph(p, r.glyph, CentredSquare(size, side).translated(shift), ink);
    } else {  // captioned buttons: the glyph stands left of the centred caption
        const qreal side = size.height() - 10;
        DrawGlyph(p, r.glyph, QRectF(7, (size.height() - side) / 2, side, side).translated(shift), ink);
    }
}

// Shared by check boxes and radio buttons. The pressed bitmap is the marked one: accent fill with
// a white check or dot. The recipe's glyph is not read, as the mark follows from `round`.
void PaintMark(QPainter& p, const Recipe& r, QSizeF size, bool round) {
    p.fillRect(QRectF(QPointF(0, 0), size), palette::kPanel);
    const qreal side = std::min(size.width(), size.height()) - 3;
    const QRectF box = CentredSquare(size, side);
    QColor fill = palette::kField;
    QColor border = palette::kBorder;
    switch (r.state) {
        case State::Normal:
            break;
        case State::Hover:
            border = palette::kAccent;
            break;
        case State::Pressed:
            fill = palette::kAccent;
            border = palette::kAccentDark;
            break;
        case State::Disabled:
            fill = palette::kFieldDisabled;
            border = palette::kBorderSoft;
            break;
    }
    p.setPen(QPen(border, 1));
    p.setBrush(fill);
    if (round) {
        p.drawEllipse(box);
        if (r.state == State::Pressed) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawEllipse(box.center(), side / 5.5, side / 5.5);
        }
    } else {
        p.drawRoundedRect(box, 2.5, 2.5);
        if (r.state == State::Pressed) {
            DrawGlyph(p, Glyph::Check, box.adjusted(1, 1, -1, -1), Qt::white);
        }
    }
}

// Base of both edit fields and combo boxes, which is why the surface is passed in. Only hover and
// disabled change it; pressed looks like normal.
void PaintField(QPainter& p, QSizeF size, State state, const QColor& surface) {
    p.fillRect(QRectF(QPointF(0, 0), size), surface);
    const bool disabled = state == State::Disabled;
    p.setPen(QPen(
        disabled ? palette::kBorderSoft : (state == State::Hover ? palette::kAccent : palette::kBorder), 1));
    p.setBrush(disabled ? palette::kFieldDisabled : palette::kField);
    p.drawRoundedRect(Crisp(size), 2, 2);
}

void PaintCombo(QPainter& p, const Recipe& r, QSizeF size) {
    PaintField(p, size, r.state, ColorsOf(r.surface, 0).background);
    constexpr qreal kArrowWidth = 20;  // the control's arrow area
    const QRectF arrow(size.width() - kArrowWidth, 0, kArrowWidth, size.height());
    if (r.state == State::Pressed || r.state == State::Hover) {
        // The highlight is a plain rectangle, so it is clipped to the field's rounded inside to
        // spare the border: for 120 x 22 that is 1 to 119 across. Save and restore end the clip
        // before the separator is drawn.
        QPainterPath field;
        field.addRoundedRect(Crisp(size).adjusted(0.5, 0.5, -0.5, -0.5), 1.5, 1.5);
        p.save();
        p.setClipPath(field);
        p.fillRect(arrow, r.state == State::Pressed ? palette::kButtonPressed : QColor(226, 236, 248));
        p.restore();
    }
    p.setPen(QPen(palette::kBorderSoft, 1));
    // Half a pixel is added so the line fills one column: for a width of 120 the arrow area starts
    // at 100 and the line is at 100.5.
    p.drawLine(QPointF(arrow.left() + 0.5, 4), QPointF(arrow.left() + 0.5, size.height() - 4));
    const QColor ink = r.state == State::Disabled ? palette::kInkDisabled : palette::kInk;
    DrawGlyph(p, r.glyph, CentredSquare(arrow.size(), 11).translated(arrow.topLeft()), ink);
}

void PaintSliderChannel(QPainter& p, const Recipe& r, QSizeF size) {
    p.fillRect(QRectF(QPointF(0, 0), size), palette::kPanel);
    const QRectF track(1, size.height() / 2 - 2, size.width() - 2, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(r.variant == kActive ? palette::kAccent : palette::kTitle);
    p.drawRoundedRect(track, 2, 2);
}

void PaintSliderThumb(QPainter& p, QSizeF size) {
    // Hard edges: the control keys out one exact colour, so no blended pixel may touch it.
    p.setRenderHint(QPainter::Antialiasing, false);
    const qreal w = size.width();
    const qreal h = size.height();
    // The outer fill remains as a one-pixel frame once the lighter fill, inset by 1, covers the
    // rest. In a 7 x 14 thumb the accent mark is column 3, rows 4 to 9.
    p.fillRect(QRectF(0, 0, w, h), QColor(90, 95, 105));
    p.fillRect(QRectF(1, 1, w - 2, h - 2), QColor(250, 250, 250));
    p.fillRect(QRectF(std::floor(w / 2), 4, 1, h - 8), palette::kAccent);
    // Set last, over the frame already drawn, so the four corner pixels hold the key colour
    // exactly.
    for (const QPointF corner :
         {QPointF(0, 0), QPointF(w - 1, 0), QPointF(0, h - 1), QPointF(w - 1, h - 1)}) {
        p.fillRect(QRectF(corner, QSizeF(1, 1)), palette::kKey);
    }
}

void PaintRangeBar(QPainter& p, QSizeF size) {
    // The ramp spans the width, so a position along the bar is a proportional grey: the middle of
    // 256 is about half. The frame is drawn over the two ends.
    QLinearGradient ramp(0, 0, size.width(), 0);
    ramp.setColorAt(0, Qt::black);
    ramp.setColorAt(1, Qt::white);
    p.fillRect(QRectF(QPointF(0, 0), size), ramp);
    p.setPen(QPen(palette::kBorder, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(Crisp(size));
}

void PaintRangeThumb(QPainter& p, const Recipe& r, QSizeF size) {
    p.fillRect(QRectF(QPointF(0, 0), size), palette::kPanel);
    // For 9 x 8 the tip is at 4.5, 0.5 and the base runs from 0.5 to 8.5 at 7.5, pointing up.
    const QPolygonF triangle({QPointF(size.width() / 2, 0.5),
                              QPointF(size.width() - 0.5, size.height() - 0.5),
                              QPointF(0.5, size.height() - 0.5)});
    p.setPen(QPen(palette::kInk, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(r.variant == kUpper ? QColor(Qt::white) : palette::kInk);
    p.drawPolygon(triangle);
}

// One bitmap holds the whole row with one tab selected. At 240 each tab is 80 wide; the selected
// one has no bottom line, so it runs into the page, while the others are closed by a border.
void PaintTabs(QPainter& p, const Recipe& r, QSizeF size) {
    p.fillRect(QRectF(QPointF(0, 0), size), palette::kPage);
    const qreal tab = size.width() / 3;
    for (int i = 0; i < 3; ++i) {
        const QRectF cell(i * tab, 0, tab, size.height());
        if (i == r.variant) {
            p.fillRect(cell, palette::kPage);
            p.fillRect(QRectF(cell.left(), 0, cell.width(), 3), palette::kAccent);
        } else {
            p.fillRect(cell, palette::kTitle);
            p.fillRect(QRectF(cell.left(), size.height() - 1, cell.width(), 1), palette::kBorder);
            // A separator stands only between two unselected neighbours: with tab 0 selected there
            // is one at 159, with tab 1 none.
            if (i + 1 < 3 && i + 1 != r.variant) {
                p.fillRect(QRectF(cell.right() - 1, 5, 1, size.height() - 10), palette::kBorder);
            }
        }
    }
}

}  // namespace

const std::vector<Recipe>& Recipes() {
    return TheCatalogue().recipes;
}

// lower_bound gives the first recipe whose number is not below `id`, so the number must still be
// compared; past the end or unequal means null. The pointer refers into the catalogue and must not
// be deleted.
const Recipe* FindRecipe(int id) {
    const auto& all = Recipes();
    const auto it =
        std::lower_bound(all.begin(), all.end(), id, [](const Recipe& r, int v) { return r.id < v; });
    return it != all.end() && it->id == id ? &*it : nullptr;
}

const std::vector<ButtonSkin>& Skins() {
    return TheCatalogue().skins;
}

// Translated at each call and not stored, so a bitmap painted after a language change gets the new
// text.
QString MissingFileLabel() {
    return QCoreApplication::translate("res", "The file does not exist");
}

// Scales everything with the area and does not use the recipe, so it can be called with other
// sizes and labels. At 200 x 180 the glyph is 75.6 across at a top of 25.2, and the text starts at
// 108.
void PaintNotice(QPainter& p, QSizeF size, Glyph glyph, const QString& label) {
    p.fillRect(QRectF(QPointF(0, 0), size), QColor(240, 242, 245));
    p.setPen(QPen(palette::kBorderSoft, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(Crisp(size));
    const qreal side = std::min(size.width(), size.height()) * 0.42;
    const qreal top = size.height() * 0.14;
    DrawGlyph(p, glyph, QRectF((size.width() - side) / 2, top, side, side), QColor(110, 116, 126));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(std::max(9, int(size.height() * 0.13)));
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(96, 101, 110));
    const QRectF textBox(0, top + side + size.height() * 0.04, size.width(), size.height() - top - side);
    p.drawText(textBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, label);
}

// Picks the painter for the recipe's kind and draws into the logical area from 0, 0. The size is
// the caller's, not the recipe's, so the painters compute from it. Save and restore give the
// caller back its pen, brush, font and hints, which the painters change freely.
void PaintRecipe(QPainter& p, const Recipe& r, QSizeF size) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    switch (r.kind) {
        case Kind::Flat:
            PaintFlat(p, r, size);
            break;
        case Kind::Boxed:
            PaintBoxed(p, r, size);
            break;
        case Kind::CheckBox:
            PaintMark(p, r, size, false);
            break;
        case Kind::Radio:
            PaintMark(p, r, size, true);
            break;
        case Kind::Edit:
            PaintField(p, size, r.state, palette::kPanel);
            break;
        case Kind::Combo:
            PaintCombo(p, r, size);
            break;
        case Kind::SliderChannel:
            PaintSliderChannel(p, r, size);
            break;
        case Kind::SliderThumb:
            PaintSliderThumb(p, size);
            break;
        case Kind::RangeBar:
            PaintRangeBar(p, size);
            break;
        case Kind::RangeThumb:
            PaintRangeThumb(p, r, size);
            break;
        case Kind::Tabs:
            PaintTabs(p, r, size);
            break;
        case Kind::Notice:
            PaintNotice(p, size, r.glyph, MissingFileLabel());
            break;
    }
    p.restore();
}

}  // namespace res
