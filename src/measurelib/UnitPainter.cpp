/*
 * Paints units, their labels and the scale bar with a QPainter. Canvas maps picture points to the
 * device and keeps two measures apart: positions and circle radii grow with the frame's scale,
 * while line widths, fonts, handles and dots grow with its decoration. Each unit's sketch becomes
 * one path, stroked with a dark halo under the ink so that it shows on light and dark pictures;
 * dots, handles and labels follow on top. The public painting functions for units and scale bar
 * save and restore the painter, so their pens, fonts and hints do not reach the caller.
 */
#include "UnitPainter.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "kinds/UnitKind.h"
#include "measurelib/Table.h"

namespace measurelib {

namespace {

const QColor kInk(255, 214, 0);
const QColor kSelectedInk(0, 229, 255);
const QColor kHalo(0, 0, 0, 170);
const QColor kLabelBox(0, 0, 0, 165);
// Widths and sizes are in screen pixels at decoration 1.
constexpr double kLineWidth = 1.5;
constexpr double kHaloWidth = 4.0;
constexpr double kFontPixels = 12.0;
constexpr double kHandle = 3.5;

// Holds references to the painter and the frame, so both must outlive it. Its drawing methods
// change pen, brush and font without putting them back; the caller does that with save and
// restore.
class Canvas {
public:
    Canvas(QPainter& painter, const PaintFrame& frame) : painter(painter), frame(frame) {}

    // Takes the origin off, scales, then counts from the left or, when mirrored, from the right
    // edge. With the picture at left 0, width 800, scale 2 and origin 0, x = 350 lands at 700, or
    // at 100 mirrored. The edge is left + width, because QRect::right() is one less.
    QPointF Map(Point p) const {
        const double x = (p.x - frame.origin.x) * frame.scale;
        const double y = (p.y - frame.origin.y) * frame.scale;
        return {frame.mirrorHorizontal ? frame.picture.left() + frame.picture.width() - x
                                       : frame.picture.left() + x,
                frame.mirrorVertical ? frame.picture.top() + frame.picture.height() - y
                                     : frame.picture.top() + y};
    }
    double Size(double screenPixels) const { return screenPixels * frame.decoration; }

    void Stroke(const QPainterPath& path, const QColor& ink, bool dashed) {
        StrokeWithHalo(painter, path, ink, kLineWidth, frame.decoration, dashed);
    }

    // The radius follows the decoration, not the zoom, so a dot marks a place and does not show a
    // size.
    void Dot(Point p, const QColor& ink, double radius) {
        painter.setPen(QPen(kHalo, Size(1.5)));
        painter.setBrush(ink);
        painter.drawEllipse(Map(p), Size(radius), Size(radius));
    }

    void Handle(Point p) {
        const double h = Size(kHandle);
        painter.setPen(QPen(kHalo, Size(1)));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(Map(p) - QPointF(h, h), QSizeF(2 * h, 2 * h)));
    }

