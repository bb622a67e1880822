// Concentric circles: the centre, then a point on each ring; measures each ring in a row of its own.
#include "UnitKind.h"

namespace measurelib {

namespace {

class ConcentricKind : public UnitKind {
public:
    const char* Name() const override { return QT_TRANSLATE_NOOP("measure", "Concentric circles"); }
    size_t PointsNeeded() const override { return 0; }
    size_t LeastPoints() const override { return 2; }
    Gesture HowDrawn() const override { return Gesture::OpenEnded; }
    // A ring on the centre adds nothing.
    bool Repeats(const std::vector<Point>& points, Point p) const override { return p == points.front(); }
    std::string Problem(const std::vector<Point>& p) const override {
        for (size_t i = 1; i < p.size(); ++i) {
            if (p[i] == p[0]) {
                return "a ring has no radius";
            }
        }
        return "";
    }
    std::vector<std::vector<Value>> Measure(const std::vector<Point>& p) const override {
        std::vector<std::vector<Value>> rows;
        for (const Circle& ring : Rings(p)) {
            rows.push_back(CircleValues(ring.radius));
        }
        return rows;
    }
    std::vector<std::vector<Point>> Outline(const std::vector<Point>& p, bool) const override {
        std::vector<std::vector<Point>> rings;
        for (const Circle& ring : Rings(p)) {
            rings.push_back(CirclePolyline(ring));
        }
        return rings;
    }
    Point LabelAnchor(const std::vector<Point>& p, size_t row) const override {
        return CircleLabelAnchor(Rings(p)[row]);
    }
    // The rings as curves, and a smaller dot on every point.
    Sketch Draw(const std::vector<Point>& p, bool) const override {
        Sketch sketch;
        sketch.circles = Rings(p);
        sketch.dots = p;
        sketch.dotRadius = 2;
        return sketch;
    }

private:
    static std::vector<Circle> Rings(const std::vector<Point>& p) {
        std::vector<Circle> rings;
        for (size_t i = 1; i < p.size(); ++i) {
            rings.push_back({p[0], Distance(p[0], p[i])});
        }
        return rings;
    }
};

}  // namespace

const UnitKind& ConcentricRules() {
    static const ConcentricKind rules;
    return rules;
}

}  // namespace measurelib
