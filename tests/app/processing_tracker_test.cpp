// The crop tracker: rubber bands, moves and resizes, normalised whichever way the mouse went.
#include <gtest/gtest.h>

#include "picture/Tracker.h"

namespace {

using picture::CRectTracker;

struct TrackCase {
    const char* name;
    QRect start;  // the tracker's rectangle before the drag (empty: none)
    QPoint from, to;
    QRect expected;  // empty: the drag left no selection
};

// Drags are relative to where the handle was grabbed. In the row past the opposite corner, the
// mouse moves by (60, 50), taking the top left from (20, 20) to (80, 70); the fixed corner stays
// at (60, 50), and swapping the sides gives (60, 50, 20, 20).
const TrackCase kTracks[] = {
    {"RubberBand", {}, {10, 10}, {50, 30}, {10, 10, 40, 20}},
    {"RubberBandBackwards", {}, {50, 30}, {10, 10}, {10, 10, 40, 20}},
    {"PlainClick", {}, {10, 10}, {10, 10}, {}},
    {"FlatBand", {}, {10, 10}, {60, 10}, {}},
    {"MoveByTheBody", {20, 20, 40, 30}, {30, 30}, {40, 25}, {30, 15, 40, 30}},
    {"BottomRightHandle", {20, 20, 40, 30}, {62, 52}, {72, 62}, {20, 20, 50, 40}},
    {"TopLeftHandlePastTheOppositeCorner", {20, 20, 40, 30}, {16, 16}, {76, 66}, {60, 50, 20, 20}},
    {"ClickOutsideStartsAfresh", {20, 20, 40, 30}, {100, 100}, {120, 110}, {100, 100, 20, 10}},
};

class TrackCases : public ::testing::TestWithParam<TrackCase> {};

TEST_P(TrackCases, Drag) {
    const TrackCase& c = GetParam();
    CRectTracker tracker;
    tracker.rect = c.start;
    tracker.BeginTrack(c.from);
    EXPECT_TRUE(tracker.IsTracking());
    tracker.TrackTo(c.to);
    EXPECT_EQ(tracker.EndTrack(), !c.expected.isEmpty());
    // QRect compares coordinates, so a drag without area must leave a default QRect and not a flat
    // one where the mouse was.
    EXPECT_EQ(tracker.rect, c.expected);
    EXPECT_FALSE(tracker.IsTracking());
}

// The names become part of the test names, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Drags, TrackCases, ::testing::ValuesIn(kTracks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CRectTracker, HandlesLieOutsideTheRectangle) {
    CRectTracker tracker;
    EXPECT_EQ(tracker.HitTest({0, 0}), CRectTracker::kHitNothing);
    // The rectangle's edges are at 20 and 60 across, 20 and 50 down. Points 4 pixels before or 2
    // pixels past them hit handles, while the corner point (20, 20) itself already counts as the
    // body.
    tracker.rect = QRect(20, 20, 40, 30);
    EXPECT_EQ(tracker.HitTest({16, 16}), CRectTracker::kHitTopLeft);
    EXPECT_EQ(tracker.HitTest({62, 52}), CRectTracker::kHitBottomRight);
    EXPECT_EQ(tracker.HitTest({40, 16}), CRectTracker::kHitTop);
    EXPECT_EQ(tracker.HitTest({20, 20}), CRectTracker::kHitMiddle);
    EXPECT_EQ(tracker.HitTest({200, 200}), CRectTracker::kHitNothing);
}

}  // namespace
