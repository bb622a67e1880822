// A circle by the two ends of a diameter, drawn with that diameter.
#include "CircleKind.h"

namespace measurelib {

namespace {

// Besides its own way of finding the circle, this kind replaces the shared outline and sketch so
// that the diameter stays visible in the finished unit.
class CircleDiameterKind : public CircleKind {
public:
    const char* Name() const override { return QT_TRANSLATE_NOOP("measure", "Circle (diameter)"); }
    size_t PointsNeeded() const override { return 2; }
    Gesture HowDrawn() const override { return Gesture::Drag; }
    std::string Problem(const std::vector<Point>& p) const override {
        return p[0] == p[1] ? "its two points are the same" : "";
    }
    std::optional<Circle> CircleOf(const std::vector<Point>& p) const override {
        // The ends (0, 0) and (10, 0) give the centre (5, 0) and radius 5.
        return p.size() >= 2 ? std::optional(Circle{Midpoint(p[0], p[1]), Distance(p[0], p[1]) / 2})
                             : std::nullopt;
    }
    std::vector<std::vector<Point>> Outline(const std::vector<Point>& p, bool complete) const override {
        if (complete) {
            // The diameter is a polyline of its own beside the rim, so the outline holds both.
            return {CirclePolyline(*CircleOf(p)), {p[0], p[1]}};
        }
        // While the unit is being drawn only the diameter shows; a single point is doubled to keep
        // two ends.
        return {{p[0], p.size() > 1 ? p[1] : p[0]}};
    }
    Sketch Draw(const std::vector<Point>& p, bool complete) const override {
        // For an incomplete unit this already holds the diameter, as the default drawing goes
        // through the Outline above. For a complete one it holds only the circle, and the line has
        // to be added.
        Sketch sketch = CircleKind::Draw(p, complete);
        if (complete) {
            sketch.lines = {p};
        }
        return sketch;
    }
};

}  // namespace

const UnitKind& CircleDiameterRules() {
    static const CircleDiameterKind rules;
    return rules;
}

}  // namespace measurelib
