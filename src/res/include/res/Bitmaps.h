// The bitmap catalogue: every numbered bitmap, drawn by our own code (no image files are shipped).
// Numbers are named in res/BitmapIds.h.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <vector>

#include "res/BitmapIds.h"

namespace res {

// LoadBitmap and LoadCursor belong to the user-interface thread; RenderBitmap may run on any thread.

// Bitmap `id` drawn at the given device pixel ratio (1 or 2); a null pixmap when the id is unknown.
// The logical size is the same at every ratio.
QPixmap LoadBitmap(int id, qreal devicePixelRatio = 1.0);
QSize BitmapSize(int id);
std::vector<int> BitmapIds();

// Bitmap `id` drawn for another logical size, for controls that stretch their image over a rectangle
// (edits, drop-down lists, tab strip): the vector drawing stays crisp where scaling a pixmap would blur.
// A null image when the id is unknown or the size is empty.
QImage RenderBitmap(int id, QSize logicalSize, qreal devicePixelRatio = 1.0);

// Every four-state button skin of the catalogue.
std::vector<ButtonSkin> ButtonSkins();

// Icons by resource number (the application icon, 128), drawn at the usual sizes; a null icon when unknown.
QIcon LoadIcon(int id);

// Cursors by resource number; the arrow cursor when the id is unknown.
QCursor LoadCursor(int id);
std::vector<int> CursorIds();

}  // namespace res
