// Creating and editing units with the mouse, in picture pixels. Qt-free; the drawing layer feeds it the
// mouse and draws what it holds.
//
// Gestures: line, rectangle and the circles by two points and by diameter are drawn by pressing, dragging
// and releasing. Parallel lines and perpendicular: drag the base line, then click where the second line
// goes. Three-point circle, arc and angle: three clicks (the angle's vertex is the second). Polygon and
// concentric circles: a click per vertex or ring, a double click ends them. Point count: every click counts
// a point until another tool is chosen. Mark: a click. Select: drag a handle to reshape a unit or its body
// to move it; the Delete key removes the selected unit. Delete: click a unit. Cancel (Escape, right click)
// drops the unit being drawn.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "measurelib/Units.h"

namespace measurelib {

// The tools by the index the program shows them with.
enum class Tool : int {
    Select = 0,
    Line = 1,
    Rectangle = 2,
    Circle3 = 3,
    Polygon = 4,
    Angle = 5,
    PointCount = 6,
    Mark = 7,
    Delete = 8,
    Arc = 9,
    Circle2 = 10,
    Parallel = 11,
    CircleDiameter = 12,
    Concentric = 13,
    Perpendicular = 14
};

// The menu codes that choose a tool.
std::optional<Tool> ToolForCode(int code);
// The kind a drawing tool makes; nothing for select and delete.
std::optional<Kind> KindOf(Tool tool);

class Editor {
public:
    Tool CurrentTool() const { return tool; }
    // Ends what is being drawn: a polygon or ring set that is complete is kept, anything else dropped.
    void SetTool(Tool next);
    bool Locked() const { return locked; }
    void SetLocked(bool on) { locked = on; }
    // How near, in picture pixels, the mouse must be to grab a handle or a unit.
    void SetTolerance(double pixels) { tolerance = pixels; }

    // Mouse events in picture pixels; each says whether what is drawn changed.
    bool Press(Point p);
    bool Move(Point p);
    bool Release(Point p);
    bool DoubleClick(Point p);
    bool Cancel();

    const std::vector<Unit>& Units() const { return units; }
    // Grows whenever the finished units or the selection may have changed (not the unit being drawn).
    unsigned long Revision() const { return revision; }
    // The unit being drawn, its last point following the mouse.
    const std::optional<Unit>& Pending() const { return pending; }
    std::optional<size_t> Selected() const { return selected; }
    // Why the last unit was refused (three points on one line, zero size), empty when none was.
    const std::string& LastRefusal() const { return refusal; }

    // Removes the selected unit unless the units are locked; false when nothing was removed.
    bool DeleteSelected();
    // Adds a finished unit (the command line's way in). False with the reason in *error.
    bool Add(const Unit& unit, std::string* error);
    void DeleteAll();
    // The picture the units lie on was resampled (a camera's capture resolution changed): every point is
    // scaled so the units stay on the same features. A drag under way ends.
    void Rescale(double xFactor, double yFactor);

private:
    bool Finish();
    bool PressDrawing(Kind kind, Point p);
    std::optional<size_t> UnitAt(Point p) const;

    Tool tool = Tool::Select;
    bool locked = false;
    double tolerance = 4;
    std::vector<Unit> units;
    std::optional<Unit> pending;
    std::optional<size_t> selected;
    std::optional<size_t> counting;  // the point count that clicks add to
    struct Drag {
        size_t unit;
        std::optional<size_t> handle;  // nothing: the whole unit moves
        Point last;
        std::vector<Point> before;
    };
    std::optional<Drag> drag;
    std::string refusal;
    unsigned long revision = 0;
};

}  // namespace measurelib
