/*
 * Answers questions about a single unit: its measured values, its outline, where its label goes
 * and whether the mouse is on it. What depends on the kind is passed to the rules object that
 * RulesOf returns. Problem decides whether a unit is usable: Measure gives nothing without its
 * consent, while Outline only passes the verdict on. Touches tests the handles and then that same
 * outline.
 */
#include "measurelib/Units.h"

#include "kinds/UnitKind.h"
#include "platform/TextMarker.h"

namespace measurelib {

std::optional<Circle> CircleOf(const Unit& unit) {
    return RulesOf(unit.kind).CircleOf(unit.points);
}

Dimension DimensionOf(Quantity quantity) {
    switch (quantity) {
        case Quantity::Area:
            return Dimension::Area;
        case Quantity::Angle:
            return Dimension::Angle;
        case Quantity::Count:
            return Dimension::Count;
        // Lengths of every sort end here, and so do the X and Y coordinates.
        default:
            return Dimension::Length;
    }
}

const char* QuantityName(Quantity quantity) {
    // The table's column names: the CSV keeps them in English, the measurement table shows them translated.
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("measure", "Length"),     QT_TRANSLATE_NOOP("measure", "Distance"),
        QT_TRANSLATE_NOOP("measure", "Width"),      QT_TRANSLATE_NOOP("measure", "Height"),
        QT_TRANSLATE_NOOP("measure", "Perimeter"),  QT_TRANSLATE_NOOP("measure", "Area"),
        QT_TRANSLATE_NOOP("measure", "Radius"),     QT_TRANSLATE_NOOP("measure", "Diameter"),
        QT_TRANSLATE_NOOP("measure", "Arc length"), QT_TRANSLATE_NOOP("measure", "Angle"),
        QT_TRANSLATE_NOOP("measure", "Count"),      QT_TRANSLATE_NOOP("measure", "X"),
        QT_TRANSLATE_NOOP("measure", "Y")};
    // The enum value is the index, so the names must stay in the order of Quantity, with one entry
    // for each value.
    return names[static_cast<int>(quantity)];
}

const char* QuantitySymbol(Quantity quantity) {
    static const char* const symbols[] = {"L", "d", "W", "H", "P", "A", "r", "D", "L", "", "n", "x", "y"};
    return symbols[static_cast<int>(quantity)];
}

const char* KindName(Kind kind) {
    return RulesOf(kind).Name();
}

const std::vector<Quantity>& AllQuantities() {
    static const std::vector<Quantity> all = {
        Quantity::Length, Quantity::Distance, Quantity::Width,    Quantity::Height,    Quantity::Perimeter,
        Quantity::Area,   Quantity::Radius,   Quantity::Diameter, Quantity::ArcLength, Quantity::Angle,
        Quantity::Count,  Quantity::X,        Quantity::Y};
    return all;
}

size_t PointsNeeded(Kind kind) {
    return RulesOf(kind).PointsNeeded();
}

std::string Problem(const Unit& unit) {
    const UnitKind& rules = RulesOf(unit.kind);
    const size_t least = rules.LeastPoints();
    // Counting first means the kind's own check always gets at least `least` points. With 2 points
    // where 3 are needed, the text is "it needs 3 points".
    if (unit.points.size() < least) {
        return "it needs " + std::to_string(least) + " points";
    }
    return rules.Problem(unit.points);
}

std::vector<std::vector<Value>> Measure(const Unit& unit) {
    if (!Problem(unit).empty()) {
        return {};
    }
    return RulesOf(unit.kind).Measure(unit.points);
}

std::vector<std::vector<Point>> Outline(const Unit& unit) {
    if (unit.points.empty()) {
        return {};
    }
    // A unit that still has a problem is outlined too; the flag tells the rules whether the points
    // are complete and valid.
    return RulesOf(unit.kind).Outline(unit.points, Problem(unit).empty());
}

Point LabelAnchor(const Unit& unit, size_t row) {
    return RulesOf(unit.kind).LabelAnchor(unit.points, row);
}

std::optional<size_t> HandleAt(const Unit& unit, Point p, double tolerance) {
    std::optional<size_t> nearest;
    double best = tolerance;
    for (size_t i = 0; i < unit.points.size(); ++i) {
        const double d = Distance(unit.points[i], p);
        // `best` starts at the tolerance, so a handle exactly that far away still counts. On a tie
        // the later point wins: distances 3, 5, 3 with tolerance 4 give index 2.
        if (d <= best) {
            best = d;
            nearest = i;
        }
    }
    return nearest;
}

bool Touches(const Unit& unit, Point p, double tolerance) {
    if (HandleAt(unit, p, tolerance)) {
        return true;
    }
    for (const auto& line : Outline(unit)) {
        // Starting at 1 skips lines of fewer than two points. Only neighbouring points are joined,
        // so a closed shape's last side is hit only if its outline repeats the first point.
        for (size_t i = 1; i < line.size(); ++i) {
            if (DistanceToSegment(p, line[i - 1], line[i]) <= tolerance) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace measurelib
