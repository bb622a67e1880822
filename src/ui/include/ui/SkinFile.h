// Skin files (panel backgrounds) from the "skin" folder beside the executable.
#pragma once

#include <QPixmap>

class QImage;
class QPainter;
class QRect;

namespace ui {

// The picture of skin file `name` (for example "panel_small_bg.bmp"), read once; null when the file is
// missing or unreadable, and then painted as the plain panel grey by DrawStretched. Any thread may call
// LoadSkinImage; LoadSkinFile is its pixmap for the user-interface thread.
QImage LoadSkinImage(const QString& name);
QPixmap LoadSkinFile(const QString& name);

// Stretches `skin` over `rect`. Without a skin file the rectangle gets the skin's plain panel grey, so a
// missing file never leaves garbage behind a control.
void DrawStretched(QPainter& painter, const QRect& rect, const QPixmap& skin);

inline const char* const kPanelSmallBackground = "panel_small_bg.bmp";

}  // namespace ui
