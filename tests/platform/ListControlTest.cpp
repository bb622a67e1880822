/*
 * Checks that combo boxes and list widgets behave alike behind one list interface obtained from
 * AsListControl. One parameterised test runs the same fill, select and reset steps on both
 * widgets, taking a fresh one from the factory in its case. The remaining tests cover what the
 * interface alone does not show: selecting from code raises no Qt signal, and other widgets or
 * null give no adapter.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <functional>
#include <memory>

#include "platform/ListControl.h"

using namespace platform;

namespace {

struct ListCase {
    const char* name;
    // Returns a new widget without a parent; the test takes ownership.
    std::function<QWidget*()> make;
    // GoogleTest finds this by argument lookup and prints the case's name instead of its raw
    // bytes.
    friend void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }
};

class ListControlTest : public testing::TestWithParam<ListCase> {};

TEST_P(ListControlTest, FillsSelectsAndStaysSilent) {
    std::unique_ptr<QWidget> widget(GetParam().make());
    ListControl* list = AsListControl(widget.get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(AsListControl(widget.get()), list) << "one adapter per widget";

    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_EQ(list->AddString("USB Camera"), 0);
    EXPECT_EQ(list->AddString("1920x1080"), 1);
    EXPECT_EQ(list->GetCount(), 2);
    // A QComboBox selects the first item added to it when empty, so the adapter has to undo that
    // to match the list widget.
    EXPECT_EQ(list->GetCurSel(), -1) << "adding does not select";
    EXPECT_EQ(list->GetItemText(1), "1920x1080");
    EXPECT_EQ(list->GetItemText(5), "");

    list->SetCurSel(1);
    EXPECT_EQ(list->GetCurSel(), 1);
    // With two items, index 9 is out of range; it clears the selection instead of leaving 1
    // selected.
    list->SetCurSel(9);
    EXPECT_EQ(list->GetCurSel(), -1);
    list->ResetContent();
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_EQ(list->GetCurSel(), -1);
}

// The case name becomes part of the test name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Widgets, ListControlTest,
                         testing::Values(ListCase{"Combo", [] { return new QComboBox; }},
                                         ListCase{"ListWidget", [] { return new QListWidget; }}),
                         [](const auto& info) { return info.param.name; });

TEST(ListControlTest, SetCurSelRaisesNoSelectionSignal) {
    QComboBox combo;
    // The spy is attached before the first item goes in, so a signal raised by AddString would be
    // counted too.
    QSignalSpy changed(&combo, &QComboBox::currentIndexChanged);
    ListControl* list = AsListControl(&combo);
    list->AddString("a");
    list->AddString("b");
    list->SetCurSel(1);
    EXPECT_EQ(changed.count(), 0);

    QListWidget box;
    QSignalSpy rowChanged(&box, &QListWidget::currentRowChanged);
    AsListControl(&box)->AddString("a");
    AsListControl(&box)->SetCurSel(0);
    EXPECT_EQ(rowChanged.count(), 0);
}

TEST(ListControlTest, OtherWidgetsAreNoLists) {
    QLabel label;
    EXPECT_EQ(AsListControl(&label), nullptr);
    EXPECT_EQ(AsListControl(nullptr), nullptr);
}

}  // namespace
