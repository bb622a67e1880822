// Creating and editing units with the mouse, as the picture view feeds the editor.
#include <gtest/gtest.h>

#include <set>

#include "measurelib/Editor.h"

namespace measurelib {
namespace {

// A gesture: presses (p), drags (d), releases (r) and double clicks (c) in picture pixels.
struct Step {
    char action;
    Point at;
};

// Passes each step to the editor in the order given, and nothing is added: a release left out of a
// list is never sent. A letter other than the four is skipped silently.
void Play(Editor& editor, std::initializer_list<Step> steps) {
    for (const Step& step : steps) {
        switch (step.action) {
            case 'p':
                editor.Press(step.at);
                break;
            case 'd':
                editor.Move(step.at);
                break;
            case 'r':
                editor.Release(step.at);
                break;
            case 'c':
                editor.DoubleClick(step.at);
                break;
        }
    }
}

// The step list does not own its elements; their array lives only as long as the case that was
// initialised with it. Use the cases in place, since a copy that outlives the original would point
// to freed steps.
struct GestureCase {
    Tool tool;
    std::initializer_list<Step> steps;
    Kind kind;
    std::vector<Point> points;
};

// Two-point tools finish on the release, three-point tools with the third point, and the
// open-ended ones on a double click. A double click on the last point does not add it again, as
// with the polygon's (4, 3), while one at a new place does, as with the third counted point.
TEST(Editor, EachToolsGestureMakesItsUnit) {
    const GestureCase cases[] = {
        {Tool::Line, {{'p', {1, 1}}, {'d', {5, 5}}, {'r', {10, 1}}}, Kind::Line, {{1, 1}, {10, 1}}},
        {Tool::Rectangle, {{'p', {1, 1}}, {'r', {4, 5}}}, Kind::Rectangle, {{1, 1}, {4, 5}}},
        {Tool::Circle2, {{'p', {0, 0}}, {'r', {3, 4}}}, Kind::Circle2, {{0, 0}, {3, 4}}},
        {Tool::CircleDiameter, {{'p', {0, 0}}, {'r', {6, 8}}}, Kind::CircleDiameter, {{0, 0}, {6, 8}}},
        {Tool::Parallel,
         {{'p', {0, 0}}, {'r', {10, 0}}, {'d', {3, 2}}, {'p', {4, 3}}, {'r', {4, 3}}},
         Kind::Parallel,
         {{0, 0}, {10, 0}, {4, 3}}},
        {Tool::Perpendicular,
         {{'p', {0, 0}}, {'r', {0, 10}}, {'p', {-6, 2}}, {'r', {-6, 2}}},
         Kind::Perpendicular,
         {{0, 0}, {0, 10}, {-6, 2}}},
        {Tool::Circle3,
         {{'p', {15, 20}}, {'r', {15, 20}}, {'p', {10, 25}}, {'r', {10, 25}}, {'p', {7, 16}}},
         Kind::Circle3,
         {{15, 20}, {10, 25}, {7, 16}}},
        {Tool::Angle,
         {{'p', {5, 0}}, {'r', {5, 0}}, {'p', {0, 0}}, {'r', {0, 0}}, {'p', {0, 5}}},
         Kind::Angle,
         {{5, 0}, {0, 0}, {0, 5}}},
        {Tool::Arc, {{'p', {1, 0}}, {'p', {0, -1}}, {'p', {-1, 0}}}, Kind::Arc, {{1, 0}, {0, -1}, {-1, 0}}},
        {Tool::Polygon,
         {{'p', {0, 0}},
          {'r', {0, 0}},
          {'p', {4, 0}},
          {'r', {4, 0}},
          {'p', {4, 3}},
          {'r', {4, 3}},
          {'c', {4, 3}}},
         Kind::Polygon,
         {{0, 0}, {4, 0}, {4, 3}}},
        {Tool::Concentric,
         {{'p', {0, 0}}, {'p', {1, 0}}, {'p', {2, 0}}, {'c', {2, 0}}},
         Kind::Concentric,
         {{0, 0}, {1, 0}, {2, 0}}},
        {Tool::PointCount,
         {{'p', {1, 1}}, {'r', {1, 1}}, {'p', {2, 2}}, {'c', {3, 3}}},
         Kind::PointCount,
         {{1, 1}, {2, 2}, {3, 3}}},
        {Tool::Mark, {{'p', {7, 8}}, {'r', {7, 8}}}, Kind::Mark, {{7, 8}}},
    };
    for (const GestureCase& c : cases) {
        Editor editor;
        editor.SetTool(c.tool);
        Play(editor, c.steps);
        ASSERT_EQ(editor.Units().size(), 1u) << KindName(c.kind);
        EXPECT_EQ(editor.Units()[0].kind, c.kind);
        EXPECT_EQ(editor.Units()[0].points, c.points) << KindName(c.kind);
        // A unit that is stored but still pending would take the next press as one more of its
        // points.
        EXPECT_FALSE(editor.Pending()) << KindName(c.kind);
    }
}

// Press and release at one point give a unit without extent. For the parallel tool this is already
// its base line, so it is refused before a third point is asked for.
TEST(Editor, ZeroSizedUnitsAreNotCreated) {
    for (Tool tool : {Tool::Line, Tool::Rectangle, Tool::Circle2, Tool::CircleDiameter, Tool::Parallel}) {
        Editor editor;
        editor.SetTool(tool);
        Play(editor, {{'p', {5, 5}}, {'r', {5, 5}}});
        EXPECT_TRUE(editor.Units().empty()) << static_cast<int>(tool);
        EXPECT_FALSE(editor.LastRefusal().empty());
    }
}

TEST(Editor, ACollinearThirdPointIsRefusedAndAnotherAccepted) {
    Editor editor;
    editor.SetTool(Tool::Circle3);
    Play(editor, {{'p', {0, 0}}, {'p', {1, 1}}, {'p', {2, 2}}});
    EXPECT_TRUE(editor.Units().empty());
    EXPECT_EQ(editor.LastRefusal(), "its three points lie on one line");
    // Only the third point is rejected. The first two stay pending, so the single press at (2, 0)
    // that follows completes the circle.
    ASSERT_TRUE(editor.Pending());
    Play(editor, {{'p', {2, 0}}});
    ASSERT_EQ(editor.Units().size(), 1u);
    // A success clears the reason of the earlier refusal.
    EXPECT_TRUE(editor.LastRefusal().empty());
}

TEST(Editor, CancelAndSwitchingToolsDropWhatIsHalfDrawn) {
    Editor editor;
    editor.SetTool(Tool::Angle);
    Play(editor, {{'p', {0, 0}}, {'p', {5, 5}}});
    // The result is true because there was something to drop.
    EXPECT_TRUE(editor.Cancel());
    EXPECT_FALSE(editor.Pending());
    // A polygon of three vertices is kept when the tool changes; one of two is dropped.
    editor.SetTool(Tool::Polygon);
    Play(editor, {{'p', {0, 0}}, {'p', {4, 0}}, {'p', {4, 3}}});
    editor.SetTool(Tool::Select);
    // No double click was sent, so it is the change of tool that completes the polygon.
    EXPECT_EQ(editor.Units().size(), 1u);
    editor.SetTool(Tool::Polygon);
    Play(editor, {{'p', {0, 0}}, {'p', {4, 0}}});
    editor.SetTool(Tool::Line);
    // The one unit is still the polygon from before; the two vertices added nothing.
    EXPECT_EQ(editor.Units().size(), 1u);
}

TEST(Editor, SelectMovesUnitsAndResizesByHandles) {
    Editor editor;
    editor.SetTool(Tool::Line);
    Play(editor, {{'p', {0, 0}}, {'r', {100, 0}}});
    editor.SetTool(Tool::Select);
    // The body: the whole line moves.
    Play(editor, {{'p', {50, 1}}, {'d', {50, 11}}, {'r', {50, 21}}});
    // The line moves by the way from press to release, 21 - 1 = 20, and does not jump to the
    // mouse. Adding the drag's 10 on top of that would give 30.
    EXPECT_EQ(editor.Units()[0].points, (std::vector<Point>{{0, 20}, {100, 20}}));
    // A handle: one end moves.
    Play(editor, {{'p', {100, 21}}, {'r', {100, 60}}});
    // A handle goes to the mouse itself: pressed one pixel off at 21 and released at 60, the end
    // lands on 60. Moving it by the difference of 39 would give 59.
    EXPECT_EQ(editor.Units()[0].points, (std::vector<Point>{{0, 20}, {100, 60}}));
    // Dragged onto the other end, the line would vanish: it springs back.
    Play(editor, {{'p', {100, 60}}, {'r', {0, 20}}});
    EXPECT_EQ(editor.Units()[0].points, (std::vector<Point>{{0, 20}, {100, 60}}));
}

TEST(Editor, LockedUnitsNeitherMoveNorGetDeleted) {
    Editor editor;
    editor.SetTool(Tool::Rectangle);
    Play(editor, {{'p', {0, 0}}, {'r', {10, 10}}});
    editor.SetLocked(true);
    editor.SetTool(Tool::Select);
    // The press is exactly on the corner handle, so only the lock can keep the rectangle from
    // changing. The lock was set before the tool and has to outlast the change.
    Play(editor, {{'p', {10, 10}}, {'r', {30, 30}}});
    EXPECT_EQ(editor.Units()[0].points[1], (Point{10, 10}));
    editor.SetTool(Tool::Delete);
    Play(editor, {{'p', {0, 5}}});
    EXPECT_EQ(editor.Units().size(), 1u);
    editor.SetLocked(false);
    // The same press that did nothing under the lock now deletes, which shows that it did hit the
    // edge.
    Play(editor, {{'p', {0, 5}}});
    EXPECT_TRUE(editor.Units().empty());
}

TEST(Editor, TheSelectedUnitCanBeDeletedUnlessLocked) {
    Editor editor;
    editor.SetTool(Tool::Line);
    Play(editor, {{'p', {0, 0}}, {'r', {100, 0}}});
    // The line tool is still active, and this press is 50 pixels from the first line, so it starts
    // a second one at index 1.
    Play(editor, {{'p', {0, 50}}, {'r', {100, 50}}});
    ASSERT_EQ(editor.Selected(), 1u) << "a new unit is selected";
    editor.SetLocked(true);
    EXPECT_FALSE(editor.DeleteSelected());
    editor.SetLocked(false);
    EXPECT_TRUE(editor.DeleteSelected());
    ASSERT_EQ(editor.Units().size(), 1u);
    // The line that is left ends at y = 0, so it was the second, selected one that went. The
    // selection is then empty and does not pass to the remaining line.
    EXPECT_EQ(editor.Units()[0].points[1], (Point{100, 0}));
    EXPECT_FALSE(editor.DeleteSelected()) << "nothing selected any more";
}

TEST(Editor, DeleteHitsOnlyWhatIsUnderTheMouse) {
    Editor editor;
    editor.SetTool(Tool::Line);
    Play(editor, {{'p', {0, 0}}, {'r', {100, 0}}});
    // With a tolerance of 3, the press 10 pixels from the line misses and the one 2 pixels away
    // hits.
    editor.SetTolerance(3);
    editor.SetTool(Tool::Delete);
    Play(editor, {{'p', {50, 10}}});
    EXPECT_EQ(editor.Units().size(), 1u);
    Play(editor, {{'p', {50, 2}}});
    EXPECT_TRUE(editor.Units().empty());
}

TEST(Editor, MenuCodesChooseTools) {
    EXPECT_EQ(ToolForCode(2), Tool::Line);
    EXPECT_EQ(ToolForCode(10), Tool::Select);
    EXPECT_EQ(ToolForCode(15), Tool::Delete);
    EXPECT_EQ(ToolForCode(23), Tool::Perpendicular);
    EXPECT_FALSE(ToolForCode(0));
    // The measurement's menu handler uses 14 to lock the units, so it is a valid menu code but
    // chooses no tool.
    EXPECT_FALSE(ToolForCode(14));
    EXPECT_FALSE(ToolForCode(99));
}

// Every kind of unit has its own name and a tool, chosen by a menu code, that draws it.
TEST(Editor, EveryKindHasANamedToolAndAMenuCode) {
    std::set<std::string> names;
    // This relies on the kinds being numbered without gaps from Line to Mark. A kind placed after
    // Mark would not be checked until the end of the loop is changed.
    for (int k = static_cast<int>(Kind::Line); k <= static_cast<int>(Kind::Mark); ++k) {
        const Kind kind = static_cast<Kind>(k);
        SCOPED_TRACE(k);
        EXPECT_TRUE(names.insert(KindName(kind)).second) << KindName(kind);
        int codes = 0;
        for (int code = 0; code < 100; ++code) {
            const std::optional<Tool> tool = ToolForCode(code);
            // A code without a tool counts as nothing, and so do Select and Delete, which have no
            // kind.
            codes += tool && KindOf(*tool) == kind ? 1 : 0;
        }
        // Fails both for a kind that no code below 100 reaches and for one that two codes share.
        EXPECT_EQ(codes, 1);
    }
    EXPECT_FALSE(KindOf(Tool::Select));
    EXPECT_FALSE(KindOf(Tool::Delete));
}

}  // namespace
}  // namespace measurelib
