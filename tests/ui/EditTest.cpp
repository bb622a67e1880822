// Skinned edits: the number rules, their messages and the focus hand-off.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "RecordingWindow.h"
#include "WaitFor.h"
#include "res/BitmapIds.h"
#include "ui/KitMessages.h"
#include "ui/SkinEdit.h"
#include "ui/SkinNumberEdit.h"

using namespace uitest;
using ui::CSkinNumberEdit;

namespace {

// Covers number edits from the bare text rules up to typing, focus changes and messages to the
// parent. The rules are a static function fed from a table of these cases, while the fixture's
// tests send keys to a live edit with id 1064 and range 0 to 255. That edit needs an active
// window, so the fixture waits for activation before giving it the focus.
struct RuleCase {
    const char* typed;
    // -1 stands for no valid number, as after the box was emptied.
    int lastValid;
    const char* shown;
    int dropped;
    bool caretToEnd;
    int newLastValid;
    bool accepted;
};

TEST(NumberEditRules, Table) {
    // Range 0..100 throughout.
    const RuleCase cases[] = {
        {"007", 0, "7", 2, false, 7, true},
        {"0", 5, "0", 0, false, 0, true},
        {"00", 5, "0", 1, false, 0, true},
        {"100", 10, "100", 0, false, 100, true},
        {"101", 10, "10", 0, true, 10, false},
        {"", 10, "", 0, false, -1, false},
        {"500", -1, "", 0, true, -1, false},
        {"0500", 7, "7", 1, true, 7, false},
        {"99999999999999999999", 3, "3", 0, true, 3, false},
    };
    // "0500" loses one zero, is then refused as 500 and falls back to 7, yet still reports the
    // dropped zero. "00" keeps its last digit. Twenty nines exceed even 64 bits and must be
    // refused, not wrapped into range.
    for (const RuleCase& c : cases) {
        const ui::NumberEditOutcome out = CSkinNumberEdit::ApplyRules(c.typed, 0, 100, c.lastValid);
        EXPECT_EQ(out.text, QString(c.shown)) << c.typed;
        EXPECT_EQ(out.droppedLeading, c.dropped) << c.typed;
        EXPECT_EQ(out.caretToEnd, c.caretToEnd) << c.typed;
        EXPECT_EQ(out.lastValid, c.newLastValid) << c.typed;
        EXPECT_EQ(out.accepted, c.accepted) << c.typed;
    }
    EXPECT_EQ(CSkinNumberEdit::ApplyRules("3", 5, 100, 5).text, "5") << "below the minimum";
}

class EditFixture : public ::testing::Test {
protected:
    void SetUp() override {
        edit = new CSkinNumberEdit(&parent);
        platform::SetControlId(edit, 1064);
        edit->SetBitmaps(res::kBmpEdit, res::kBmpEditDisabled);
        edit->setGeometry(10, 10, 60, 20);
        edit->SetRange(0, 255);
        parent.show();
        parent.activateWindow();
        ASSERT_TRUE(testsupport::WaitFor([&] { return parent.isActiveWindow(); }));
        edit->setFocus();
    }

    RecordingWindow parent;
    CSkinNumberEdit* edit = nullptr;
};

TEST_F(EditFixture, TypingKeepsAValidNumberAndReports) {
    // The rules run after each key: "0", then "00" becomes "0", then "07" becomes "7".
    QTest::keyClicks(edit, "007");
    EXPECT_EQ(edit->text(), "7");
    EXPECT_EQ(edit->LastValid(), 7);
    EXPECT_FALSE(parent.Of(ui::kMsgEditTextUpdate).empty());
    EXPECT_EQ(parent.Of(ui::kMsgEditTextUpdate).back(), (Received{ui::kMsgEditTextUpdate, 1064, 0}));
    EXPECT_EQ(parent.Of(ui::kMsgEditUpdate).back(), (Received{ui::kMsgEditUpdate, 1064, 0}));

    QTest::keyClicks(edit, "99");  // 799 > 255
    EXPECT_EQ(edit->text(), "79");
    QTest::keyClicks(edit, "x-");
    EXPECT_EQ(edit->text(), "79") << "only digits";
}

TEST_F(EditFixture, ClearedBoxStaysEmptyOnAnOutOfRangeNumber) {
    edit->setText("12");
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->LastValid(), -1);
    // Drops the messages from the earlier edits so that only the refused text is judged.
    parent.messages.clear();
    // setText passes through the same rules; with no valid number to return to, the box goes
    // empty.
    edit->setText("900");
    EXPECT_EQ(edit->text(), "");
    EXPECT_TRUE(parent.Of(ui::kMsgEditTextUpdate).empty());
}

TEST_F(EditFixture, LosingTheFocusIsReportedToTheParent) {
    auto* other = new ui::CSkinEdit(&parent);
    other->setGeometry(10, 40, 60, 20);
    // A child added to a window that is already visible stays hidden until shown.
    other->show();
    other->setFocus();
    ASSERT_TRUE(testsupport::WaitFor([&] { return !parent.Of(ui::kMsgKillFocus).empty(); }));
    EXPECT_EQ(parent.Of(ui::kMsgKillFocus).front(), (Received{ui::kMsgKillFocus, 1064, 0}));
}

TEST_F(EditFixture, FocusAwayHandsAClickToTheGrandparent) {
    QWidget holder(&parent);
    holder.setGeometry(100, 100, 100, 50);
    auto* readOnly = new ui::CSkinEdit(&holder);
    readOnly->setGeometry(5, 5, 80, 20);
    readOnly->SetFocusAway(true);
    holder.show();
    QTest::mouseClick(readOnly, Qt::LeftButton, {}, {10, 10});
    // The fixture gave the focus to its own edit, so the window can have it only through this
    // click.
    EXPECT_TRUE(testsupport::WaitFor([&] { return parent.hasFocus(); }));
}

}  // namespace
