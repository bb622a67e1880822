// The bitmap catalogue: every numbered bitmap, drawn by our own code (no image files are shipped).
#pragma once

#include <QCursor>
#include <QPixmap>
#include <vector>

namespace res {

// Bitmap `id` drawn at the given device pixel ratio (1 or 2); a null pixmap when the id is unknown.
// The logical size is the same at every ratio.
QPixmap LoadBitmap(int id, qreal devicePixelRatio = 1.0);
QSize BitmapSize(int id);
std::vector<int> BitmapIds();

// Cursors by resource number; the arrow cursor when the id is unknown.
QCursor LoadCursor(int id);

}  // namespace res
