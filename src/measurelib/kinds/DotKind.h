// The kinds drawn as dots on their points alone (point count, mark): no outline, the label at the last
// point, every point valid.
#pragma once

#include "UnitKind.h"

namespace measurelib {

class DotKind : public UnitKind {
public:
    std::string Problem(const std::vector<Point>&) const override { return ""; }
    std::vector<std::vector<Point>> Outline(const std::vector<Point>&, bool) const override { return {}; }
    Point LabelAnchor(const std::vector<Point>& p, size_t) const override { return p.back(); }
    Sketch Draw(const std::vector<Point>& p, bool) const override {
        Sketch sketch;
        sketch.dots = p;
        return sketch;
    }
};

}  // namespace measurelib
