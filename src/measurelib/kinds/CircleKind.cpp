/*
 * Turns the circle a derived class finds through CircleOf into values, an outline, a label place
 * and a sketch. CircleOf is dereferenced unchecked, so the points must already make the unit; with
 * `complete` false, Outline and Draw use the bare points instead and never ask for the circle.
 */
#include "CircleKind.h"

namespace measurelib {

std::vector<std::vector<Value>> CircleKind::Measure(const std::vector<Point>& p) const {
    return {CircleValues(CircleOf(p)->radius)};
}

std::vector<std::vector<Point>> CircleKind::Outline(const std::vector<Point>& p, bool complete) const {
    if (complete) {
        return {CirclePolyline(*CircleOf(p))};
    }
    return {p};
}

Point CircleKind::LabelAnchor(const std::vector<Point>& p, size_t) const {
    return CircleLabelAnchor(*CircleOf(p));
}

// The circle as a curve, crisp at any zoom.
Sketch CircleKind::Draw(const std::vector<Point>& p, bool complete) const {
    if (!complete) {
        return UnitKind::Draw(p, complete);
    }
    Sketch sketch;
    sketch.circles = {*CircleOf(p)};
    return sketch;
}

}  // namespace measurelib
