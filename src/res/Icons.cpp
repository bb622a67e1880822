// The application icon: a lens aperture on an accent tile, drawn at each size so small sizes stay sharp.
#include <QPainter>

#include "Palette.h"
#include "res/Bitmaps.h"

namespace res {
namespace {

// Every radius and offset is a fraction of `side`, so one routine serves all the sizes. The discs
// are painted from the largest to the smallest, because each one covers the middle of the one
// before.
QPixmap DrawApplicationIcon(int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const qreal s = side;
    p.setPen(Qt::NoPen);
    p.setBrush(palette::kAccent);
    p.drawRoundedRect(QRectF(0, 0, s, s), s * 0.2, s * 0.2);
    const QPointF centre(s / 2, s / 2);
    p.setBrush(palette::kInkLight);
    p.drawEllipse(centre, s * 0.34, s * 0.34);
    p.setBrush(palette::kTool);
    p.drawEllipse(centre, s * 0.25, s * 0.25);
    p.setBrush(palette::kAccentDark);
    p.drawEllipse(centre, s * 0.13, s * 0.13);
    p.setBrush(QColor(255, 255, 255, 200));
    // For a side of 100 the highlight is centred at (42, 42) with radius 4.5, up and left of the
    // middle.
    p.drawEllipse(centre + QPointF(-s * 0.08, -s * 0.08), s * 0.045, s * 0.045);
    // The painter lets go of the image before it is converted.
    p.end();
    return QPixmap::fromImage(image);
}

}  // namespace

QIcon LoadIcon(int id) {
    if (id != kIconApplication) {
        return {};
    }
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addPixmap(DrawApplicationIcon(side));
    }
    return icon;
}

}  // namespace res