    // Lines of text in a dark box whose lower left corner sits a little up and right of `anchor`, moved
    // inside the picture where there is room.
    void Label(Point anchor, const std::vector<std::string>& lines) {
        if (lines.empty()) {
            return;
        }
        QFont font = painter.font();
        // Qt accepts only pixel sizes above zero, hence the lower bound of 1.
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(Size(kFontPixels)))));
        painter.setFont(font);
        const QFontMetricsF metrics(font);
        double width = 0;
        for (const std::string& line : lines) {
            // The widest line sets the width of the box.
            width = std::max(width, metrics.horizontalAdvance(QString::fromStdString(line)));
        }
        const double pad = Size(3);
        const double lineHeight = metrics.height();
        QRectF box(0, 0, width + 2 * pad, lineHeight * static_cast<double>(lines.size()) + 2 * pad);
        const QPointF at = Map(anchor);
        box.moveBottomLeft(at + QPointF(Size(6), -Size(6)));
        const QRectF bounds(frame.picture);
        // The box is shifted as a whole, so the text, placed from the box afterwards, moves with
        // it.
        if (box.right() > bounds.right()) {
            box.moveRight(std::max(bounds.left(), bounds.right()));
        }
        if (box.top() < bounds.top()) {
            box.moveTop(bounds.top());
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(kLabelBox);
        painter.drawRoundedRect(box, pad, pad);
        painter.setPen(Qt::white);
        // drawText with a point takes the baseline, not the top, so the first line starts one
        // ascent below the padding.
        double y = box.top() + pad + metrics.ascent();
        for (const std::string& line : lines) {
            painter.drawText(QPointF(box.left() + pad, y), QString::fromStdString(line));
            y += lineHeight;
        }
    }

    QPainterPath Polyline(const std::vector<Point>& points) const {
        QPainterPath path;
        for (size_t i = 0; i < points.size(); ++i) {
            i == 0 ? path.moveTo(Map(points[i])) : path.lineTo(Map(points[i]));
        }
        return path;
    }

    // A small arc at the vertex between the arms, as a protractor shows the angle it measures.
    QPainterPath AngleMark(Point vertex, Point a, Point b) const {
        const QPointF centre = Map(vertex);
        const double radius = Size(18);
        // On the device, so that a mirrored picture turns the mark with it.
        const auto degrees = [&](Point p) {
            const QPointF arm = Map(p) - centre;
            return std::atan2(-arm.y(), arm.x()) * 180.0 / kPi;  // Qt counts upward
        };
        // The sweep runs from arm a to arm b and may have either sign. Arms at 170 and -170
        // degrees give -340, which the loops turn into 20: the short way across the left side.
        double start = degrees(a);
        double sweep = degrees(b) - start;
        // The inner angle: never the long way round.
        while (sweep > 180) {
            sweep -= 360;
        }
        while (sweep < -180) {
            sweep += 360;
        }
        const QRectF box(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
        QPainterPath path;
        // arcMoveTo starts the path on the arc itself; without it arcTo would add a line from the
        // path's current position to the arc.
        path.arcMoveTo(box, start);
        path.arcTo(box, start, sweep);
        return path;
    }

    QPainterPath CirclePath(const Circle& circle) const {
        QPainterPath path;
        // Scaled like the positions and not by Size, so the circle keeps covering the same part of
        // the picture at each zoom.
        const double r = circle.radius * frame.scale;
        path.addEllipse(Map(circle.centre), r, r);
        return path;
    }

private:
    QPainter& painter;
    const PaintFrame& frame;
};

// Collects circles, lines and the angle mark in one path. Stroked together, all halos lie below
// all ink, so no line's halo darkens another line where they cross.
QPainterPath PathOf(const Canvas& canvas, const Sketch& sketch) {
    QPainterPath path;
    for (const Circle& circle : sketch.circles) {
        path.addPath(canvas.CirclePath(circle));
    }
    for (const std::vector<Point>& line : sketch.lines) {
        path.addPath(canvas.Polyline(line));
    }
    if (sketch.angle) {
        path.addPath(canvas.AngleMark(sketch.angle->vertex, sketch.angle->a, sketch.angle->b));
    }
    return path;
}

// Draws one unit from bottom to top: strokes, dots, handles if selected, labels. A pending unit is
// dashed.
void PaintUnit(Canvas& canvas, const Unit& unit, bool selected, bool pending, const Calibration& calibration,
               int precision) {
    const QColor& ink = selected ? kSelectedInk : kInk;
    // The kind's rules decide what is drawn, and are told whether Problem finds nothing wrong with
    // the unit.
    const Sketch sketch = RulesOf(unit.kind).Draw(unit.points, Problem(unit).empty());
    canvas.Stroke(PathOf(canvas, sketch), ink, pending);
    for (const Point& dot : sketch.dots) {
        canvas.Dot(dot, ink, sketch.dotRadius);
    }
    if (selected) {
        for (const Point& p : unit.points) {
            canvas.Handle(p);
        }
    }
    const std::vector<std::vector<Value>> rows = Measure(unit);
    for (size_t row = 0; row < rows.size(); ++row) {
        std::vector<Value> calibrated;
        for (const Value& value : rows[row]) {
            // Measure answers in pixels, and LabelLines does not convert, so the calibration is
            // applied here.
            calibrated.push_back({value.quantity, Calibrated(value, calibration)});
        }
        // Each group of values has a label of its own; the row number tells LabelAnchor which one
        // to place.
        canvas.Label(LabelAnchor(unit, row), LabelLines(calibrated, calibration, precision));
    }
}

// "10 µm", "0.5 mm": the bar's length without trailing zeros.
std::string LengthText(double length, const std::string& unit) {
    char text[64];
    std::snprintf(text, sizeof text, "%g %s", length, unit.c_str());
    return text;
}

}  // namespace

