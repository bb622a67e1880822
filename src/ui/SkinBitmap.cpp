/*
 * Fetches a bitmap resource by id at the pixel ratio of the widget being painted, keeping the
 * latest result for repaints. Id 0 means no bitmap, so nothing is loaded for it.
 */
#include "ui/SkinBitmap.h"

#include <QPainter>
#include <QWidget>

#include "res/Bitmaps.h"
#include "ui/SystemColors.h"

namespace ui {

bool SkinBitmap::Exists() const {
    return id != 0 && !res::BitmapSize(id).isEmpty();
}

QSize SkinBitmap::Size() const {
    return id == 0 ? QSize() : res::BitmapSize(id);
}

const QPixmap& SkinBitmap::For(const QWidget* widget) const {
    const qreal ratio = widget == nullptr ? 1.0 : widget->devicePixelRatioF();
    if (id != 0 && ratio != cachedRatio) {
        cached = res::LoadBitmap(id, ratio);
        cachedRatio = ratio;
    }
    return cached;
}

const QImage& SkinBitmap::StretchedFor(const QWidget* widget, QSize size) const {
    const qreal ratio = widget == nullptr ? 1.0 : widget->devicePixelRatioF();
    // Only one size is kept, and the returned reference is to that copy, so a call with another
    // size replaces its picture.
    if (id != 0 && (ratio != stretchedRatio || size != stretchedSize)) {
        stretched = res::RenderBitmap(id, size, ratio);
        stretchedSize = size;
        stretchedRatio = ratio;
    }
    return stretched;
}

void FillButtonFace(QPainter& painter, const QRect& rect) {
    painter.fillRect(rect, ButtonFaceColor());
}

}  // namespace ui
