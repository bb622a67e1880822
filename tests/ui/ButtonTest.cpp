// Skinned buttons: check kinds, clicks, pressed state while dragging, radio groups and repeat cadence.
#include <gtest/gtest.h>

#include <QImage>

#include "Events.h"
#include "RecordingWindow.h"
#include "res/Bitmaps.h"
#include "ui/KitMessages.h"
#include "ui/SkinButton.h"
#include "ui/SkinRepeatButton.h"

using namespace uitest;
using ui::CSkinButton;

namespace {

struct StyleCase {
    unsigned style;
    int kind;
};

// The kind is read from the style's low bits as one number, not bit by bit: 0x9 is a radio button,
// while 0xB, which also contains those bits, is a check box.
TEST(SkinButton, CheckKindComesFromTheButtonStyle) {
    const StyleCase cases[] = {
        {0x0, CSkinButton::kPushButton},  {0x1, CSkinButton::kPushButton},  // push, default push
        {0x2, CSkinButton::kPushButton},                                    // plain check box
        {0x3, CSkinButton::kCheckBox},    {0x4, CSkinButton::kPushButton},  // auto check box, plain radio
        {0x9, CSkinButton::kRadioButton}, {0xB, CSkinButton::kCheckBox},    // auto radio; low bits win
    };
    for (const StyleCase& c : cases) {
        EXPECT_EQ(CSkinButton::CheckKindFromStyle(c.style), c.kind) << "style " << c.style;
    }
}

// Buttons are made as children of a recording window, so a test reads their clicks from
// parent.commands and their posted messages after Deliver().
class ButtonFixture : public ::testing::Test {
protected:
    void SetUp() override { parent.show(); }

    // The default place is 75 by 23, so points such as (5, 5) fall inside the button and (200,
    // 200) falls outside.
    CSkinButton* Make(int kind, int id, QRect at = {10, 10, 75, 23}) {
        auto* b = new CSkinButton(&parent, kind);
        platform::SetControlId(b, id);
        b->SetSkin(res::kSkinPushButton.normal, res::kSkinPushButton.pressed, res::kSkinPushButton.hover,
                   res::kSkinPushButton.disabled, 4);
        b->setGeometry(at);
        b->show();
        return b;
    }

