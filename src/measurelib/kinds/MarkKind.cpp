// A mark: one place, drawn as a dot; gives its coordinates.
#include "DotKind.h"

namespace measurelib {

namespace {

class MarkKind : public DotKind {
public:
    const char* Name() const override { return QT_TRANSLATE_NOOP("measure", "Mark"); }
    size_t PointsNeeded() const override { return 1; }
    Gesture HowDrawn() const override { return Gesture::OneClick; }
    std::vector<std::vector<Value>> Measure(const std::vector<Point>& p) const override {
        return {{{Quantity::X, p[0].x}, {Quantity::Y, p[0].y}}};
    }
};

}  // namespace

const UnitKind& MarkRules() {
    static const MarkKind rules;
    return rules;
}

}  // namespace measurelib
