// The icons, each a few strokes on a 16 x 16 grid with round caps; fills use the stroke colour.
#include "Glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <numbers>

#include "Palette.h"

namespace res {
namespace {

// In grid units, so it scales with the icon: a 32 pixel box gives 3 pixel strokes.
constexpr qreal kStroke = 1.5;

QPolygonF Poly(std::initializer_list<QPointF> points) {
    return QPolygonF(QList<QPointF>(points));
}

// Takes its colour from the pen because DrawGlyph leaves the brush empty. The pen is then switched
// off so that `r` is the true radius, with no half stroke added around it.
void Dot(QPainter& p, QPointF at, qreal r = 1.25) {
    const QColor c = p.pen().color();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(at, r, r);
    p.restore();
}

// The pen stays on, so the shape grows by half a stroke (0.75) on each side and gets the pen's
// rounded corners. Use fillRect where exact edges matter.
void Filled(QPainter& p, const QPolygonF& polygon) {
    p.save();
    p.setBrush(p.pen().color());
    p.drawPolygon(polygon);
    p.restore();
}

// Angles run counter-clockwise from three o'clock, as in QPainterPath arcs; the sine is subtracted
// because y points down. Around (8, 8) with radius 6, 90 degrees gives (8, 2).
QPointF OnCircle(QPointF centre, qreal r, qreal degrees) {
    const qreal a = degrees * std::numbers::pi / 180.0;
    return {centre.x() + r * std::cos(a), centre.y() - r * std::sin(a)};
}

// An arc from `start` degrees sweeping `sweep` degrees (counter-clockwise positive), ending in an arrowhead.
void ArcArrow(QPainter& p, QPointF centre, qreal r, qreal start, qreal sweep) {
    QPainterPath path;
    const QRectF rect(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    // Without this move the path would start at (0, 0) and arcTo would add a line from there to
    // the arc.
    path.arcMoveTo(rect, start);
    path.arcTo(rect, start, sweep);
    p.drawPath(path);
    const qreal end = start + sweep;
    const QPointF tip = OnCircle(centre, r, end);
    const qreal a = end * std::numbers::pi / 180.0;
    const qreal s = sweep > 0 ? 1.0 : -1.0;
    // The derivative of OnCircle's point by the angle, flipped for a clockwise sweep. At an end
    // angle of 0 with a positive sweep it is (0, -1), straight up.
    const QPointF dir(-std::sin(a) * s, -std::cos(a) * s);  // tangent along the sweep
    const QPointF normal(-dir.y(), dir.x());
    // The head reaches 2.2 beyond the arc's end and 1.2 behind it, and is 5.2 wide at the base,
    // before the stroke widens it.
    Filled(p, Poly({tip + dir * 2.2, tip - dir * 1.2 + normal * 2.6, tip - dir * 1.2 - normal * 2.6}));
}

// Shared by Save and, scaled down, by SaveAs; it uses the caller's pen and empty brush, so all
// three parts are outlines.
void DrawFloppy(QPainter& p) {
    p.drawPolygon(Poly({{2.5, 2.5}, {11.5, 2.5}, {13.5, 4.5}, {13.5, 13.5}, {2.5, 13.5}}));
    p.drawRect(QRectF(5.5, 2.5, 5, 3.5));
    p.drawRect(QRectF(5, 9, 6, 4.5));
}

void DrawMirror(QPainter& p) {
    QPen dashed = p.pen();
    dashed.setWidthF(1.0);
    // Dash lengths count in pen widths, here 1.0. The inherited round caps add 0.5 to both ends of
    // a dash, so about 0.5 of each 1.5 gap stays open.
    dashed.setDashPattern({1.5, 1.5});
    p.save();
    p.setPen(dashed);
    p.drawLine(QPointF(8, 1.5), QPointF(8, 14.5));
    p.restore();
    // The two triangles mirror each other about x = 8 (6 and 10, 1.5 and 14.5); one is solid and
    // the other hollow to tell the sides apart.
    Filled(p, Poly({{6, 4}, {6, 12}, {1.5, 12}}));
    p.drawPolygon(Poly({{10, 4}, {10, 12}, {14.5, 12}}));
}

// The two variants must stay distinct at small sizes: the band replaces the upper row line, and
// the column line is left out with it.
void DrawTable(QPainter& p, bool headerBand) {
    p.drawRoundedRect(QRectF(2, 3, 12, 10), 1, 1);
    if (headerBand) {
        p.fillRect(QRectF(2, 3, 12, 3), p.pen().color());
        p.drawLine(QPointF(2, 9.5), QPointF(14, 9.5));
    } else {
        p.drawLine(QPointF(2, 6.5), QPointF(14, 6.5));
        p.drawLine(QPointF(2, 9.75), QPointF(14, 9.75));
        p.drawLine(QPointF(6.5, 3), QPointF(6.5, 13));
    }
}

void DrawPicture(QPainter& p) {
    p.drawRoundedRect(QRectF(1.5, 3, 13, 10), 1.2, 1.2);
    // The ridge line starts and ends on the frame's left and right edges, x = 1.5 and 14.5, so it
    // leaves no gap there.
    p.drawPolyline(Poly({{1.5, 11.5}, {5.5, 7.5}, {8.5, 10.5}, {10.5, 8.5}, {14.5, 12.5}}));
    Dot(p, {11, 6}, 1.2);
}

}  // namespace

// Draws in the largest square that fits, centred in `box`, so a wide or tall box doesn't distort
// the icon. Glyph::None returns before the painter is touched; for other glyphs the painter's
// state is put back at the end.
void DrawGlyph(QPainter& p, Glyph glyph, const QRectF& box, const QColor& color) {
    if (glyph == Glyph::None) {
        return;
    }
    const qreal side = std::min(box.width(), box.height());
    // Paired with the restore after the switch. A case must leave by break, not return, or the
    // caller's painter keeps the grid transform and pen.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // For a 40 x 16 box at the origin the side is 16 and the grid starts at x = 20 - 8 = 12, y =
    // 0.
    p.translate(box.center().x() - side / 2, box.center().y() - side / 2);
    // From here on coordinates, pen widths and dot radii are all in sixteenths of the square's
    // side.
    p.scale(side / 16.0, side / 16.0);
    QPen pen(color, kStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);

    switch (glyph) {
        case Glyph::None:
            break;
        case Glyph::ChevronLeft:
            p.drawPolyline(Poly({{10, 3}, {5, 8}, {10, 13}}));
            break;
        case Glyph::ChevronRight:
            p.drawPolyline(Poly({{6, 3}, {11, 8}, {6, 13}}));
            break;
        case Glyph::ChevronUp:
            p.drawPolyline(Poly({{3, 10.5}, {8, 5.5}, {13, 10.5}}));
            break;
        case Glyph::ChevronDown:
            p.drawPolyline(Poly({{3, 5.5}, {8, 10.5}, {13, 5.5}}));
            break;
        case Glyph::Play:
            Filled(p, Poly({{4.5, 2.5}, {13, 8}, {4.5, 13.5}}));
            break;
        case Glyph::Pause:
            // fillRect ignores the pen, so both bars keep their exact width of 3 and lie evenly
            // about x = 8.
            p.fillRect(QRectF(3.5, 2.5, 3, 11), color);
            p.fillRect(QRectF(9.5, 2.5, 3, 11), color);
            break;
        case Glyph::Close:
            p.drawLine(QPointF(4, 4), QPointF(12, 12));
            p.drawLine(QPointF(12, 4), QPointF(4, 12));
            break;
        case Glyph::Minimize:
            p.drawLine(QPointF(3.5, 8.5), QPointF(12.5, 8.5));
            break;
        case Glyph::Maximize:
            p.drawRect(QRectF(3.5, 3.5, 9, 9));
            break;
        case Glyph::RestoreWindow:
            p.drawRect(QRectF(3, 5.5, 7.5, 7.5));
            // The rear window's outline starts on the front frame's top edge and ends on its right
            // edge, so no line crosses the front window.
            p.drawPolyline(Poly({{5.5, 5.5}, {5.5, 3}, {13, 3}, {13, 10.5}, {10.5, 10.5}}));
            break;
        case Glyph::Check:
            p.drawPolyline(Poly({{3.5, 8.5}, {6.5, 11.5}, {12.5, 4.5}}));
            break;
        case Glyph::Lock: {
            p.fillRect(QRectF(3, 7, 10, 7.5), color);
            QPainterPath shackle;
            shackle.moveTo(5.25, 7);
            shackle.lineTo(5.25, 5.5);
            // The arc's box is centred at y = 5.5, so 180 degrees is exactly where the left leg
            // ended. The negative sweep goes clockwise over the top to (10.75, 5.5), where the
            // right leg takes over.
            shackle.arcTo(QRectF(5.25, 2.25, 5.5, 6.5), 180, -180);
            shackle.lineTo(10.75, 7);
            p.drawPath(shackle);
            break;
        }
        // Both share the lens, handle and horizontal bar; the vertical bar alone turns the minus
        // into a plus.
        case Glyph::ZoomIn:
        case Glyph::ZoomOut:
            p.drawEllipse(QPointF(7, 7), 4.75, 4.75);
            p.drawLine(QPointF(10.5, 10.5), QPointF(14, 14));
            p.drawLine(QPointF(4.75, 7), QPointF(9.25, 7));
            if (glyph == Glyph::ZoomIn) {
                p.drawLine(QPointF(7, 4.75), QPointF(7, 9.25));
            }
            break;
        case Glyph::ZoomActual:
            p.drawPolyline(Poly({{2.5, 5}, {4.5, 3.5}, {4.5, 12.5}}));
            p.drawPolyline(Poly({{9.5, 5}, {11.5, 3.5}, {11.5, 12.5}}));
            // The two dots form the colon between the two ones, reading 1:1.
            Dot(p, {7, 6}, 1.1);
            Dot(p, {7, 10.5}, 1.1);
            break;
        case Glyph::ZoomFit:
            p.drawPolyline(Poly({{2, 5.5}, {2, 2}, {5.5, 2}}));
            p.drawPolyline(Poly({{10.5, 2}, {14, 2}, {14, 5.5}}));
            p.drawPolyline(Poly({{14, 10.5}, {14, 14}, {10.5, 14}}));
            p.drawPolyline(Poly({{5.5, 14}, {2, 14}, {2, 10.5}}));
            p.drawRect(QRectF(5.5, 5.5, 5, 5));
            break;
        case Glyph::FullScreen:
            for (const auto& [corner, inward] : {std::pair{QPointF(2, 2), QPointF(1, 1)},
                                                 {QPointF(14, 2), QPointF(-1, 1)},
                                                 {QPointF(14, 14), QPointF(-1, -1)},
                                                 {QPointF(2, 14), QPointF(1, -1)}}) {
                // `inward` holds the signs that point from a corner to the middle. For (14, 2)
                // with (-1, 1) the shaft ends at (9.5, 6.5) and the head's legs at (10, 2) and
                // (14, 6).
                p.drawLine(corner, corner + inward * 4.5);
                p.drawPolyline(
                    Poly({corner + QPointF(inward.x() * 4, 0), corner, corner + QPointF(0, inward.y() * 4)}));
            }
            break;
        case Glyph::RestoreCrop: {  // the whole frame back around the cut-out
            // A copy of the grid pen, so the thinner dashed style keeps the colour and caps; `pen`
            // itself stays unchanged.
            QPen dashed = pen;
            dashed.setWidthF(1.0);
            dashed.setDashPattern({2, 1.5});
            p.save();
            p.setPen(dashed);
            p.drawRect(QRectF(1.5, 1.5, 13, 13));
            p.restore();
            p.fillRect(QRectF(5.5, 5.5, 5, 5), color);
            break;
        }
        case Glyph::Move:
            p.drawLine(QPointF(8, 2), QPointF(8, 14));
            p.drawLine(QPointF(2, 8), QPointF(14, 8));
            p.drawPolyline(Poly({{6, 4}, {8, 2}, {10, 4}}));
            p.drawPolyline(Poly({{6, 12}, {8, 14}, {10, 12}}));
            p.drawPolyline(Poly({{4, 6}, {2, 8}, {4, 10}}));
            p.drawPolyline(Poly({{12, 6}, {14, 8}, {12, 10}}));
            break;
        case Glyph::Crop:
            p.drawPolyline(Poly({{4.5, 1.5}, {4.5, 11.5}, {14.5, 11.5}}));
            p.drawPolyline(Poly({{1.5, 4.5}, {11.5, 4.5}, {11.5, 14.5}}));
            break;
        case Glyph::Undo:
            // Ends at -60 + 225 = 165 degrees, on the left just above the middle, with the head
            // pointing down.
            ArcArrow(p, {8.5, 9}, 5, -60, 225);
            break;
        case Glyph::RotateRight:
            ArcArrow(p, {8, 8.5}, 5.5, 20, -290);  // clockwise, the head at the top pointing right
            break;
        case Glyph::RotateLeft:
            // The mirror image of RotateRight: it starts at 180 - 20 = 160 and ends at 450, which
            // is 90 degrees again, so the head is at the top pointing left.
            ArcArrow(p, {8, 8.5}, 5.5, 160, 290);
            break;
        case Glyph::Delete:
            p.drawLine(QPointF(2.5, 4), QPointF(13.5, 4));
            p.drawPolyline(Poly({{6, 4}, {6, 2}, {10, 2}, {10, 4}}));
            p.drawPolyline(Poly({{4, 4}, {5, 14}, {11, 14}, {12, 4}}));
            p.drawLine(QPointF(7, 6.5), QPointF(7, 11.5));
            p.drawLine(QPointF(9, 6.5), QPointF(9, 11.5));
            break;
        case Glyph::Print:
            p.drawRect(QRectF(4.5, 2, 7, 4));
            p.drawRoundedRect(QRectF(1.5, 6, 13, 6), 1.2, 1.2);
            p.save();
            // The sheet is filled, unlike the other outlines here, to paint over the printer's
            // lower edge at y = 12. It must therefore be drawn after the body.
            p.setBrush(palette::kField);
            p.drawRect(QRectF(4.5, 9.5, 7, 5));
            p.restore();
            Dot(p, {12, 8}, 0.9);
            break;
        case Glyph::Open:
            p.drawPolygon(Poly({{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {14.5, 5}, {14.5, 13}, {1.5, 13}}));
            p.drawLine(QPointF(1.5, 7.5), QPointF(14.5, 7.5));
            break;
        case Glyph::Save:
            DrawFloppy(p);
            break;
        case Glyph::SaveAs:
            p.save();
            // The far corner shrinks from 13.5 to about 9.7, which frees the lower right for the
            // plus sign. The stroke thins along with it, to about 1.1, while the plus is drawn
            // after the restore at full width.
            p.scale(0.72, 0.72);
            DrawFloppy(p);
            p.restore();
            p.drawLine(QPointF(12, 8.5), QPointF(12, 14.5));
            p.drawLine(QPointF(9, 11.5), QPointF(15, 11.5));
            break;
        case Glyph::MirrorHorizontal:
            DrawMirror(p);
            break;
        case Glyph::MirrorVertical:
            // A quarter turn about the grid's centre makes the dashed axis horizontal and brings
            // the solid triangle to the top. The transform lasts until the final restore, so
            // anything added after DrawMirror would be turned too.
            p.translate(8, 8);
            p.rotate(90);
            p.translate(-8, -8);
            DrawMirror(p);
            break;
        case Glyph::Compare:
            p.fillRect(QRectF(1.5, 3.5, 6, 9), color);
            p.drawRect(QRectF(9, 3.5, 5.5, 9));
            break;
        case Glyph::BlackBackground: {
            p.drawEllipse(QPointF(8, 8), 6, 6);
            QPainterPath half;
            half.moveTo(8, 2);
            // Starts at the top, 90 degrees, where the path already stands, and sweeps
            // counter-clockwise down the left side. Closing the path draws the diameter, so the
            // left half is filled.
            half.arcTo(QRectF(2, 2, 12, 12), 90, 180);
            half.closeSubpath();
            p.fillPath(half, color);
            break;
        }
        case Glyph::Crosshair:
            p.drawLine(QPointF(8, 1.5), QPointF(8, 14.5));
            p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
            p.drawEllipse(QPointF(8, 8), 3, 3);
            break;
        case Glyph::Grid:
            p.drawRect(QRectF(1.5, 1.5, 13, 13));
            // The frame is 13 wide from 1.5, so the thirds fall at 1.5 + 4.33 = 5.83 and 1.5 +
            // 8.67 = 10.17.
            for (qreal at : {5.83, 10.17}) {
                p.drawLine(QPointF(at, 1.5), QPointF(at, 14.5));
                p.drawLine(QPointF(1.5, at), QPointF(14.5, at));
            }
            break;
        case Glyph::Reticle:
            for (qreal r : {2.5, 4.5, 6.5}) {
                p.drawEllipse(QPointF(8, 8), r, r);
            }
            Dot(p, {8, 8}, 0.9);
            break;
        case Glyph::OverlayText:
            p.drawLine(QPointF(3, 3), QPointF(13, 3));
            p.drawLine(QPointF(8, 3), QPointF(8, 13.5));
            p.drawLine(QPointF(5.5, 13.5), QPointF(10.5, 13.5));
            break;
        case Glyph::ScaleBar:
            p.drawRect(QRectF(1.5, 5.5, 13, 5));
            for (qreal x : {4.0, 6.5, 9.0, 11.5}) {
                // Every second tick is longer. Comparing with == works because these values are
                // exact in binary; a step such as 0.1 would need another test.
                p.drawLine(QPointF(x, 5.5), QPointF(x, x == 6.5 || x == 11.5 ? 8.5 : 7.5));
            }
            break;
        case Glyph::Calibrate:
            p.drawEllipse(QPointF(8, 8), 4.5, 4.5);
            // The four hairs start outside the ring and stop 3 from the centre, crossing the ring
            // at 3.5 but staying clear of the dot.
            p.drawLine(QPointF(8, 1.5), QPointF(8, 5));
            p.drawLine(QPointF(8, 11), QPointF(8, 14.5));
            p.drawLine(QPointF(1.5, 8), QPointF(5, 8));
            p.drawLine(QPointF(11, 8), QPointF(14.5, 8));
            Dot(p, {8, 8}, 1.1);
            break;
        case Glyph::CalibrationTable:
            DrawTable(p, false);
            break;
        case Glyph::MeasureTable:
            DrawTable(p, true);
            break;
        case Glyph::Precision:
            // Reads as a decimal point followed by two zeros.
            Dot(p, {3, 12.5}, 1.2);
            p.drawEllipse(QRectF(5.5, 4, 3.5, 9));
            p.drawEllipse(QRectF(11, 4, 3.5, 9));
            break;
        case Glyph::Select:
            p.drawPolygon(
                Poly({{4, 2}, {4, 13}, {6.8, 10.4}, {9, 14.5}, {10.8, 13.6}, {8.7, 9.6}, {12.5, 9.6}}));
            break;
        case Glyph::Line:
            p.drawLine(QPointF(3.5, 12.5), QPointF(12.5, 3.5));
            Dot(p, {3.5, 12.5}, 1.6);
            Dot(p, {12.5, 3.5}, 1.6);
            break;
        case Glyph::Parallel:
            p.drawLine(QPointF(1.5, 10.5), QPointF(10.5, 1.5));
            p.drawLine(QPointF(5.5, 14.5), QPointF(14.5, 5.5));
            break;
        case Glyph::Perpendicular:
            p.drawLine(QPointF(1.5, 13.5), QPointF(14.5, 13.5));
            p.drawLine(QPointF(8, 13.5), QPointF(8, 2));
            p.drawPolyline(Poly({{8, 10.5}, {11, 10.5}, {11, 13.5}}));
            break;
        case Glyph::Rectangle:
            p.drawRect(QRectF(2, 4, 12, 8));
            break;
        case Glyph::Circle2:
            p.drawEllipse(QPointF(8, 8), 6, 6);
            // The radius line and the rim dot use the same 30 degree point, about (13.2, 5), so
            // change both angles together.
            p.drawLine(QPointF(8, 8), OnCircle({8, 8}, 6, 30));
            Dot(p, {8, 8}, 1.4);
            Dot(p, OnCircle({8, 8}, 6, 30), 1.6);
            break;
        case Glyph::Circle3:
            p.drawEllipse(QPointF(8, 8), 6, 6);
            // Three points 120 degrees apart, the first at the top.
            for (qreal a : {90.0, 210.0, 330.0}) {
                Dot(p, OnCircle({8, 8}, 6, a), 1.6);
            }
            break;
        case Glyph::CircleDiameter:
            p.drawEllipse(QPointF(8, 8), 6, 6);
            // 225 and 45 degrees lie opposite each other, so the line passes through the centre
            // from lower left to upper right.
            p.drawLine(OnCircle({8, 8}, 6, 225), OnCircle({8, 8}, 6, 45));
            break;
        case Glyph::Concentric:
            p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
            p.drawEllipse(QPointF(8, 8), 3, 3);
            break;
        case Glyph::Polygon: {
            const QPolygonF shape = Poly({{3, 5.5}, {8.5, 2}, {14, 6.5}, {11.5, 13.5}, {3.5, 12.5}});
            p.drawPolygon(shape);
            // Takes the corners from the outline's own points, so the dots follow when the shape
            // is edited.
            for (const QPointF& v : shape) {
                Dot(p, v, 1.3);
            }
            break;
        }
        case Glyph::Arc: {
            QPainterPath arc;
            // The ellipse is centred at (8, 12) and reaches down to y = 20, below the grid, but
            // the arc uses just its upper part: from 160 degrees over the top at y = 4 to 20
            // degrees.
            const QRectF rect(2, 4, 12, 16);
            arc.arcMoveTo(rect, 160);
            arc.arcTo(rect, 160, -140);
            p.drawPath(arc);
            // OnCircle handles circles alone, so an empty path is moved along the ellipse to find
            // the arc's end points for the dots.
            QPainterPath probe;
            probe.arcMoveTo(rect, 160);
            Dot(p, probe.currentPosition(), 1.5);
            probe.arcMoveTo(rect, 20);
            Dot(p, probe.currentPosition(), 1.5);
            break;
        }
        case Glyph::Angle: {
            p.drawPolyline(Poly({{13, 3}, {2.5, 13.5}, {14.5, 13.5}}));
            QPainterPath arc;
            // Centred on the corner of the angle at (2.5, 13.5) with radius 5.5. The sloping leg
            // rises 10.5 over 10.5, which is 45 degrees, so the sweep ends exactly on it.
            const QRectF rect(-3, 8, 11, 11);
            arc.arcMoveTo(rect, 0);
            arc.arcTo(rect, 0, 45);
            p.drawPath(arc);
            break;
        }
        case Glyph::PointCount:
            for (const QPointF c : {QPointF(4, 4), QPointF(11.5, 5), QPointF(5, 11.5), QPointF(12, 12)}) {
                p.drawLine(c - QPointF(2, 0), c + QPointF(2, 0));
                p.drawLine(c - QPointF(0, 2), c + QPointF(0, 2));
            }
            break;
        case Glyph::Mark:
            p.drawLine(QPointF(4, 14.5), QPointF(4, 1.5));
            Filled(p, Poly({{4, 2}, {13, 4.75}, {4, 7.5}}));
            break;
        case Glyph::MissingPicture:
            DrawPicture(p);
            // Replaces the glyph colour for the slash, which comes last so that it lies over the
            // picture. The pen isn't put back here; the restore after the switch does that.
            p.setPen(QPen(palette::kDanger, 1.75, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(1, 1), QPointF(15, 15));
            break;
        case Glyph::RawSensor: {
            p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
            const QColor bayer[2][2] = {{QColor(214, 64, 64), QColor(72, 168, 88)},
                                        {QColor(72, 168, 88), QColor(64, 112, 214)}};
            for (int y = 0; y < 4; ++y) {
                for (int x = 0; x < 4; ++x) {
                    // The remainders repeat the 2 x 2 tile over 4 x 4 cells. Cells are 2.0 wide at
                    // a pitch of 2.35, so the last ends at 3.5 + 7.05 + 2.0 = 12.55, nearly
                    // centred in the frame. The caller's colour affects the frame alone.
                    p.fillRect(QRectF(3.5 + x * 2.35, 3.5 + y * 2.35, 2.0, 2.0), bayer[y % 2][x % 2]);
                }
            }
            break;
        }
    }
    p.restore();
}

}  // namespace res
