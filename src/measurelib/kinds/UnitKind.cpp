/*
 * Supplies the behaviour a kind gets unless it overrides it, and the circle geometry that several
 * kinds share. The default Draw wraps the kind's own Outline in a sketch, so a kind that defines
 * only its outline is drawn by it.
 */
#include "UnitKind.h"

#include <cmath>

namespace measurelib {

namespace {

constexpr int kCircleSegments = 96;

}  // namespace

bool UnitKind::Repeats(const std::vector<Point>& points, Point p) const {
    // The comparison is with the last point but one, so the list must hold at least two; with
    // fewer, the unsigned subtraction wraps round.
    return p == points[points.size() - 2];
}

Sketch UnitKind::Draw(const std::vector<Point>& p, bool complete) const {
    Sketch sketch;
    sketch.lines = Outline(p, complete);
    return sketch;
}

std::vector<Point> CirclePolyline(const Circle& circle) {
    std::vector<Point> points;
    // The end is included, giving 97 points, the last back at the start so that the polyline
    // closes.
    for (int i = 0; i <= kCircleSegments; ++i) {
        const double a = 2 * kPi * i / kCircleSegments;
        points.push_back(
            {circle.centre.x + circle.radius * std::cos(a), circle.centre.y + circle.radius * std::sin(a)});
    }
    return points;
}

std::vector<Value> CircleValues(double radius) {
    return {{Quantity::Radius, radius},
            {Quantity::Diameter, 2 * radius},
            {Quantity::Perimeter, 2 * kPi * radius},
            {Quantity::Area, kPi * radius * radius}};
}

Point CircleLabelAnchor(const Circle& circle) {
    // The square root of 0.5 is the sine and cosine of 45 degrees, so the point lies on the rim.
    return {circle.centre.x + circle.radius * std::sqrt(0.5),
            circle.centre.y - circle.radius * std::sqrt(0.5)};
}

}  // namespace measurelib
