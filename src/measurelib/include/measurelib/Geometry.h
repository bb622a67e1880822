// Plane geometry in picture pixels: distances, the circle through three points, angles and polygon areas.
// Qt-free and exact to double precision.
#pragma once

#include <optional>
#include <span>

namespace measurelib {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

inline Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}
inline Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
inline Point operator*(Point a, double k) {
    return {a.x * k, a.y * k};
}

struct Circle {
    Point centre;
    double radius = 0;
};

inline constexpr double kPi = 3.14159265358979323846;

double Distance(Point a, Point b);
Point Midpoint(Point a, Point b);
// The foot of the perpendicular from p onto the line through a and b (a when a == b).
Point Foot(Point p, Point a, Point b);
// Distance from p to the line through a and b (to a when a == b).
double DistanceToLine(Point p, Point a, Point b);
double DistanceToSegment(Point p, Point a, Point b);
// Twice the signed area of the triangle abc: positive when c lies left of a → b.
double Cross(Point a, Point b, Point c);
// Area by the shoelace formula, whatever the direction of the vertices.
double PolygonArea(std::span<const Point> vertices);
double PolylineLength(std::span<const Point> vertices, bool closed);
// Nothing when the points are (nearly) on one line.
std::optional<Circle> CircleThrough(Point a, Point b, Point c);
// The angle at `vertex` between the arms to a and b, 0 … 180 degrees; 0 when an arm has no length.
double AngleDegrees(Point vertex, Point a, Point b);

// The arc from `start` through `through` to `end` on their circle: the centre angle it sweeps (0 … 360
// degrees) and the direction from start (counter-clockwise in picture coordinates when positive).
struct Arc {
    Circle circle;
    double startDegrees = 0;  // direction of start seen from the centre, y downward
    double sweepDegrees = 0;  // signed
    double Length() const;
};
std::optional<Arc> ArcThrough(Point start, Point through, Point end);

}  // namespace measurelib
