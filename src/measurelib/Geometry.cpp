/*
 * Plane geometry for measuring: distances, areas, angles, and the circle or arc through three
 * points. The functions keep no state, and angles go in and out in degrees. Degenerate input has
 * defined results: a segment of no length is treated as a point, and points on one line give no
 * circle. ArcThrough builds on CircleThrough, which uses Cross to tell whether the points are on
 * one line.
 */
#include "measurelib/Geometry.h"

#include <cmath>

namespace measurelib {

namespace {

double DirectionDegrees(Point from, Point to) {
    return std::atan2(to.y - from.y, to.x - from.x) * 180.0 / kPi;
}

// Brings an angle into [0, 360).
double Wrapped(double degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 and needs a full turn added to become
    // 270.
    const double wrapped = std::fmod(degrees, 360.0);
    return wrapped < 0 ? wrapped + 360.0 : wrapped;
}

}  // namespace

double Distance(Point a, Point b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

Point Midpoint(Point a, Point b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// The foot may lie beyond a or b because t is not limited. For p (3, 4), a (0, 0) and b (2, 0), t
// is 6 / 4 = 1.5 and the foot is (3, 0).
Point Foot(Point p, Point a, Point b) {
    const Point d = b - a;
    const double lengthSquared = d.x * d.x + d.y * d.y;
    // With a and b equal there is no direction, and the division below would be by zero.
    if (lengthSquared == 0) {
        return a;
    }
    const double t = ((p.x - a.x) * d.x + (p.y - a.y) * d.y) / lengthSquared;
    return a + d * t;
}

double DistanceToLine(Point p, Point a, Point b) {
    return Distance(p, Foot(p, a, b));
}

double DistanceToSegment(Point p, Point a, Point b) {
    const Point d = b - a;
    const double lengthSquared = d.x * d.x + d.y * d.y;
    if (lengthSquared == 0) {
        return Distance(p, a);
    }
    double t = ((p.x - a.x) * d.x + (p.y - a.y) * d.y) / lengthSquared;
    // Keeps the nearest point on the segment. In the example at Foot, t drops from 1.5 to 1, so
    // the distance is taken to b: about 4.12 instead of 4 to the endless line.
    t = std::fmax(0.0, std::fmin(1.0, t));
    return Distance(p, a + d * t);
}

// Twice the signed area of the triangle: the sign tells which way a, b, c turn, and zero means
// they lie on one line.
double Cross(Point a, Point b, Point c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Sums the cross products of neighbouring vertices. The corners (0, 0), (2, 0), (2, 3), (0, 3)
// give 0 + 6 + 6 + 0 = 12, so the area is 6. The sum's sign depends on the drawing direction,
// hence fabs.
double PolygonArea(std::span<const Point> vertices) {
    double twice = 0;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Point& a = vertices[i];
        const Point& b = vertices[(i + 1) % vertices.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2;
}

double PolylineLength(std::span<const Point> vertices, bool closed) {
    double length = 0;
    for (size_t i = 1; i < vertices.size(); ++i) {
        length += Distance(vertices[i - 1], vertices[i]);
    }
    // With two vertices the closing side would count the same segment twice.
    if (closed && vertices.size() > 2) {
        length += Distance(vertices.back(), vertices.front());
    }
    return length;
}

std::optional<Circle> CircleThrough(Point a, Point b, Point c) {
    const double d = 2 * Cross(a, b, c);
    // Relative to the triangle's size, so that a tiny but proper triangle still counts.
    const double scale = std::fmax(Distance(a, b), std::fmax(Distance(b, c), Distance(a, c)));
    // `d` grows with the square of the size, so the limit is multiplied by `scale` twice.
    if (scale == 0 || std::fabs(d) <= 1e-9 * scale * scale) {
        return std::nullopt;
    }
    const double a2 = a.x * a.x + a.y * a.y;
    const double b2 = b.x * b.x + b.y * b.y;
    const double c2 = c.x * c.x + c.y * c.y;
    const Point centre{(a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
                       (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d};
    return Circle{centre, Distance(centre, a)};
}

// The result lies between 0 and 180 whichever arm comes first, and is 0 if an arm has no length.
double AngleDegrees(Point vertex, Point a, Point b) {
    const Point u = a - vertex;
    const Point v = b - vertex;
    if ((u.x == 0 && u.y == 0) || (v.x == 0 && v.y == 0)) {
        return 0;
    }
    // atan2 of cross and dot keeps full precision near 0 and 180 degrees, where acos does not.
    return std::fabs(std::atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y)) * 180.0 / kPi;
}

double Arc::Length() const {
    return circle.radius * std::fabs(sweepDegrees) * kPi / 180.0;
}

std::optional<Arc> ArcThrough(Point start, Point through, Point end) {
    const std::optional<Circle> circle = CircleThrough(start, through, end);
    if (!circle) {
        return std::nullopt;
    }
    // Both other angles are measured from the start, so comparing them tells which point comes
    // first. With the start at 0, through at 90 and end at 180 the sweep is 180; with through at
    // 270 it is -180.
    const double startAngle = DirectionDegrees(circle->centre, start);
    const double throughAngle = Wrapped(DirectionDegrees(circle->centre, through) - startAngle);
    const double endAngle = Wrapped(DirectionDegrees(circle->centre, end) - startAngle);
    // Going the increasing way from start, the arc passes `through` before `end`; else it goes the other way.
    const double sweep = throughAngle < endAngle ? endAngle : endAngle - 360.0;
    return Arc{*circle, startAngle, sweep};
}

}  // namespace measurelib
