// An angle: an arm's end, the vertex, the other arm's end; drawn with a small arc at the vertex.
#include "UnitKind.h"

namespace measurelib {

namespace {

// The angle is held as three points in click order with the vertex in the middle, so p[1] is the
// vertex throughout this class.
class AngleKind : public UnitKind {
public:
    const char* Name() const override { return QT_TRANSLATE_NOOP("measure", "Angle"); }
    size_t PointsNeeded() const override { return 3; }
    Gesture HowDrawn() const override { return Gesture::Clicks; }
    std::string Problem(const std::vector<Point>& p) const override {
        // Three points on one straight line pass, as only an arm whose end falls on the vertex is
        // refused.
        return p[0] == p[1] || p[2] == p[1] ? "an arm has no length" : "";
    }
    std::vector<std::vector<Value>> Measure(const std::vector<Point>& p) const override {
        // AngleDegrees takes the vertex first, so the points are reordered from their click order.
        return {{{Quantity::Angle, AngleDegrees(p[1], p[0], p[2])}}};
    }
    // One polyline through arm end, vertex and arm end draws both arms; a half-drawn unit shows as
    // far as its points go.
    std::vector<std::vector<Point>> Outline(const std::vector<Point>& p, bool) const override { return {p}; }
    Point LabelAnchor(const std::vector<Point>& p, size_t) const override { return p[1]; }
    Sketch Draw(const std::vector<Point>& p, bool complete) const override {
        Sketch sketch = UnitKind::Draw(p, complete);
        // The arc mark is added on top of the arms, and only for a complete unit, because it reads
        // p[2].
        if (p.size() == 3 && complete) {
            sketch.angle = Sketch::AngleMark{p[1], p[0], p[2]};
        }
        return sketch;
    }
};

}  // namespace

const UnitKind& AngleRules() {
    static const AngleKind rules;
    return rules;
}

}  // namespace measurelib
