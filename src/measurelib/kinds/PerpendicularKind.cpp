// A perpendicular: from the third point down to the base line.
#include "BaseLineKind.h"

namespace measurelib {

namespace {

class PerpendicularKind : public BaseLineKind {
public:
    const char* Name() const override { return QT_TRANSLATE_NOOP("measure", "Perpendicular"); }

protected:
    std::pair<Point, Point> SecondLine(const std::vector<Point>& p) const override {
        return {p[2], Foot(p[2], p[0], p[1])};
    }
};

}  // namespace

const UnitKind& PerpendicularRules() {
    static const PerpendicularKind rules;
    return rules;
}

}  // namespace measurelib
