// A line: its two ends; measures its length.
#include "UnitKind.h"

namespace measurelib {

namespace {

// Measure and LabelAnchor read both ends unchecked and so need a finished line; Outline alone
// copes with a single point.
class LineKind : public UnitKind {
public:
    const char* Name() const override { return QT_TRANSLATE_NOOP("measure", "Line"); }
    size_t PointsNeeded() const override { return 2; }
    Gesture HowDrawn() const override { return Gesture::Drag; }
    std::string Problem(const std::vector<Point>& p) const override {
        // Equal ends would make a line of length zero.
        return p[0] == p[1] ? "its two points are the same" : "";
    }
    std::vector<std::vector<Value>> Measure(const std::vector<Point>& p) const override {
        // The nested braces make one row that holds one value.
        return {{{Quantity::Length, Distance(p[0], p[1])}}};
    }
    std::vector<std::vector<Point>> Outline(const std::vector<Point>& p, bool) const override {
        // Before the second end exists the first is used twice, so the outline is still one
        // polyline with two points.
        return {{p[0], p.size() > 1 ? p[1] : p[0]}};
    }
    Point LabelAnchor(const std::vector<Point>& p, size_t) const override { return Midpoint(p[0], p[1]); }
};

}  // namespace

const UnitKind& LineRules() {
    static const LineKind rules;
    return rules;
}

}  // namespace measurelib
