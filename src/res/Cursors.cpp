// Cursors by resource number: the region picker's cross hair and the tracker's sizing arrows, drawn black
// with a white rim so they read on any picture.
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <array>

#include "res/Bitmaps.h"

namespace res {
namespace {

// Pixels per side; the coordinates in DoubleArrow and the arm lengths in DrawCursor assume this
// size.
constexpr int kSide = 32;
// Serves as turning pivot, middle of the cross hair and hot spot, so the three stay aligned.
constexpr QPointF kCentre(16, 16);

// A double-headed arrow along the x axis through the centre.
QPainterPath DoubleArrow() {
    QPainterPath path;
    path.addPolygon(
        QPolygonF({QPointF(4, 16), QPointF(10, 10), QPointF(10, 14), QPointF(22, 14), QPointF(22, 10),
                   QPointF(28, 16), QPointF(22, 22), QPointF(22, 18), QPointF(10, 18), QPointF(10, 22)}));
    path.closeSubpath();
    return path;
}

// The last call acts first: points move to the origin, turn, then move back. With y pointing down,
// positive degrees turn clockwise: at 45 the tip (28, 16) lands near (24.5, 24.5), the lower
// right.
QPainterPath Rotated(const QPainterPath& path, qreal degrees) {
    QTransform t;
    t.translate(kCentre.x(), kCentre.y());
    t.rotate(degrees);
    t.translate(-kCentre.x(), -kCentre.y());
    return t.map(path);
}

QPainterPath ShapeOf(int id) {
    switch (id) {
        case kCurSizeWe:
            return DoubleArrow();
        case kCurSizeNs:
            return Rotated(DoubleArrow(), 90);
        case kCurSizeNwse:
            return Rotated(DoubleArrow(), 45);
        case kCurSizeNesw:
            return Rotated(DoubleArrow(), -45);
        case kCurMove:
            // Uniting the two outlines keeps the white rim off the inside of the cross.
            return DoubleArrow().united(Rotated(DoubleArrow(), 90));
        default:
            return {};
    }
}

QImage DrawCursor(int id) {
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be cleared before drawing.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    if (id == kCurRegionOverlay) {
        QPainterPath hair;
        for (const QPointF& dir : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)}) {
            // Each arm runs from 3 to 12 pixels out, leaving a gap around the centre dot.
            hair.moveTo(kCentre + dir * 3);
            hair.lineTo(kCentre + dir * 12);
        }
        // White goes first and wider: 3.5 against 1.5 leaves a 1 pixel rim on both sides, and its
        // round caps reach past the flat black ends.
        p.strokePath(hair, QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
        p.strokePath(hair, QPen(Qt::black, 1.5, Qt::SolidLine, Qt::FlatCap));
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(Qt::black);
        p.drawEllipse(kCentre, 1.5, 1.5);
    } else {
        p.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::black);
        p.drawPath(ShapeOf(id));
    }
    return image;
}

constexpr std::array kCursors{kCurRegionOverlay, kCurSizeNwse, kCurSizeNesw,
                              kCurSizeNs,        kCurSizeWe,   kCurMove};

}  // namespace

QCursor LoadCursor(int id) {
    // An id needs an entry here as well as a case in ShapeOf; listed without a case it would give
    // a blank cursor.
    if (std::find(kCursors.begin(), kCursors.end(), id) == kCursors.end()) {
        return QCursor(Qt::ArrowCursor);
    }
    return QCursor(QPixmap::fromImage(DrawCursor(id)), int(kCentre.x()), int(kCentre.y()));
}

std::vector<int> CursorIds() {
    return {kCursors.begin(), kCursors.end()};
}

}  // namespace res
