// The measurement units drawn on a picture, their defining points in picture pixels, what each one measures
// and where it can be grabbed. Qt-free.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "measurelib/Geometry.h"

namespace measurelib {

// The kinds of unit; what each is made of and measures is in its file under kinds/.
enum class Kind {
    Line,
    Parallel,
    Perpendicular,
    Rectangle,
    Circle2,
    Circle3,
    CircleDiameter,
    Concentric,
    Polygon,
    Arc,
    Angle,
    PointCount,
    Mark
};

struct Unit {
    Kind kind = Kind::Line;
    std::vector<Point> points;
};

// What a unit measures; lengths and areas in pixels until a calibration converts them.
enum class Quantity {
    Length,
    Distance,
    Width,
    Height,
    Perimeter,
    Area,
    Radius,
    Diameter,
    ArcLength,
    Angle,
    Count,
    X,
    Y
};
enum class Dimension { Length, Area, Angle, Count };

struct Value {
    Quantity quantity;
    double amount;
};

Dimension DimensionOf(Quantity quantity);
// "Length", "Area", ... as the table's column headers name them.
const char* QuantityName(Quantity quantity);
// The short prefix of a label line: "L", "A", "r", ...
const char* QuantitySymbol(Quantity quantity);
const char* KindName(Kind kind);
// Every quantity in table column order.
const std::vector<Quantity>& AllQuantities();

// The measured values: one row per ring for concentric circles, one row for every other kind. Empty for
// a unit whose points do not make it (too few, or three points on one line for a circle).
std::vector<std::vector<Value>> Measure(const Unit& unit);
// Why the points cannot make the unit, empty when they can: nothing of zero size is created.
std::string Problem(const Unit& unit);
// How many points finish the unit; 0 for the kinds that take any number (polygon, rings, count).
size_t PointsNeeded(Kind kind);

// The circle of the circle kinds (two points, three points, diameter); nothing for other kinds or
// points that make none.
std::optional<Circle> CircleOf(const Unit& unit);

// The outline as polylines in picture pixels (circles and arcs as many short segments), for hit testing
// and for the painter's anchors.
std::vector<std::vector<Point>> Outline(const Unit& unit);
// Where the label of a row goes.
Point LabelAnchor(const Unit& unit, size_t row);

// Hit testing within `tolerance` picture pixels: the handle (defining point) under p, else whether p lies
// on the outline (or inside a closed shape).
std::optional<size_t> HandleAt(const Unit& unit, Point p, double tolerance);
bool Touches(const Unit& unit, Point p, double tolerance);

}  // namespace measurelib
