// A point count: the counted points, each drawn as a dot; counts them.
#include "DotKind.h"

namespace measurelib {

namespace {

class PointCountKind : public DotKind {
public:
    const char* Name() const override { return QT_TRANSLATE_NOOP("measure", "Point count"); }
    size_t PointsNeeded() const override { return 0; }
    size_t LeastPoints() const override { return 1; }
    Gesture HowDrawn() const override { return Gesture::Counting; }
    std::vector<std::vector<Value>> Measure(const std::vector<Point>& p) const override {
        return {{{Quantity::Count, static_cast<double>(p.size())}}};
    }
};

}  // namespace

const UnitKind& PointCountRules() {
    static const PointCountKind rules;
    return rules;
}

}  // namespace measurelib
