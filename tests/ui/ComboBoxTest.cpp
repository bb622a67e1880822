// Skinned drop-down list: states over the arrow, 0x800 on the user's choice only, filling as a list.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QFontMetrics>

#include "Events.h"
#include "RecordingWindow.h"
#include "res/BitmapIds.h"
#include "ui/KitMessages.h"
#include "ui/SkinComboBox.h"

using namespace uitest;
using ui::CSkinComboBox;

namespace {

// Drives a skinned combo box the way a user and a program would and checks its look, its list and
// what it tells its parent. The fixture puts a 120 by 22 box with control id 1027 on a recording
// parent, and each test then sends mouse or key events to the box or calls its list functions.
// Notifications land in the parent's records, so tests call Deliver before judging them.
class ComboFixture : public ::testing::Test {
protected:
    void SetUp() override {
        combo = new CSkinComboBox(&parent);
        platform::SetControlId(combo, 1027);
        combo->SetBitmaps(res::kSkinComboBox.normal, res::kSkinComboBox.pressed, res::kSkinComboBox.hover,
                          res::kSkinComboBox.disabled);
        combo->setGeometry(10, 10, 120, 22);
        parent.show();
    }

    RecordingWindow parent;
    CSkinComboBox* combo = nullptr;
};

struct HoverCase {
    int x;
    int state;
};

TEST_F(ComboFixture, HoverOverTheArrowOnly) {
    const HoverCase cases[] = {{5, CSkinComboBox::kNormal},
                               {99, CSkinComboBox::kNormal},
                               {100, CSkinComboBox::kHover},
                               {119, CSkinComboBox::kHover},
                               {60, CSkinComboBox::kNormal}};
    // The box is 120 wide and the arrow area starts at x=100: 99 is the last plain pixel and 119
    // the last of the box. The closing x=60 shows that moving off the arrow ends the hover without
    // leaving the box.
    for (const HoverCase& c : cases) {
        HoverTo(combo, {c.x, 10});
        EXPECT_EQ(combo->State(), c.state) << "x=" << c.x;
    }
    HoverTo(combo, {110, 10});
    Leave(combo);
    EXPECT_EQ(combo->State(), CSkinComboBox::kNormal);
}

TEST_F(ComboFixture, TheOpenListIsAsWideAsItsLongestEntry) {
    const QString longest = "a picture name far longer than the box that shows the choice.tif";
    combo->AddString("short");
    combo->AddString(longest);
    combo->showPopup();
    const int needed = QFontMetrics(combo->view()->font()).horizontalAdvance(longest);
    EXPECT_GT(needed, combo->width()) << "the case needs an entry wider than the box";
    // The viewport excludes frame and scroll bar, so this is the width an entry really gets.
    EXPECT_GE(combo->view()->viewport()->width(), needed);
    combo->hidePopup();
}

TEST_F(ComboFixture, PressOnTheArrowUntilTheListCloses) {
    combo->AddString("a");
    Press(combo, {20, 10});
    EXPECT_EQ(combo->State(), CSkinComboBox::kNormal) << "only the arrow area shows pressed";
    // Closes the list so that the second press starts from a closed box.
    combo->hidePopup();
    Press(combo, {110, 10});
    EXPECT_EQ(combo->State(), CSkinComboBox::kPressed);
    combo->hidePopup();
    EXPECT_EQ(combo->State(), CSkinComboBox::kNormal);
}

TEST_F(ComboFixture, HoverAndNormalDrawDifferently) {
    HoverTo(combo, {5, 10});
    const QImage normal = combo->grab().toImage();
    HoverTo(combo, {110, 10});
    const QImage hover = combo->grab().toImage();
    EXPECT_NE(normal, hover);
}

TEST_F(ComboFixture, FillingThroughTheListInterfaceIsSilent) {
    platform::ListControl* list = platform::AsListControl(combo);
    ASSERT_EQ(list, static_cast<platform::ListControl*>(combo));
    EXPECT_EQ(list->AddString("640x480"), 0);
    EXPECT_EQ(list->AddString("1280x960"), 1);
    EXPECT_EQ(list->GetCurSel(), -1) << "adding does not select";
    list->SetCurSel(1);
    EXPECT_EQ(list->GetItemText(list->GetCurSel()), "1280x960");
    // Only indexes 0 and 1 exist, so 7 clears the selection instead of keeping entry 1.
    list->SetCurSel(7);
    EXPECT_EQ(list->GetCurSel(), -1);
    list->ResetContent();
    EXPECT_EQ(list->GetCount(), 0);
    // Without this a message still waiting in the queue would go unnoticed and the check below
    // would pass wrongly.
    RecordingWindow::Deliver();
    EXPECT_TRUE(parent.Of(ui::kMsgComboSelChange).empty());
}

TEST_F(ComboFixture, TheUsersChoiceIsPostedAndCommanded) {
    combo->AddString("a");
    combo->AddString("b");
    // Starts at entry 0 so that Down has an entry to move to. The single record expected below
    // also proves that this call stays silent.
    combo->SetCurSel(0);
    combo->setFocus();
    Key(combo, Qt::Key_Down);
    EXPECT_EQ(combo->GetCurSel(), 1);
    RecordingWindow::Deliver();
    EXPECT_EQ(parent.Of(ui::kMsgComboSelChange), (std::vector<Received>{{ui::kMsgComboSelChange, 1027, 0}}));
    EXPECT_EQ(parent.commands, (std::vector<CommandSeen>{{1027, platform::kSelChange}}));
    EXPECT_EQ(combo->State(), CSkinComboBox::kNormal);
}

}  // namespace
