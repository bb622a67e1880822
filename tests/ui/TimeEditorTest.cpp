// Time editor: field bounds from the range, value splitting, steps and typing.
#include <gtest/gtest.h>

#include <QTest>

#include "RecordingWindow.h"
#include "WaitFor.h"
#include "res/BitmapIds.h"
#include "ui/KitMessages.h"
#include "ui/SkinNumberEdit.h"
#include "ui/SkinRepeatButton.h"
#include "ui/TimeEditor.h"

using namespace uitest;
using ui::TimeRange;
using B = TimeRange::Bounds;

namespace {

// One row: a range of lo to hi in total milliseconds, and the lowest and highest number each field
// may then show. When the lower limit alone exceeds what a field can show, both ends sit at the
// field's top: 120'000 ms is 120 seconds, so the seconds row expects 59 to 59.
struct BoundsCase {
    int lo, hi;
    B minutes, seconds, millis;
};

TEST(TimeRange, FieldBoundsFollowTheRange) {
    const BoundsCase cases[] = {
        {1, 100, {0, 0}, {0, 0}, {1, 100}},
        {1, 3'600'000, {0, 60}, {0, 59}, {0, 999}},
        {1, 5'000, {0, 0}, {0, 5}, {0, 999}},
        {250, 900, {0, 0}, {0, 0}, {250, 900}},
        {0, 0, {0, 0}, {0, 0}, {1, 1}},  // never below 1 ms
        {2'000, 30'000, {0, 0}, {2, 30}, {999, 999}},
        {120'000, 600'000, {2, 10}, {59, 59}, {999, 999}},
    };
    // A fresh TimeRange for each row keeps one row's range from leaking into the next.
    for (const BoundsCase& c : cases) {
        TimeRange r;
        r.SetRange(c.lo, c.hi);
        EXPECT_EQ(r.FieldBounds(TimeRange::kMinutes), c.minutes) << c.lo << ".." << c.hi;
        EXPECT_EQ(r.FieldBounds(TimeRange::kSeconds), c.seconds) << c.lo << ".." << c.hi;
        EXPECT_EQ(r.FieldBounds(TimeRange::kMilliseconds), c.millis) << c.lo << ".." << c.hi;
    }
}

// The lower limit is always 1 here. m, s and l are the minutes, seconds and milliseconds expected
// after SetValue(set).
struct ValueCase {
    int hi;
    int set;
    int m, s, l;
};

// The limit works on each field, not on the total. 61'234 splits into 1 min, 1 s and 234 ms. With
// a limit of 5'000, 7'500 keeps its 500 ms while 7 s is cut to 5, so the fields add up to 5'500.
TEST(TimeRange, SetValueSplitsAndLimitsEachField) {
    const ValueCase cases[] = {
        {3'600'000, 61'234, 1, 1, 234},
        {3'600'000, 3'600'000, 60, 0, 0},
        {3'600'000, 9'000'000, 60, 0, 0},
        {100, 1, 0, 0, 1},
        {100, 250, 0, 0, 100},
        {5'000, 7'500, 0, 5, 500},
    };
    for (const ValueCase& c : cases) {
        TimeRange r;
        // The range goes in first because SetValue cuts each field to the bounds in force.
        r.SetRange(1, c.hi);
        r.SetValue(c.set);
        EXPECT_EQ(r.Value(TimeRange::kMinutes), c.m) << c.set;
        EXPECT_EQ(r.Value(TimeRange::kSeconds), c.s) << c.set;
        EXPECT_EQ(r.Value(TimeRange::kMilliseconds), c.l) << c.set;
    }
}

// Start value and expected result are totals in milliseconds within 1 to hi; `what` names the row
// when it fails.
struct StepCase {
    const char* what;
    int hi;
    int from;
    TimeRange::Field field;
    bool up;
    int expected;
};

// A step up that overshoots may drop the smaller fields to fit. With a limit of 90'500, a minute
// on 30'700 makes 90'700, so the 700 ms go and 90'000 remains. If the step is too far even then,
// nothing changes: a second on 90'100 would still be 91'000. A field at its own top does not carry
// into the next one.
TEST(TimeRange, Steps) {
    constexpr int kHour = 3'600'000;
    const StepCase cases[] = {
        {"minutes up to the limit drops seconds", kHour, 59 * 60'000 + 30'000, TimeRange::kMinutes, true,
         kHour},
        {"minutes up below the limit", kHour, 61'500, TimeRange::kMinutes, true, 121'500},
        {"minutes up at the limit", kHour, kHour, TimeRange::kMinutes, true, kHour},
        {"minutes up keeps seconds under the limit", 90'500, 30'200, TimeRange::kMinutes, true, 90'200},
        {"minutes up drops millis over the limit", 90'500, 30'700, TimeRange::kMinutes, true, 90'000},
        {"seconds up do not carry", kHour, 59'000, TimeRange::kSeconds, true, 59'000},
        {"seconds up", kHour, 1'000, TimeRange::kSeconds, true, 2'000},
        {"seconds up to the limit drops millis", 90'500, 89'700, TimeRange::kSeconds, true, 90'000},
        {"seconds up past the limit", 90'500, 90'100, TimeRange::kSeconds, true, 90'100},
        {"millis up", 5'000, 10, TimeRange::kMilliseconds, true, 11},
        {"millis up at the field bound", 5'000, 999, TimeRange::kMilliseconds, true, 999},
        {"millis up at the limit", 90'500, 90'500, TimeRange::kMilliseconds, true, 90'500},
        {"millis down at 1 keeps 1", kHour, 1, TimeRange::kMilliseconds, false, 1},
        {"millis down", kHour, 1'005, TimeRange::kMilliseconds, false, 1'004},
        {"seconds down to zero becomes 1 ms", kHour, 1'000, TimeRange::kSeconds, false, 1},
        {"minutes down at 0", kHour, 5'000, TimeRange::kMinutes, false, 5'000},
        {"minutes down", kHour, 125'000, TimeRange::kMinutes, false, 65'000},
    };
    for (const StepCase& c : cases) {
        TimeRange r;
        r.SetRange(1, c.hi);
        r.SetValue(c.from);
        // Exactly one step is taken. Going down, a total of 0 is lifted to the minimum, so 1'000
        // less one second gives 1.
        c.up ? r.StepUp(c.field) : r.StepDown(c.field);
        EXPECT_EQ(r.GetValue(), c.expected) << c.what;
    }
}

// Typing replaces one field and keeps the others, and then the total is held within the range. 99
// minutes beside 30 s is over the hour and becomes exactly 3'600'000.
TEST(TimeRange, TypedNumbers) {
    TimeRange r;
    r.SetRange(1, 3'600'000);
    r.SetValue(30'000);
    r.ApplyTyped(TimeRange::kMinutes, 99);
    EXPECT_EQ(r.GetValue(), 3'600'000) << "over the limit gives the limit";
    r.SetValue(30'000);
    r.ApplyTyped(TimeRange::kSeconds, 0);
    EXPECT_EQ(r.GetValue(), 1) << "all zero gives 1 ms";
    // This goes on from the 1 ms left by the step above: 2 minutes plus that 1 ms is 120'001.
    r.ApplyTyped(TimeRange::kMinutes, 2);
    EXPECT_EQ(r.GetValue(), 120'001);

    r.SetRange(1000, 3'600'000);  // long exposure starts at one second
    r.SetValue(5000);
    r.ApplyTyped(TimeRange::kSeconds, 0);
    EXPECT_EQ(r.GetValue(), 1000) << "under the minimum gives the minimum";
}

// Runs a real editor inside a window that records its messages, starting one minute step short of
// the limit.
class TimeEditorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        editor = new ui::CTimeEditor;
        // 1101 is the control's id; it comes back as the second value of each edit report checked
        // below.
        ASSERT_TRUE(editor->Create(&parent, {10, 10, 200, 32}, 1101, res::kBmpTimeField,
                                   res::kSkinTimeConfirm.normal));
        editor->SetRange(1, 3'600'000);
        editor->SetValue(59 * 60'000 + 30'000);
        parent.show();
        parent.activateWindow();
        // A widget gets keyboard focus only in an active window, and activation arrives later
        // through the event loop, so it is waited for.
        ASSERT_TRUE(testsupport::WaitFor([&] { return parent.isActiveWindow(); }));
        // Whatever setting up reported is dropped, so a test sees only its own messages.
        parent.messages.clear();
    }
    // Joins the three texts as the fields show them, without padding: 59 min 30 s reads 59:30:0.
    QString Shown() const {
        QStringList parts;
        for (auto f : {TimeRange::kMinutes, TimeRange::kSeconds, TimeRange::kMilliseconds}) {
            parts << editor->FieldEdit(f)->text();
        }
        return parts.join(':');
    }

    RecordingWindow parent;
    ui::CTimeEditor* editor = nullptr;
};

TEST_F(TimeEditorFixture, StepButtonTicksStepAndReport) {
    EXPECT_EQ(Shown(), "59:30:0");
    ui::CSkinRepeatButton* up = editor->UpButton(TimeRange::kMinutes);
    QTest::mousePress(up, Qt::LeftButton, {}, {3, 3});
    QTest::mouseRelease(up, Qt::LeftButton, {}, {3, 3});
    // The value is polled, not read at once, so the step may also arrive through the event loop
    // after the release.
    ASSERT_TRUE(testsupport::WaitFor([&] { return editor->GetValue() == 3'600'000; }));
    EXPECT_EQ(Shown(), "60:0:0");
    // Only the last report is compared, so the test does not fix how many a click sends.
    EXPECT_EQ(parent.Of(ui::kMsgTimeEdited).back(), (Received{ui::kMsgTimeEdited, 1101, 0}));
}

// Typed text is pending until the field is left: meanwhile the confirm button stands in for the
// step button, and leaving the field applies and limits the number.
TEST_F(TimeEditorFixture, TypingShowsConfirmAndLeavingAppliesTheLimit) {
    ui::CSkinNumberEdit* minutes = editor->FieldEdit(TimeRange::kMinutes);
    minutes->setFocus();
    ASSERT_TRUE(testsupport::WaitFor([&] { return minutes->hasFocus(); }));
    // With the old text selected, the typed 99 replaces the 59 instead of being added to it.
    minutes->selectAll();
    QTest::keyClicks(minutes, "99");
    EXPECT_TRUE(editor->ConfirmButton(TimeRange::kMinutes)->isVisible());
    EXPECT_FALSE(editor->UpButton(TimeRange::kMinutes)->isVisible());
    EXPECT_FALSE(parent.Of(ui::kMsgTimeEdited).empty()) << "typing started";
    // Cleared here so that the count at the end covers only what leaving the field sends.
    parent.messages.clear();

    // Focus moves without a click, which shows that leaving the field is enough to apply the
    // number.
    editor->ConfirmButton(TimeRange::kMinutes)->setFocus();
    ASSERT_TRUE(testsupport::WaitFor([&] { return !minutes->hasFocus(); }));
    EXPECT_EQ(editor->GetValue(), 3'600'000);
    EXPECT_EQ(Shown(), "60:0:0");
    EXPECT_FALSE(editor->ConfirmButton(TimeRange::kMinutes)->isVisible());
    EXPECT_TRUE(editor->UpButton(TimeRange::kMinutes)->isVisible());
    EXPECT_EQ(parent.Of(ui::kMsgTimeEdited).size(), 1u);
}

// The field has focus while the program changes its text, the case most easily mistaken for
// typing. Neither the confirm button nor an edit report may follow.
TEST_F(TimeEditorFixture, SettingTheValueIsNotTyping) {
    editor->FieldEdit(TimeRange::kSeconds)->setFocus();
    ASSERT_TRUE(testsupport::WaitFor([&] { return editor->FieldEdit(TimeRange::kSeconds)->hasFocus(); }));
    parent.messages.clear();
    editor->SetValue(5'000);
    EXPECT_FALSE(editor->ConfirmButton(TimeRange::kSeconds)->isVisible());
    EXPECT_TRUE(parent.Of(ui::kMsgTimeEdited).empty());
}

// The confirm buttons are checked although they are hidden outside typing, since a field must not
// offer an enabled one later.
TEST_F(TimeEditorFixture, EnableCoversEveryPart) {
    editor->Enable(false);
    for (auto f : {TimeRange::kMinutes, TimeRange::kSeconds, TimeRange::kMilliseconds}) {
        EXPECT_FALSE(editor->FieldEdit(f)->isEnabled());
        EXPECT_FALSE(editor->UpButton(f)->isEnabled());
        EXPECT_FALSE(editor->DownButton(f)->isEnabled());
        EXPECT_FALSE(editor->ConfirmButton(f)->isEnabled());
    }
}

}  // namespace
