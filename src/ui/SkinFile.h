// Skin files (panel backgrounds) from the "skin" folder beside the executable.
#pragma once

#include <QPixmap>

class QPainter;
class QRect;

namespace ui {

// The picture of skin file `name` (for example "panel_small_bg.bmp"); null when the file is missing or
// unreadable, in which case callers leave their background unpainted.
QPixmap LoadSkinFile(const QString& name);

// Stretches `skin` over `rect`. Without a skin file the rectangle gets the skin's plain panel grey, so a
// missing file never leaves garbage behind a control.
void DrawStretched(QPainter& painter, const QRect& rect, const QPixmap& skin);

inline const char* const kPanelSmallBackground = "panel_small_bg.bmp";

}  // namespace ui
