// Parallel lines: the second line runs through the third point, as long as the base line.
#include "BaseLineKind.h"

namespace measurelib {

namespace {

class ParallelKind : public BaseLineKind {
public:
    const char* Name() const override { return QT_TRANSLATE_NOOP("measure", "Parallel lines"); }

protected:
    std::pair<Point, Point> SecondLine(const std::vector<Point>& p) const override {
        const Point shift = p[2] - Foot(p[2], p[0], p[1]);
        return {p[0] + shift, p[1] + shift};
    }
};

}  // namespace

const UnitKind& ParallelRules() {
    static const ParallelKind rules;
    return rules;
}

}  // namespace measurelib
