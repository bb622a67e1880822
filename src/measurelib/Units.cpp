#include "measurelib/Units.h"

#include <algorithm>
#include <cmath>

namespace measurelib {

namespace {

constexpr int kCircleSegments = 96;

std::vector<Point> CirclePolyline(const Circle& circle) {
    std::vector<Point> points;
    for (int i = 0; i <= kCircleSegments; ++i) {
        const double a = 2 * kPi * i / kCircleSegments;
        points.push_back(
            {circle.centre.x + circle.radius * std::cos(a), circle.centre.y + circle.radius * std::sin(a)});
    }
    return points;
}

std::vector<Point> ArcPolyline(const Arc& arc) {
    std::vector<Point> points;
    const int steps = std::max(2, static_cast<int>(std::fabs(arc.sweepDegrees) / 360.0 * kCircleSegments));
    for (int i = 0; i <= steps; ++i) {
        const double a = (arc.startDegrees + arc.sweepDegrees * i / steps) * kPi / 180.0;
        points.push_back({arc.circle.centre.x + arc.circle.radius * std::cos(a),
                          arc.circle.centre.y + arc.circle.radius * std::sin(a)});
    }
    return points;
}

std::vector<Point> RectangleCorners(Point a, Point b) {
    return {a, {b.x, a.y}, b, {a.x, b.y}, a};
}

}  // namespace

std::optional<Circle> CircleOf(const Unit& unit) {
    const auto& p = unit.points;
    switch (unit.kind) {
        case Kind::Circle2:
            return p.size() >= 2 ? std::optional(Circle{p[0], Distance(p[0], p[1])}) : std::nullopt;
        case Kind::CircleDiameter:
            return p.size() >= 2 ? std::optional(Circle{Midpoint(p[0], p[1]), Distance(p[0], p[1]) / 2})
                                 : std::nullopt;
        case Kind::Circle3:
            return p.size() >= 3 ? CircleThrough(p[0], p[1], p[2]) : std::nullopt;
        default:
            return std::nullopt;
    }
}

namespace {

std::vector<Value> CircleValues(double radius) {
    return {{Quantity::Radius, radius},
            {Quantity::Diameter, 2 * radius},
            {Quantity::Perimeter, 2 * kPi * radius},
            {Quantity::Area, kPi * radius * radius}};
}

// The second line of a parallel pair: through p[2], as long as the base line.
std::pair<Point, Point> ParallelLine(const std::vector<Point>& p) {
    const Point shift = p[2] - Foot(p[2], p[0], p[1]);
    return {p[0] + shift, p[1] + shift};
}

}  // namespace

Dimension DimensionOf(Quantity quantity) {
    switch (quantity) {
        case Quantity::Area:
            return Dimension::Area;
        case Quantity::Angle:
            return Dimension::Angle;
        case Quantity::Count:
            return Dimension::Count;
        default:
            return Dimension::Length;
    }
}

const char* QuantityName(Quantity quantity) {
    static const char* const names[] = {"Length", "Distance", "Width",    "Height",     "Perimeter",
                                        "Area",   "Radius",   "Diameter", "Arc length", "Angle",
                                        "Count",  "X",        "Y"};
    return names[static_cast<int>(quantity)];
}

const char* QuantitySymbol(Quantity quantity) {
    static const char* const symbols[] = {"L", "d", "W", "H", "P", "A", "r", "D", "L", "", "n", "x", "y"};
    return symbols[static_cast<int>(quantity)];
}

const char* KindName(Kind kind) {
    static const char* const names[] = {"Line",
                                        "Parallel lines",
                                        "Perpendicular",
                                        "Rectangle",
                                        "Circle (2 points)",
                                        "Circle (3 points)",
                                        "Circle (diameter)",
                                        "Concentric circles",
                                        "Polygon",
                                        "Arc",
                                        "Angle",
                                        "Point count",
                                        "Mark"};
    return names[static_cast<int>(kind)];
}

const std::vector<Quantity>& AllQuantities() {
    static const std::vector<Quantity> all = {
        Quantity::Length, Quantity::Distance, Quantity::Width,    Quantity::Height,    Quantity::Perimeter,
        Quantity::Area,   Quantity::Radius,   Quantity::Diameter, Quantity::ArcLength, Quantity::Angle,
        Quantity::Count,  Quantity::X,        Quantity::Y};
    return all;
}

size_t PointsNeeded(Kind kind) {
    switch (kind) {
        case Kind::Line:
        case Kind::Rectangle:
        case Kind::Circle2:
        case Kind::CircleDiameter:
            return 2;
        case Kind::Parallel:
        case Kind::Perpendicular:
        case Kind::Circle3:
        case Kind::Arc:
        case Kind::Angle:
            return 3;
        case Kind::Mark:
            return 1;
        case Kind::Concentric:
        case Kind::Polygon:
        case Kind::PointCount:
            return 0;
    }
    return 0;
}

std::string Problem(const Unit& unit) {
    const auto& p = unit.points;
    const size_t needed = PointsNeeded(unit.kind);
    const size_t least = needed != 0                     ? needed
                         : unit.kind == Kind::Polygon    ? 3
                         : unit.kind == Kind::Concentric ? 2
                                                         : 1;
    if (p.size() < least) {
        return "it needs " + std::to_string(least) + " points";
    }
    switch (unit.kind) {
        case Kind::Line:
        case Kind::Circle2:
        case Kind::CircleDiameter:
        case Kind::Parallel:
        case Kind::Perpendicular:
            return p[0] == p[1] ? "its two points are the same" : "";
        case Kind::Rectangle:
            return p[0].x == p[1].x || p[0].y == p[1].y ? "it has no area" : "";
        case Kind::Circle3:
        case Kind::Arc:
            return CircleThrough(p[0], p[1], p[2]) ? "" : "its three points lie on one line";
        case Kind::Angle:
            return p[0] == p[1] || p[2] == p[1] ? "an arm has no length" : "";
        case Kind::Polygon:
            return PolygonArea(p) == 0 ? "it has no area" : "";
        case Kind::Concentric:
            for (size_t i = 1; i < p.size(); ++i) {
                if (p[i] == p[0]) {
                    return "a ring has no radius";
                }
            }
            return "";
        case Kind::PointCount:
        case Kind::Mark:
            return "";
    }
    return "";
}

std::vector<std::vector<Value>> Measure(const Unit& unit) {
    if (!Problem(unit).empty()) {
        return {};
    }
    const auto& p = unit.points;
    switch (unit.kind) {
        case Kind::Line:
            return {{{Quantity::Length, Distance(p[0], p[1])}}};
        case Kind::Parallel:
        case Kind::Perpendicular:
            return {{{Quantity::Distance, DistanceToLine(p[2], p[0], p[1])}}};
        case Kind::Rectangle: {
            const double w = std::fabs(p[1].x - p[0].x);
            const double h = std::fabs(p[1].y - p[0].y);
            return {{{Quantity::Width, w},
                     {Quantity::Height, h},
                     {Quantity::Perimeter, 2 * (w + h)},
                     {Quantity::Area, w * h}}};
        }
        case Kind::Circle2:
        case Kind::Circle3:
        case Kind::CircleDiameter:
            return {CircleValues(CircleOf(unit)->radius)};
        case Kind::Concentric: {
            std::vector<std::vector<Value>> rows;
            for (size_t i = 1; i < p.size(); ++i) {
                rows.push_back(CircleValues(Distance(p[0], p[i])));
            }
            return rows;
        }
        case Kind::Polygon:
            return {{{Quantity::Perimeter, PolylineLength(p, true)}, {Quantity::Area, PolygonArea(p)}}};
        case Kind::Arc: {
            const Arc arc = *ArcThrough(p[0], p[1], p[2]);
            return {{{Quantity::Radius, arc.circle.radius},
                     {Quantity::ArcLength, arc.Length()},
                     {Quantity::Angle, std::fabs(arc.sweepDegrees)}}};
        }
        case Kind::Angle:
            return {{{Quantity::Angle, AngleDegrees(p[1], p[0], p[2])}}};
        case Kind::PointCount:
            return {{{Quantity::Count, static_cast<double>(p.size())}}};
        case Kind::Mark:
            return {{{Quantity::X, p[0].x}, {Quantity::Y, p[0].y}}};
    }
    return {};
}

std::vector<std::vector<Point>> Outline(const Unit& unit) {
    const auto& p = unit.points;
    if (p.empty()) {
        return {};
    }
    const bool complete = Problem(unit).empty();
    switch (unit.kind) {
        case Kind::Line:
        case Kind::CircleDiameter:
            if (unit.kind == Kind::CircleDiameter && complete) {
                return {CirclePolyline(*CircleOf(unit)), {p[0], p[1]}};
            }
            return {{p[0], p.size() > 1 ? p[1] : p[0]}};
        case Kind::Parallel:
        case Kind::Perpendicular: {
            std::vector<std::vector<Point>> lines = {{p[0], p.size() > 1 ? p[1] : p[0]}};
            if (p.size() > 2 && p[0] != p[1]) {
                if (unit.kind == Kind::Parallel) {
                    const auto [a, b] = ParallelLine(p);
                    lines.push_back({a, b});
                } else {
                    lines.push_back({p[2], Foot(p[2], p[0], p[1])});
                }
            }
            return lines;
        }
        case Kind::Rectangle:
            return {RectangleCorners(p[0], p.size() > 1 ? p[1] : p[0])};
        case Kind::Circle2:
        case Kind::Circle3:
            if (complete) {
                return {CirclePolyline(*CircleOf(unit))};
            }
            return {p};
        case Kind::Concentric: {
            std::vector<std::vector<Point>> rings;
            for (size_t i = 1; i < p.size(); ++i) {
                rings.push_back(CirclePolyline({p[0], Distance(p[0], p[i])}));
            }
            return rings;
        }
        case Kind::Polygon: {
            std::vector<Point> closed = p;
            if (p.size() > 2) {
                closed.push_back(p[0]);
            }
            return {closed};
        }
        case Kind::Arc:
            if (complete) {
                return {ArcPolyline(*ArcThrough(p[0], p[1], p[2]))};
            }
            return {p};
        case Kind::Angle:
            return {p};
        case Kind::PointCount:
        case Kind::Mark:
            return {};
    }
    return {};
}

Point LabelAnchor(const Unit& unit, size_t row) {
    const auto& p = unit.points;
    switch (unit.kind) {
        case Kind::Line:
            return Midpoint(p[0], p[1]);
        case Kind::Parallel:
            return Midpoint(p[2], Foot(p[2], p[0], p[1]));
        case Kind::Perpendicular:
            return Midpoint(p[2], Foot(p[2], p[0], p[1]));
        case Kind::Rectangle:
            return {std::max(p[0].x, p[1].x), std::min(p[0].y, p[1].y)};
        case Kind::Circle2:
        case Kind::Circle3:
        case Kind::CircleDiameter: {
            const Circle c = *CircleOf(unit);
            return {c.centre.x + c.radius * std::sqrt(0.5), c.centre.y - c.radius * std::sqrt(0.5)};
        }
        case Kind::Concentric: {
            const double r = Distance(p[0], p[row + 1]);
            return {p[0].x + r * std::sqrt(0.5), p[0].y - r * std::sqrt(0.5)};
        }
        case Kind::Polygon: {
            Point sum;
            for (const Point& q : p) {
                sum = sum + q;
            }
            return sum * (1.0 / static_cast<double>(p.size()));
        }
        case Kind::Arc:
        case Kind::Angle:
            return p[1];
        case Kind::PointCount:
        case Kind::Mark:
            return p.back();
    }
    return p.front();
}

std::optional<size_t> HandleAt(const Unit& unit, Point p, double tolerance) {
    std::optional<size_t> nearest;
    double best = tolerance;
    for (size_t i = 0; i < unit.points.size(); ++i) {
        const double d = Distance(unit.points[i], p);
        if (d <= best) {
            best = d;
            nearest = i;
        }
    }
    return nearest;
}

bool Touches(const Unit& unit, Point p, double tolerance) {
    if (HandleAt(unit, p, tolerance)) {
        return true;
    }
    for (const auto& line : Outline(unit)) {
        for (size_t i = 1; i < line.size(); ++i) {
            if (DistanceToSegment(p, line[i - 1], line[i]) <= tolerance) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace measurelib