void PaintUnits(QPainter& painter, const PaintFrame& frame, const Editor& editor,
                const Calibration& calibration, int precision) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    Canvas canvas(painter, frame);
    const std::vector<Unit>& units = editor.Units();
    for (size_t i = 0; i < units.size(); ++i) {
        // Selected() is an optional index: when empty it equals no i, and no unit gets the
        // selected colour or handles.
        PaintUnit(canvas, units[i], editor.Selected() == i, false, calibration, precision);
    }
    painter.restore();
}

void PaintPending(QPainter& painter, const PaintFrame& frame, const Editor& editor,
                  const Calibration& calibration, int precision) {
    if (!editor.Pending()) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    Canvas canvas(painter, frame);
    // The pending unit is passed as not selected, so it shows no handles while it is being drawn.
    PaintUnit(canvas, *editor.Pending(), false, true, calibration, precision);
    painter.restore();
}

void StrokeWithHalo(QPainter& painter, const QPainterPath& path, const QColor& ink, double width,
                    double decoration, bool dashed) {
    // Without this a brush left by an earlier dot or label would fill closed shapes.
    painter.setBrush(Qt::NoBrush);
    // The halo stays as much wider than the ink as it is for the units' lines.
    const double halo = (width + kHaloWidth - kLineWidth) * decoration;
    painter.setPen(QPen(kHalo, halo, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(
        QPen(ink, width * decoration, dashed ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
}

double ScaleBarLength(double pictureWidth, const Calibration& calibration) {
    // Aims at a fifth of the width, in calibrated units: 1000 picture pixels at 0.5 units each
    // give 100, which RoundLength then receives.
    return RoundLength(pictureWidth / 5.0 * calibration.unitsPerPixel);
}

void PaintScaleBar(QPainter& painter, const PaintFrame& frame, const Calibration& calibration,
                   const ScaleBarLook& look) {
    if (frame.picture.isEmpty() || frame.scale <= 0) {
        return;
    }
    // Dividing by the scale gives the width in picture pixels, so the bar stands for a shorter
    // length as the zoom grows.
    const double length = ScaleBarLength(frame.picture.width() / frame.scale, calibration);
    // Converts the rounded length back to device pixels, so that bar and text agree: 100 units at
    // 0.5 per pixel and scale 2 make a bar of 400.
    const double barPixels = length / calibration.unitsPerPixel * frame.scale;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QFont font = painter.font();
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(kFontPixels * frame.decoration))));
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const QString text = QString::fromStdString(LengthText(length, calibration.unit));
    const double pad = 6 * frame.decoration;
    const double barHeight = 4 * frame.decoration;
    // A short bar may be narrower than its text, so the box fits the wider of the two.
    const double width = std::max(barPixels, metrics.horizontalAdvance(text)) + 2 * pad;
    // Three paddings: above the text, between text and bar, and below the bar.
    const double height = metrics.height() + barHeight + 3 * pad;
    QRectF box(0, 0, width, height);
    // Keeps the box two paddings, 12 pixels at decoration 1, away from the picture's edges.
    const QRectF inside = QRectF(frame.picture).adjusted(2 * pad, 2 * pad, -2 * pad, -2 * pad);
    switch (look.corner) {
        case Qt::TopLeftCorner:
            box.moveTopLeft(inside.topLeft());
            break;
        case Qt::TopRightCorner:
            box.moveTopRight(inside.topRight());
            break;
        case Qt::BottomLeftCorner:
            box.moveBottomLeft(inside.bottomLeft());
            break;
        case Qt::BottomRightCorner:
            box.moveBottomRight(inside.bottomRight());
            break;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kLabelBox);
    painter.drawRoundedRect(box, pad / 2, pad / 2);
    painter.setPen(look.ink);
    painter.drawText(QRectF(box.left(), box.top() + pad, box.width(), metrics.height()), Qt::AlignHCenter,
                     text);
    painter.setBrush(look.ink);
    painter.setPen(Qt::NoPen);
    // Centred under the text and placed from the bottom of the box. The outline is off because a
    // pen would make the bar longer than the length it states.
    painter.drawRect(
        QRectF(box.center().x() - barPixels / 2, box.bottom() - pad - barHeight, barPixels, barHeight));
    painter.restore();
}

}  // namespace measurelib