    RecordingWindow parent;
};

// The pressed look follows the pointer while the mouse button is held, and what counts for a click
// is where the release happens.
TEST_F(ButtonFixture, DraggingOffShowsReleasedAndReleasingOutsideDoesNotClick) {
    CSkinButton* b = Make(CSkinButton::kPushButton, 1060);
    Press(b, {5, 5});
    EXPECT_TRUE(b->isDown());
    DragTo(b, {200, 200});
    EXPECT_FALSE(b->isDown());
    DragTo(b, {6, 6});
    EXPECT_TRUE(b->isDown());
    DragTo(b, {200, 200});
    // Released outside after having been pressed, left, re-entered and left again: no command may
    // come from it.
    Release(b, {200, 200});
    EXPECT_TRUE(parent.commands.empty());

    Press(b, {5, 5});
    Release(b, {5, 5});
    EXPECT_EQ(parent.commands, (std::vector<CommandSeen>{{1060, platform::kClicked}}));
    EXPECT_FALSE(b->GetCheck()) << "a push button never stays checked";
    // Setting the check by program has no effect on a push button either.
    b->SetCheck(true);
    EXPECT_FALSE(b->GetCheck());
}

TEST_F(ButtonFixture, CheckBoxTogglesByMouseAndSpace) {
    CSkinButton* b = Make(CSkinButton::kCheckBox, 1001);
    Press(b, {5, 5});
    Release(b, {5, 5});
    EXPECT_TRUE(b->GetCheck());
    // The space key takes the same path as the mouse: it toggles the box back and sends the second
    // of the two commands.
    Key(b, Qt::Key_Space);
    EXPECT_FALSE(b->GetCheck());
    EXPECT_EQ(parent.commands.size(), 2u);
}

TEST_F(ButtonFixture, HoverFollowsTheMouseAndPressClearsIt) {
    CSkinButton* b = Make(CSkinButton::kPushButton, 1);
    Enter(b, {3, 3});
    EXPECT_TRUE(b->IsHover());
    Press(b, {3, 3});
    EXPECT_FALSE(b->IsHover());
    Release(b, {3, 3});
    // The pointer has to move again after the release to bring the hover state back for the last
    // part.
    HoverTo(b, {4, 4});
    EXPECT_TRUE(b->IsHover());
    Leave(b);
    EXPECT_FALSE(b->IsHover());
}

// Radio buttons 0..2 form one group, 3..4 the next (each group begins at a marked control).
TEST_F(ButtonFixture, CheckingARadioButtonClearsOnlyItsOwnGroup) {
    std::vector<CSkinButton*> radios;
    for (int i = 0; i < 5; ++i) {
        // Rows are 25 apart and 23 high, so the buttons do not overlap: their tops lie at 10, 35,
        // 60, 85 and 110.
        radios.push_back(Make(CSkinButton::kRadioButton, 1100 + i, {10, 10 + 25 * i, 75, 23}));
    }
    ui::SetGroupStart(radios[0], true);
    ui::SetGroupStart(radios[3], true);
    radios[1]->SetCheck(true);
    radios[4]->SetCheck(true);
    // Empties the queue after the set-up, so that what is delivered later comes from the click
    // alone.
    RecordingWindow::Deliver();

    // The clicked button is checked at once, while button 1 stays checked until the queue runs;
    // for that moment two buttons of one group are checked.
    Press(radios[0], {5, 5});
    Release(radios[0], {5, 5});
    EXPECT_TRUE(radios[0]->GetCheck());
    EXPECT_TRUE(radios[1]->GetCheck()) << "the others clear when the posted message arrives";
    RecordingWindow::Deliver();
    EXPECT_FALSE(radios[1]->GetCheck());
    EXPECT_FALSE(radios[2]->GetCheck());
    EXPECT_TRUE(radios[4]->GetCheck()) << "another group is untouched";

    Press(radios[0], {5, 5});
    Release(radios[0], {5, 5});
    RecordingWindow::Deliver();
    EXPECT_TRUE(radios[0]->GetCheck()) << "clicking a checked radio button keeps it checked";
}

TEST_F(ButtonFixture, DisabledButtonWithoutDisabledBitmapShowsTheNormalOne) {
    CSkinButton* b = Make(CSkinButton::kPushButton, 1);
    // Replaces the skin from Make(): the zeros mean no hover and no disabled bitmap.
    b->SetSkin(res::kSkinPushButton.normal, res::kSkinPushButton.pressed, 0, 0, 4);
    b->setEnabled(false);
    const QImage drawn = b->grab().toImage();
    const QImage normal = res::LoadBitmap(res::kSkinPushButton.normal, b->devicePixelRatioF()).toImage();
    // A corner, away from the caption.
    EXPECT_EQ(drawn.pixelColor(1, 1), normal.pixelColor(1, 1));
}

// A button laid out wider than its bitmap (a long caption in English) still has the bitmap's frame at its
// right edge, not a cut-off bitmap with bare background after it.
TEST_F(ButtonFixture, AButtonWiderThanItsBitmapDrawsTheBitmapToItsSize) {
    CSkinButton* b = Make(CSkinButton::kPushButton, 1, {10, 10, 150, 23});
    const qreal ratio = b->devicePixelRatioF();
    const QImage drawn = b->grab().toImage();
    const QImage normal = res::LoadBitmap(res::kSkinPushButton.normal, ratio).toImage();
    // With a bitmap as wide as the button the last comparison would pass without any stretching,
    // so the test stops here instead.
    ASSERT_LT(normal.width() / ratio, 150) << "the case needs a bitmap narrower than the button";
    // Row 11 is the middle of the 23 high button, scaled to device pixels; it keeps clear of the
    // corners.
    const int middle = int(11 * ratio);
    EXPECT_EQ(drawn.pixelColor(drawn.width() - 1, middle), normal.pixelColor(normal.width() - 1, middle));
}

// The repeat timer is ticked by hand: each tick is one step at the parent.
class RepeatFixture : public ButtonFixture {
protected:
    ui::CSkinRepeatButton* MakeRepeat() {
        auto* b = new ui::CSkinRepeatButton(&parent);
        platform::SetControlId(b, 2003);
        b->setGeometry(10, 10, 14, 10);
        b->show();
        return b;
    }
    // Sends the timer's own event straight to it, so a step needs no waiting and the number of
    // steps does not depend on the machine's speed.
    static void Tick(ui::CSkinRepeatButton* b) {
        QTimerEvent tick(b->RepeatTimer().timerId());
        QCoreApplication::sendEvent(&b->RepeatTimer(), &tick);
    }
};

// Covers both ways a press can end: after ticks, when the release adds nothing, and before the
// first tick, when one step must still come.
TEST_F(RepeatFixture, HoldingStepsEveryPeriodAndAQuickClickStepsOnce) {
    ui::CSkinRepeatButton* b = MakeRepeat();
    Press(b, {3, 3});
    EXPECT_TRUE(b->RepeatTimer().isActive());
    EXPECT_EQ(b->RepeatTimer().interval(), 50) << "20 steps a second";
    for (int i = 0; i < 20; ++i) {
        Tick(b);
    }
    Release(b, {3, 3});
    EXPECT_FALSE(b->RepeatTimer().isActive());
    RecordingWindow::Deliver();
    const auto steps = parent.Of(ui::kMsgRepeatStep);
    // 20 ticks give exactly 20 steps, so neither the press nor the release adds one of its own.
    ASSERT_EQ(steps.size(), 20u) << "no extra step on release after ticks";
    EXPECT_EQ(steps.front(), (Received{ui::kMsgRepeatStep, 2003, 0}));

    // Forgets the first 20 steps, so the quick click is counted from zero.
    parent.messages.clear();
    Press(b, {3, 3});
    Release(b, {3, 3});
    RecordingWindow::Deliver();
    EXPECT_EQ(parent.Of(ui::kMsgRepeatStep).size(), 1u);
}

// No release follows in either case, so disabling and hiding must stop the timer themselves;
// otherwise the value would go on stepping.
TEST_F(RepeatFixture, LosingTheButtonMidPressStopsRepeating) {
    ui::CSkinRepeatButton* b = MakeRepeat();
    Press(b, {3, 3});
    b->setEnabled(false);
    EXPECT_FALSE(b->RepeatTimer().isActive());
    // Enabled again first, since a disabled widget takes no mouse press and the second half would
    // test nothing.
    b->setEnabled(true);
    Press(b, {3, 3});
    b->hide();
    EXPECT_FALSE(b->RepeatTimer().isActive());
}

}  // namespace
