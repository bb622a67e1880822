// The kinds drawn from a base line and a point the second line goes through (parallel lines,
// perpendicular): the base line's two ends, then that point. They measure the point's distance from the
// base line.
#pragma once

#include <utility>

#include "UnitKind.h"

namespace measurelib {

class BaseLineKind : public UnitKind {
public:
    size_t PointsNeeded() const override { return 3; }
    Gesture HowDrawn() const override { return Gesture::BaseLineDrag; }
    std::string Problem(const std::vector<Point>& p) const override;
    std::vector<std::vector<Value>> Measure(const std::vector<Point>& p) const override;
    std::vector<std::vector<Point>> Outline(const std::vector<Point>& p, bool complete) const override;
    Point LabelAnchor(const std::vector<Point>& p, size_t row) const override;

protected:
    // The second line drawn for three points whose base line has a length.
    virtual std::pair<Point, Point> SecondLine(const std::vector<Point>& p) const = 0;
};

}  // namespace measurelib
