// A circle by its centre and a point on its rim.
#include "CircleKind.h"

namespace measurelib {

namespace {

class Circle2Kind : public CircleKind {
public:
    const char* Name() const override { return QT_TRANSLATE_NOOP("measure", "Circle (2 points)"); }
    size_t PointsNeeded() const override { return 2; }
    Gesture HowDrawn() const override { return Gesture::Drag; }
    std::string Problem(const std::vector<Point>& p) const override {
        // Equal points would give a circle of radius zero.
        return p[0] == p[1] ? "its two points are the same" : "";
    }
    std::optional<Circle> CircleOf(const std::vector<Point>& p) const override {
        // The first point is the centre and the distance to the second the radius: (0, 0) and (3,
        // 4) give radius 5. With fewer than two points there is no circle, and p[1] is not read.
        return p.size() >= 2 ? std::optional(Circle{p[0], Distance(p[0], p[1])}) : std::nullopt;
    }
};

}  // namespace

const UnitKind& Circle2Rules() {
    static const Circle2Kind rules;
    return rules;
}

}  // namespace measurelib
