/*
 * Checks, measures, outlines and labels a unit from a base line p[0] to p[1] and a third point
 * p[2]. Only the outline differs between derived classes, through the line SecondLine returns.
 * Measure and LabelAnchor read p[2] unchecked, so they need all three points.
 */
#include "BaseLineKind.h"

namespace measurelib {

std::string BaseLineKind::Problem(const std::vector<Point>& p) const {
    return p[0] == p[1] ? "its two points are the same" : "";
}

std::vector<std::vector<Value>> BaseLineKind::Measure(const std::vector<Point>& p) const {
    return {{{Quantity::Distance, DistanceToLine(p[2], p[0], p[1])}}};
}

std::vector<std::vector<Point>> BaseLineKind::Outline(const std::vector<Point>& p, bool) const {
    // With a single point the base line starts and ends there, which keeps it a polyline of two
    // points.
    std::vector<std::vector<Point>> lines = {{p[0], p.size() > 1 ? p[1] : p[0]}};
    // The size is tested first because SecondLine reads p[2], and it may only be asked when the
    // base line has a length.
    if (p.size() > 2 && p[0] != p[1]) {
        const auto [a, b] = SecondLine(p);
        lines.push_back({a, b});
    }
    return lines;
}

Point BaseLineKind::LabelAnchor(const std::vector<Point>& p, size_t) const {
    return Midpoint(p[2], Foot(p[2], p[0], p[1]));
}

}  // namespace measurelib
