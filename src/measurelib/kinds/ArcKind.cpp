// An arc: its start, a point on the way and its end; measures radius, length and the angle it sweeps.
#include <algorithm>
#include <cmath>

#include "UnitKind.h"

namespace measurelib {

namespace {

// The number of segments in a full turn; an arc gets its share, so a sweep of 90 degrees takes 24
// segments and 25 points.
constexpr int kCircleSegments = 96;

class ArcKind : public UnitKind {
public:
    const char* Name() const override { return QT_TRANSLATE_NOOP("measure", "Arc"); }
    size_t PointsNeeded() const override { return 3; }
    Gesture HowDrawn() const override { return Gesture::Clicks; }
    std::string Problem(const std::vector<Point>& p) const override {
        // Three points on one line have no circle through them. Measure and the complete Outline
        // dereference ArcThrough unchecked, so they rely on this having returned an empty string
        // first.
        return CircleThrough(p[0], p[1], p[2]) ? "" : "its three points lie on one line";
    }
    std::vector<std::vector<Value>> Measure(const std::vector<Point>& p) const override {
        const Arc arc = *ArcThrough(p[0], p[1], p[2]);
        // The sweep carries a sign, which Outline needs to walk the right way round; the measured
        // angle drops it.
        return {{{Quantity::Radius, arc.circle.radius},
                 {Quantity::ArcLength, arc.Length()},
                 {Quantity::Angle, std::fabs(arc.sweepDegrees)}}};
    }
    std::vector<std::vector<Point>> Outline(const std::vector<Point>& p, bool complete) const override {
        // Until the arc is complete the clicked points are joined by straight lines, since fewer
        // than three points fix no circle.
        if (!complete) {
            return {p};
        }
        const Arc arc = *ArcThrough(p[0], p[1], p[2]);
        std::vector<Point> points;
        // A sweep of 3 degrees gives 0.8, which the cast cuts to 0, and the loop below would then
        // divide by zero. At least two steps also keep a middle point, so that a short arc still
        // bends.
        const int steps =
            std::max(2, static_cast<int>(std::fabs(arc.sweepDegrees) / 360.0 * kCircleSegments));
        // The end is included, so the last point falls on the end of the sweep.
        for (int i = 0; i <= steps; ++i) {
            const double a = (arc.startDegrees + arc.sweepDegrees * i / steps) * kPi / 180.0;
            points.push_back({arc.circle.centre.x + arc.circle.radius * std::cos(a),
                              arc.circle.centre.y + arc.circle.radius * std::sin(a)});
        }
        return {points};
    }
    Point LabelAnchor(const std::vector<Point>& p, size_t) const override { return p[1]; }
};

}  // namespace

const UnitKind& ArcRules() {
    static const ArcKind rules;
    return rules;
}

}  // namespace measurelib
