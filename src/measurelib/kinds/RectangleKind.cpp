// A rectangle: two opposite corners; measures width, height, perimeter and area.
#include <algorithm>
#include <cmath>

#include "UnitKind.h"

namespace measurelib {

namespace {

class RectangleKind : public UnitKind {
public:
    const char* Name() const override { return QT_TRANSLATE_NOOP("measure", "Rectangle"); }
    size_t PointsNeeded() const override { return 2; }
    Gesture HowDrawn() const override { return Gesture::Drag; }
    std::string Problem(const std::vector<Point>& p) const override {
        // Corners that share an x or a y leave one side without length, so either is enough to
        // refuse the unit.
        return p[0].x == p[1].x || p[0].y == p[1].y ? "it has no area" : "";
    }
    std::vector<std::vector<Value>> Measure(const std::vector<Point>& p) const override {
        // The second corner may lie on any side of the first, so the differences lose their sign.
        // Corners (10, 8) and (4, 3) give width 6, height 5, perimeter 22 and area 30.
        const double w = std::fabs(p[1].x - p[0].x);
        const double h = std::fabs(p[1].y - p[0].y);
        return {{{Quantity::Width, w},
                 {Quantity::Height, h},
                 {Quantity::Perimeter, 2 * (w + h)},
                 {Quantity::Area, w * h}}};
    }
    std::vector<std::vector<Point>> Outline(const std::vector<Point>& p, bool) const override {
        const Point a = p[0];
        // With only one corner the whole outline collapses onto that point.
        const Point b = p.size() > 1 ? p[1] : p[0];
        // The two missing corners each take x from one given corner and y from the other; the
        // first is repeated at the end to close the shape.
        return {{a, {b.x, a.y}, b, {a.x, b.y}, a}};
    }
    Point LabelAnchor(const std::vector<Point>& p, size_t) const override {
        // The largest x and smallest y give the top right corner whichever way the rectangle was
        // dragged, (10, 3) in the example above, as y grows downwards in a picture.
        return {std::max(p[0].x, p[1].x), std::min(p[0].y, p[1].y)};
    }
};

}  // namespace

const UnitKind& RectangleRules() {
    static const RectangleKind rules;
    return rules;
}

}  // namespace measurelib
