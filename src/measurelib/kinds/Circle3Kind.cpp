// A circle through three points of its rim.
#include "CircleKind.h"

namespace measurelib {

namespace {

class Circle3Kind : public CircleKind {
public:
    const char* Name() const override { return QT_TRANSLATE_NOOP("measure", "Circle (3 points)"); }
    size_t PointsNeeded() const override { return 3; }
    Gesture HowDrawn() const override { return Gesture::Clicks; }
    std::string Problem(const std::vector<Point>& p) const override {
        // This is the same call CircleOf makes, so an empty answer here means that the shared
        // circle code, which dereferences CircleOf unchecked, will find a circle.
        return CircleThrough(p[0], p[1], p[2]) ? "" : "its three points lie on one line";
    }
    std::optional<Circle> CircleOf(const std::vector<Point>& p) const override {
        // The size test comes before the indexing, so one or two points give no circle rather than
        // a read past the end.
        return p.size() >= 3 ? CircleThrough(p[0], p[1], p[2]) : std::nullopt;
    }
};

}  // namespace

const UnitKind& Circle3Rules() {
    static const Circle3Kind rules;
    return rules;
}

}  // namespace measurelib
