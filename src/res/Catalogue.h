// The bitmap recipes: number -> size, kind, surface, glyph and state, and the painter that draws them.
#pragma once

#include <QSize>
#include <QString>
#include <cstdint>
#include <vector>

#include "Glyphs.h"
#include "res/BitmapIds.h"

class QPainter;

namespace res {

enum class Kind : std::uint8_t {
    Flat,           // glyph on the surface; hover and pressed show a fill
    Boxed,          // framed push button; the glyph sits left of the caption
    CheckBox,       // pressed = checked
    Radio,          // pressed = checked
    Edit,           // field frame, stretched by the control
    Combo,          // field with an arrow area in its rightmost 20 pixels
    SliderChannel,  // variant 1: the active (filled) channel
    SliderThumb,    // its top-left pixel is the transparent colour
    RangeBar,       // black to white ramp
    RangeThumb,     // variant 0 lower (dark), 1 upper (light)
    Tabs,           // three tabs, variant = selected tab
    Notice,         // card with a glyph and a short label
};

enum class Surface : std::uint8_t { Panel, Title, Tool, Strip };

enum class State : std::uint8_t { Normal, Pressed, Hover, Disabled };

struct Recipe {
    int id;
    QSize size;
    Kind kind;
    Surface surface;
    Glyph glyph;
    State state;
    int variant;
};

// Sorted by id.
const std::vector<Recipe>& Recipes();
const Recipe* FindRecipe(int id);
const std::vector<ButtonSkin>& Skins();

// Draws `recipe` filling a `size` logical rectangle at the painter's origin.
void PaintRecipe(QPainter& painter, const Recipe& recipe, QSizeF size);

// A finished-looking card: `glyph` above `label`, used for thumbnail substitutes.
void PaintNotice(QPainter& painter, QSizeF size, Glyph glyph, const QString& label);
// The label of the missing-file notices ("file does not exist").
QString MissingFileLabel();

}  // namespace res
