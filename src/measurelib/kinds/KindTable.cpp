// Every kind of unit with the tool that draws it and the menu code of that tool.
#include "UnitKind.h"

#include <algorithm>

namespace measurelib {

// Each kind's rules, in its own file.
const UnitKind& LineRules();
// These are declared here and not in a header, so each must match the definition in its kind's
// file, or the program will not link.
const UnitKind& ParallelRules();
const UnitKind& PerpendicularRules();
const UnitKind& RectangleRules();
const UnitKind& Circle2Rules();
const UnitKind& Circle3Rules();
const UnitKind& CircleDiameterRules();
const UnitKind& ConcentricRules();
const UnitKind& PolygonRules();
const UnitKind& ArcRules();
const UnitKind& AngleRules();
const UnitKind& PointCountRules();
const UnitKind& MarkRules();

std::span<const KindRow> KindRows() {
    // The table is built on the first call, which also creates each kind's rules object, so
    // nothing depends on the order in which files initialise their statics. Being static, it
    // outlives the call, and the returned span stays valid.
    static const KindRow rows[] = {
        {Kind::Line, Tool::Line, 2, LineRules()},
        {Kind::Parallel, Tool::Parallel, 20, ParallelRules()},
        {Kind::Perpendicular, Tool::Perpendicular, 23, PerpendicularRules()},
        {Kind::Rectangle, Tool::Rectangle, 3, RectangleRules()},
        {Kind::Circle2, Tool::Circle2, 4, Circle2Rules()},
        {Kind::Circle3, Tool::Circle3, 5, Circle3Rules()},
        {Kind::CircleDiameter, Tool::CircleDiameter, 21, CircleDiameterRules()},
        {Kind::Concentric, Tool::Concentric, 22, ConcentricRules()},
        {Kind::Polygon, Tool::Polygon, 6, PolygonRules()},
        {Kind::Arc, Tool::Arc, 18, ArcRules()},
        {Kind::Angle, Tool::Angle, 7, AngleRules()},
        {Kind::PointCount, Tool::PointCount, 8, PointCountRules()},
        {Kind::Mark, Tool::Mark, 9, MarkRules()},
    };
    return rows;
}

const UnitKind& RulesOf(Kind kind) {
    const std::span<const KindRow> rows = KindRows();
    // The search result is dereferenced without a comparison with the end, so every value of Kind
    // must have a row above; all thirteen have one now. A new kind needs its row before anything
    // asks for its rules. The returned reference is to the kind's static object, not to a copy.
    return std::find_if(rows.begin(), rows.end(), [kind](const KindRow& row) { return row.kind == kind; })
        ->rules;
}

}  // namespace measurelib
