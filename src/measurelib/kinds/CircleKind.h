// The circle kinds (by centre and rim point, by three rim points, by diameter): each finds its circle
// from its points; they measure, outline and draw it alike.
#pragma once

#include "UnitKind.h"

namespace measurelib {

class CircleKind : public UnitKind {
public:
    std::vector<std::vector<Value>> Measure(const std::vector<Point>& p) const override;
    std::vector<std::vector<Point>> Outline(const std::vector<Point>& p, bool complete) const override;
    Point LabelAnchor(const std::vector<Point>& p, size_t row) const override;
    Sketch Draw(const std::vector<Point>& p, bool complete) const override;
};

}  // namespace measurelib
