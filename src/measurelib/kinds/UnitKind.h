// What makes each kind of measurement unit what it is, one class a kind in a file of its own: how many
// points it takes and how they are drawn with the mouse, when they make a unit, what it measures, its
// outline and what the painter draws. The table in KindTable.cpp joins each class to its kind, its tool
// and the menu code that chooses it: a new tool is one file here and one row there.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "measurelib/Editor.h"
#include "measurelib/Units.h"
#include "platform/TextMarker.h"

namespace measurelib {

// How a unit is drawn with the mouse.
enum class Gesture {
    Drag,          // press, drag, release
    BaseLineDrag,  // drag a base line, then click where the second line goes
    Clicks,        // a click a point until the unit has its points
    OpenEnded,     // a click a point; a double click ends the unit
    OneClick,      // one click makes the unit
    Counting,      // every click adds a point to the same unit until another tool is chosen
};

// What the painter draws for a unit, in picture pixels: circles as curves, lines as polylines, the arc
// that shows an angle, and dots on points.
struct Sketch {
    std::vector<Circle> circles;
    std::vector<std::vector<Point>> lines;
    struct AngleMark {
        Point vertex, a, b;
    };
    std::optional<AngleMark> angle;
    std::vector<Point> dots;
    double dotRadius = 3;  // screen pixels
};

class UnitKind {
public:
    virtual ~UnitKind() = default;

    // As the measurement table names the kind.
    virtual const char* Name() const = 0;
    // How many points finish the unit; 0 for the kinds that take any number.
    virtual size_t PointsNeeded() const = 0;
    // The fewest points that can make the unit.
    virtual size_t LeastPoints() const { return PointsNeeded(); }
    virtual Gesture HowDrawn() const = 0;
    // For open-ended units: whether a click at `p` repeats a point and adds nothing.
    virtual bool Repeats(const std::vector<Point>& points, Point p) const;

    // Why points (at least LeastPoints of them) cannot make the unit; empty when they can.
    virtual std::string Problem(const std::vector<Point>& p) const = 0;
    // The measured values of points that make the unit: a row each (rings), else one row.
    virtual std::vector<std::vector<Value>> Measure(const std::vector<Point>& p) const = 0;
    // The circle of the circle kinds; nothing for the others or too few points.
    virtual std::optional<Circle> CircleOf(const std::vector<Point>&) const { return std::nullopt; }
    // The outline as polylines of some points; `complete`: they make the unit.
    virtual std::vector<std::vector<Point>> Outline(const std::vector<Point>& p, bool complete) const = 0;
    // Where the label of a row goes (points that make the unit).
    virtual Point LabelAnchor(const std::vector<Point>& p, size_t row) const = 0;
    // What the painter draws; the outline unless the kind has curves or marks of its own.
    virtual Sketch Draw(const std::vector<Point>& p, bool complete) const;
};

struct KindRow {
    Kind kind;
    Tool tool;     // the tool that draws it
    int menuCode;  // the menu code that chooses the tool
    const UnitKind& rules;
};

std::span<const KindRow> KindRows();
const UnitKind& RulesOf(Kind kind);

// What several kinds share.
std::vector<Point> CirclePolyline(const Circle& circle);
std::vector<Value> CircleValues(double radius);
// The label place of a circle: its rim, up and right of the centre.
Point CircleLabelAnchor(const Circle& circle);

}  // namespace measurelib
