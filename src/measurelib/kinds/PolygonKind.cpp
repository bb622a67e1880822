// A polygon: its vertices; measures perimeter and area.
#include "UnitKind.h"

namespace measurelib {

namespace {

class PolygonKind : public UnitKind {
public:
    const char* Name() const override { return QT_TRANSLATE_NOOP("measure", "Polygon"); }
    size_t PointsNeeded() const override { return 0; }
    // PointsNeeded is 0 because any number of vertices will do, and the default would pass that 0
    // on as the least number; three is the fewest that can enclose an area.
    size_t LeastPoints() const override { return 3; }
    Gesture HowDrawn() const override { return Gesture::OpenEnded; }
    std::string Problem(const std::vector<Point>& p) const override {
        // This catches vertices that all lie on one line, however many there are.
        return PolygonArea(p) == 0 ? "it has no area" : "";
    }
    std::vector<std::vector<Value>> Measure(const std::vector<Point>& p) const override {
        return {{{Quantity::Perimeter, PolylineLength(p, true)}, {Quantity::Area, PolygonArea(p)}}};
    }
    std::vector<std::vector<Point>> Outline(const std::vector<Point>& p, bool) const override {
        std::vector<Point> closed = p;
        // From three points on the outline returns to its first vertex, so a triangle gives four
        // points. With two, closing it would only run back over the same segment.
        if (p.size() > 2) {
            closed.push_back(p[0]);
        }
        return {closed};
    }
    // The mean of the vertices.
    Point LabelAnchor(const std::vector<Point>& p, size_t) const override {
        Point sum;
        for (const Point& q : p) {
            sum = sum + q;
        }
        // Vertices (0, 0), (6, 0) and (0, 3) put the label at (2, 1). The list must not be empty,
        // as its size is the divisor.
        return sum * (1.0 / static_cast<double>(p.size()));
    }
};

}  // namespace

const UnitKind& PolygonRules() {
    static const PolygonKind rules;
    return rules;
}

}  // namespace measurelib
