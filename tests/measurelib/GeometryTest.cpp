// Geometry and unit values against values worked out by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "measurelib/Geometry.h"
#include "measurelib/Units.h"

namespace measurelib {
namespace {

// Checks the plane geometry first and then the units that are measured with it, on figures small
// enough to work out by hand. The unit tests read their numbers through a helper that searches one
// row of the measured values for a quantity. If the quantity is missing it records a failure and
// returns NAN, which equals nothing, so the caller's comparison fails too. A row that does not
// exist makes at() throw instead. Results that may carry rounding are compared with a tolerance.
double ValueOf(const Unit& unit, Quantity quantity, size_t row = 0) {
    const auto rows = Measure(unit);
    for (const Value& value : rows.at(row)) {
        if (value.quantity == quantity) {
            return value.amount;
        }
    }
    ADD_FAILURE() << QuantityName(quantity) << " missing";
    return NAN;
}

TEST(Geometry, TriangleThreeFourFive) {
    const Point a{0, 0}, b{3, 0}, c{3, 4};
    EXPECT_DOUBLE_EQ(Distance(a, c), 5.0);
    const Point triangle[] = {a, b, c};
    EXPECT_DOUBLE_EQ(PolygonArea(triangle), 6.0);
    // The flag closes the outline: 3 + 4 gives 7, and the side back to the start adds 5.
    EXPECT_DOUBLE_EQ(PolylineLength(triangle, true), 12.0);
    // The vertex is the first argument, so this is the right angle at b.
    EXPECT_DOUBLE_EQ(AngleDegrees(b, a, c), 90.0);
}

TEST(Geometry, ShoelaceIgnoresDirectionAndHandlesConcaveShapes) {
    const Point square[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Point clockwise[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    // An L of three unit squares.
    const Point ell[] = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    EXPECT_DOUBLE_EQ(PolygonArea(square), 1.0);
    // The shoelace sum changes its sign with the direction of the points, so the area has to be
    // made positive.
    EXPECT_DOUBLE_EQ(PolygonArea(clockwise), 1.0);
    EXPECT_DOUBLE_EQ(PolygonArea(ell), 3.0);
    EXPECT_DOUBLE_EQ(PolylineLength(square, true), 4.0);
}

TEST(Geometry, CircleThroughThreePointsOfAKnownCircle) {
    // The circle of radius 5 around (10, 20): (15, 20), (10, 25) and (7, 16) lie on it.
    const auto circle = CircleThrough({15, 20}, {10, 25}, {7, 16});
    ASSERT_TRUE(circle);
    EXPECT_NEAR(circle->centre.x, 10, 1e-12);
    EXPECT_NEAR(circle->centre.y, 20, 1e-12);
    EXPECT_NEAR(circle->radius, 5, 1e-12);
}

TEST(Geometry, CollinearPointsMakeNoCircle) {
    EXPECT_FALSE(CircleThrough({0, 0}, {1, 1}, {2, 2}));
    // Two equal points leave only two distinct ones, and any number of circles pass through those.
    EXPECT_FALSE(CircleThrough({0, 0}, {0, 0}, {5, 1}));
    EXPECT_FALSE(ArcThrough({0, 0}, {5, 0}, {10, 0}));
}

TEST(Geometry, AnglesRunFromZeroToOneEighty) {
    const Point vertex{0, 0};
    EXPECT_DOUBLE_EQ(AngleDegrees(vertex, {1, 0}, {0, 1}), 90.0);
    EXPECT_DOUBLE_EQ(AngleDegrees(vertex, {0, 1}, {1, 0}), 90.0);  // arm order does not matter
    // The second arm is about 6e-8 degrees short of a straight angle, well within the tolerance.
    EXPECT_NEAR(AngleDegrees(vertex, {1, 0}, {-1, 1e-9}), 180.0, 1e-6);
    EXPECT_DOUBLE_EQ(AngleDegrees(vertex, {1, 0}, {2, 0}), 0.0);
    EXPECT_NEAR(AngleDegrees(vertex, {1, 0}, {1, 1}), 45.0, 1e-12);
    // The smaller of the two angles between the arms is wanted: 135, not 225.
    EXPECT_NEAR(AngleDegrees(vertex, {1, 0}, {-1, -1}), 135.0, 1e-12);
}

TEST(Geometry, FootAndDistanceToALine) {
    EXPECT_EQ(Foot({3, 7}, {0, 0}, {10, 0}), (Point{3, 0}));
    EXPECT_DOUBLE_EQ(DistanceToLine({3, 7}, {0, 0}, {10, 0}), 7.0);
    // The nearest point is the end (10, 0), since (13, 4) lies beyond it: 3 across and 4 down give
    // 5. To the endless line the distance would be 4.
    EXPECT_DOUBLE_EQ(DistanceToSegment({13, 4}, {0, 0}, {10, 0}), 5.0);
}

TEST(Geometry, ArcThroughAMidpointSweepsTheWayItGoes) {
    // Half of the unit circle's top (y downward): from (1, 0) over (0, -1) to (-1, 0).
    const auto half = ArcThrough({1, 0}, {0, -1}, {-1, 0});
    ASSERT_TRUE(half);
    // The sign of the sweep tells its direction, which is left out of this check.
    EXPECT_NEAR(std::fabs(half->sweepDegrees), 180.0, 1e-9);
    EXPECT_NEAR(half->Length(), kPi, 1e-9);
    // Three quarters: from (1, 0) over (-1, 0) to (0, -1) the long way round.
    const auto most = ArcThrough({1, 0}, {-1, 0}, {0, -1});
    ASSERT_TRUE(most);
    EXPECT_NEAR(std::fabs(most->sweepDegrees), 270.0, 1e-9);
}

TEST(Units, ValuesOfEachKind) {
    EXPECT_DOUBLE_EQ(ValueOf({Kind::Line, {{0, 0}, {3, 4}}}, Quantity::Length), 5.0);
    EXPECT_DOUBLE_EQ(ValueOf({Kind::Rectangle, {{1, 1}, {4, 5}}}, Quantity::Area), 12.0);
    // The corners are given in reverse order, and the sides must still be 3 and 4, for a perimeter
    // of 14.
    EXPECT_DOUBLE_EQ(ValueOf({Kind::Rectangle, {{4, 5}, {1, 1}}}, Quantity::Perimeter), 14.0);
    EXPECT_DOUBLE_EQ(ValueOf({Kind::Circle2, {{0, 0}, {3, 4}}}, Quantity::Radius), 5.0);
    // The two points span the diameter, here 10, whereas for the circle above they are the centre
    // and a point on the rim.
    EXPECT_DOUBLE_EQ(ValueOf({Kind::CircleDiameter, {{0, 0}, {6, 8}}}, Quantity::Radius), 5.0);
    EXPECT_NEAR(ValueOf({Kind::Circle3, {{15, 20}, {10, 25}, {7, 16}}}, Quantity::Area), 25 * kPi, 1e-9);
    EXPECT_DOUBLE_EQ(ValueOf({Kind::Parallel, {{0, 0}, {10, 0}, {4, 3}}}, Quantity::Distance), 3.0);
    EXPECT_DOUBLE_EQ(ValueOf({Kind::Perpendicular, {{0, 0}, {0, 10}, {-6, 2}}}, Quantity::Distance), 6.0);
    EXPECT_DOUBLE_EQ(ValueOf({Kind::Angle, {{5, 0}, {0, 0}, {0, 5}}}, Quantity::Angle), 90.0);
    EXPECT_DOUBLE_EQ(ValueOf({Kind::PointCount, {{1, 1}, {2, 2}, {3, 3}}}, Quantity::Count), 3.0);
    EXPECT_DOUBLE_EQ(ValueOf({Kind::Polygon, {{0, 0}, {3, 0}, {3, 4}}}, Quantity::Area), 6.0);
    const Unit rings{Kind::Concentric, {{0, 0}, {1, 0}, {0, 2}}};
    ASSERT_EQ(Measure(rings).size(), 2u);
    // The first point is the common centre and each further one makes a ring with its own row. Row
    // 1 is the ring through (0, 2), with radius 2 and diameter 4.
    EXPECT_DOUBLE_EQ(ValueOf(rings, Quantity::Diameter, 1), 4.0);
}

// Covers equal points, a side of zero, points on one line, an angle with an arm of no length, a
// polygon of two points and a ring of radius zero. The reason and the empty result must go
// together.
TEST(Units, DegenerateUnitsMeasureNothingAndSayWhy) {
    const Unit degenerate[] = {
        {Kind::Line, {{2, 2}, {2, 2}}},
        {Kind::Rectangle, {{0, 0}, {5, 0}}},
        {Kind::Circle3, {{0, 0}, {1, 1}, {2, 2}}},
        {Kind::Arc, {{0, 0}, {1, 0}, {2, 0}}},
        {Kind::Angle, {{0, 0}, {0, 0}, {1, 1}}},
        {Kind::Polygon, {{0, 0}, {1, 1}}},
        {Kind::Polygon, {{0, 0}, {1, 1}, {2, 2}}},
        {Kind::Concentric, {{1, 1}, {1, 1}}},
    };
    for (const Unit& unit : degenerate) {
        EXPECT_FALSE(Problem(unit).empty()) << KindName(unit.kind);
        EXPECT_TRUE(Measure(unit).empty()) << KindName(unit.kind);
    }
}

TEST(Units, HitTestingFindsHandlesAndOutlines) {
    const Unit circle{Kind::Circle2, {{50, 50}, {60, 50}}};
    // (59, 51) is about 1.4 pixels from the rim point (60, 50), so the answer is index 1; index 0
    // is the centre.
    EXPECT_EQ(HandleAt(circle, {59, 51}, 3), 1u);
    // This point is on the rim but far from both handles, so it can touch the outline without
    // being a handle.
    EXPECT_FALSE(HandleAt(circle, {50, 40}, 3));
    EXPECT_TRUE(Touches(circle, {50, 41}, 2));   // on the rim
    EXPECT_FALSE(Touches(circle, {50, 45}, 2));  // inside, away from rim and handles
    const Unit line{Kind::Line, {{0, 0}, {100, 0}}};
    EXPECT_TRUE(Touches(line, {50, 2}, 3));
    EXPECT_FALSE(Touches(line, {50, 5}, 3));
}

}  // namespace
}  // namespace measurelib
