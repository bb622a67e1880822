/*
 * Turns tool choices and mouse events into a list of measured units, with at most one unfinished
 * unit, `pending`, beside it. Press selects, deletes or hands over to PressDrawing, where the
 * gesture of the kind decides how clicks and drags become points. The last point of `pending`
 * follows the pointer through Move until a press, release or double click fixes it; Finish then
 * checks the unit before it joins `units`. `selected`, `counting` and `drag` refer to units by
 * index, and those indexes shift when a unit is erased. `refusal` holds the reason when a unit or
 * a drag was turned down.
 */
#include "measurelib/Editor.h"

#include <algorithm>

#include "kinds/UnitKind.h"

namespace measurelib {

namespace {

Gesture HowDrawn(Kind kind) {
    return RulesOf(kind).HowDrawn();
}

// The menu codes of the tools that draw no unit.
constexpr int kSelectCode = 10;
constexpr int kDeleteCode = 15;

}  // namespace

// The two tools without a unit are matched first, then the menu codes of the kind rows. An unknown
// code gives no tool.
std::optional<Tool> ToolForCode(int code) {
    if (code == kSelectCode) {
        return Tool::Select;
    }
    if (code == kDeleteCode) {
        return Tool::Delete;
    }
    for (const KindRow& row : KindRows()) {
        if (row.menuCode == code) {
            return row.tool;
        }
    }
    return std::nullopt;
}

// Press dereferences this result without a test in its default branch, so a tool that draws needs
// a row in KindRows().
std::optional<Kind> KindOf(Tool tool) {
    for (const KindRow& row : KindRows()) {
        if (row.tool == tool) {
            return row.kind;
        }
    }
    return std::nullopt;
}

void Editor::SetTool(Tool next) {
    ++revision;
    // An open-ended drawing has no fixed number of points, so changing the tool completes it;
    // other half-drawn units are dropped. This has to come before the reset below, which would
    // throw the points away.
    if (pending && HowDrawn(pending->kind) == Gesture::OpenEnded) {
        Finish();
    }
    pending.reset();
    drag.reset();
    // Ends the running count, so the next press with a counting tool starts a new unit.
    counting.reset();
    tool = next;
}

// Takes a finished unit, with no following point, and leaves the selection alone. A refused unit
// changes nothing, and `error` may be null.
bool Editor::Add(const Unit& unit, std::string* error) {
    if (const std::string problem = Problem(unit); !problem.empty()) {
        if (error) {
            *error = std::string(KindName(unit.kind)) + ": " + problem;
        }
        return false;
    }
    units.push_back(unit);
    ++revision;
    return true;
}

bool Editor::DeleteSelected() {
    if (locked || !selected || *selected >= units.size()) {
        return false;
    }
    units.erase(units.begin() + static_cast<std::ptrdiff_t>(*selected));
    selected.reset();
    // Erasing moves the later units down by one, so an index kept here could point at the wrong
    // unit.
    counting.reset();
    drag.reset();
    ++revision;
    return true;
}

// Each axis has its own factor: with 2 and 0.5 the point (10, 20) becomes (20, 10). The order of
// the units stays, so `selected` and `counting` still fit.
void Editor::Rescale(double xFactor, double yFactor) {
    ++revision;
    const auto scale = [&](Unit& unit) {
        for (Point& p : unit.points) {
            p = {p.x * xFactor, p.y * yFactor};
        }
    };
    std::for_each(units.begin(), units.end(), scale);
    if (pending) {
        scale(*pending);
    }
    // The drag remembers points in the old scale; springing back to them would put the unit in the
    // wrong place.
    drag.reset();
}

void Editor::DeleteAll() {
    ++revision;
    units.clear();
    pending.reset();
    selected.reset();
    counting.reset();
    drag.reset();
}

// The pending unit without its following point becomes a unit, or is refused.
bool Editor::Finish() {
    // `pending` must hold a unit here; each caller has made sure of that.
    Unit unit = std::move(*pending);
    pending.reset();
    if (HowDrawn(unit.kind) == Gesture::OpenEnded) {
        // Three clicks at A, B and C leave {A, B, C, C}, the last being the point that follows the
        // pointer. Dropping it gives {A, B, C}.
        unit.points.pop_back();
    }
    refusal = Problem(unit);
    if (!refusal.empty()) {
        // True even on refusal, because `pending` is gone either way.
        return true;
    }
    units.push_back(std::move(unit));
    selected = units.size() - 1;
    return true;
}

std::optional<size_t> Editor::UnitAt(Point p) const {
    // The selected unit first, then the newest: what is drawn on top is grabbed first.
    if (selected && *selected < units.size() && Touches(units[*selected], p, tolerance)) {
        return selected;
    }
    // Counts down without letting the unsigned index wrap: three units are tried as 2, 1, 0, and
    // an empty list not at all.
    for (size_t i = units.size(); i-- > 0;) {
        if (Touches(units[i], p, tolerance)) {
            return i;
        }
    }
    return std::nullopt;
}

bool Editor::Press(Point p) {
    ++revision;
    refusal.clear();
    switch (tool) {
        case Tool::Select: {
            const std::optional<size_t> hit = UnitAt(p);
            selected = hit;
            // A locked editor still selects but starts no drag. The copy of the points is what
            // Release restores if the result is refused.
            if (hit && !locked) {
                drag = Drag{*hit, HandleAt(units[*hit], p, tolerance), p, units[*hit].points};
            }
            return true;
        }
        case Tool::Delete: {
            const std::optional<size_t> hit = UnitAt(p);
            if (!hit || locked) {
                return false;
            }
            units.erase(units.begin() + static_cast<std::ptrdiff_t>(*hit));
            selected.reset();
            return true;
        }
        default:
            return PressDrawing(*KindOf(tool), p);
    }
}

bool Editor::PressDrawing(Kind kind, Point p) {
    const Gesture gesture = HowDrawn(kind);
    if (gesture == Gesture::OneClick) {
        units.push_back({kind, {p}});
        selected = units.size() - 1;
        return true;
    }
    if (gesture == Gesture::Counting) {
        // The first press opens an empty unit and later presses add points to that same unit. The
        // size test catches an index left behind by removed units.
        if (!counting || *counting >= units.size()) {
            units.push_back({kind, {}});
            counting = units.size() - 1;
        }
        units[*counting].points.push_back(p);
        selected = counting;
        return true;
    }
    if (!pending) {
        // The first point is fixed; its copy follows the pointer.
        pending = Unit{kind, {p, p}};
        return true;
    }
    pending->points.back() = p;
    if (gesture == Gesture::OpenEnded) {
        if (!RulesOf(kind).Repeats(pending->points, p)) {
            pending->points.push_back(p);
        }
        return true;
    }
    // For a kind that needs three points, the first press makes two, the second fixes one and adds
    // the next follower, and the third finds three and goes on to the check.
    if (pending->points.size() < PointsNeeded(kind)) {
        pending->points.push_back(p);
        return true;
    }
    // Checked before Finish, since Finish gives up `pending` even when it refuses the unit.
    const std::string problem = Problem(*pending);
    if (!problem.empty()) {
        // Three points on one line: the last click is refused and the unit waits for a better one.
        refusal = problem;
        return true;
    }
    return Finish();
}

bool Editor::Move(Point p) {
    if (drag) {
        ++revision;
        Unit& unit = units[drag->unit];
        if (drag->handle) {
            unit.points[*drag->handle] = p;
        } else {
            // The step since the last event, not since the press: moving from (5, 5) to (7, 6)
            // shifts each point by (2, 1). That is why `last` is updated after every move.
            const Point delta = p - drag->last;
            for (Point& q : unit.points) {
                q = q + delta;
            }
        }
        drag->last = p;
        return true;
    }
    if (!pending) {
        return false;
    }
    pending->points.back() = p;
    return true;
}

bool Editor::Release(Point p) {
    ++revision;
    if (drag) {
        // Brings the unit to the release point first, so the check sees its final shape.
        Move(p);
        // A handle dragged onto its partner would leave a unit of no size: it springs back.
        refusal = Problem(units[drag->unit]);
        if (!refusal.empty()) {
            units[drag->unit].points = drag->before;
        }
        drag.reset();
        return true;
    }
    // Two points mean that only the first press has happened. Releases after later clicks of a
    // longer drawing must not end it.
    if (!pending || pending->points.size() != 2) {
        return false;
    }
    const Gesture gesture = HowDrawn(pending->kind);
    if (gesture == Gesture::Drag) {
        pending->points.back() = p;
        return Finish();
    }
    if (gesture == Gesture::BaseLineDrag) {
        pending->points.back() = p;
        // A press and release on the same spot gives no base line, so the drawing is dropped with
        // its reason. Otherwise the base is fixed and a third point starts to follow the pointer.
        if (pending->points[0] == p) {
            refusal = Problem(*pending);
            pending.reset();
            return true;
        }
        pending->points.push_back(p);
        return true;
    }
    return false;
}

bool Editor::DoubleClick(Point p) {
    ++revision;
    if (pending && HowDrawn(pending->kind) == Gesture::OpenEnded) {
        // The first click of the double click placed the last vertex already.
        pending->points.back() = p;
        // After clicks at A and B the points are {A, B, B}. The duplicate is removed and a
        // follower put back, which Finish then takes off, leaving {A, B}.
        if (pending->points.size() > 2 && pending->points[pending->points.size() - 2] == p) {
            pending->points.pop_back();
        }
        pending->points.push_back(p);
        return Finish();
    }
    // Elsewhere a double click is two clicks.
    return Press(p);
}

bool Editor::Cancel() {
    const bool had = pending.has_value();
    pending.reset();
    return had;
}

}  // namespace measurelib
