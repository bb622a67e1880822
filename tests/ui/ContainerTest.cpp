// Sections, fixed splitters, the tab strip and the popup menu.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTest>

#include "Events.h"
#include "RecordingWindow.h"
#include "WaitFor.h"
#include "res/BitmapIds.h"
#include "ui/FixedSplitter.h"
#include "ui/KitMessages.h"
#include "ui/SectionDlg.h"
#include "ui/SkinButton.h"
#include "ui/SkinMenu.h"
#include "ui/SkinTabCtrl.h"

using namespace uitest;
using ui::CFixedSplitter;
using ui::CSectionDlg;

namespace {

// Checks the widgets that hold or arrange others: collapsible sections, splitter panes, tabs and
// the popup menu. Pure size rules are tested through static functions with plain numbers, the rest
// on live widgets whose geometry, pixels and notifications are read back. The section tests share
// a fixture that places a 190 by 200 panel inside a 198 by 240 section with index 3.
class SectionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        section = new CSectionDlg(&parent);
        section->SetIndex(3);
        section->SetTitle("颜色控制");
        section->setGeometry(5, 22, 198, 240);
        panel = new QWidget;
        panel->resize(190, 200);
        section->SetContent(panel);
        parent.show();
    }
    // Reads the records without running the event loop, so a test using it right after SetExpanded
    // relies on the message being sent directly, not posted.
    std::vector<Received> Toggles() const { return parent.Of(ui::kMsgSectionToggled); }

    RecordingWindow parent;
    CSectionDlg* section = nullptr;
    QWidget* panel = nullptr;
};

TEST_F(SectionFixture, ContentSitsJustBelowTheTitleLine) {
    EXPECT_EQ(panel->parentWidget(), section);
    const QWidget* line = nullptr;
    // Searches all descendants for the title line by control id; line stays null if none matches,
    // which the assertion catches before it is used.
    for (const QWidget* w : section->findChildren<QWidget*>()) {
        line = platform::ControlId(w) == CSectionDlg::kTitleLineId ? w : line;
    }
    ASSERT_NE(line, nullptr);
    // QRect::bottom() is the last row inside the rectangle, hence the +1 to reach the first row
    // below the line.
    EXPECT_EQ(line->geometry().bottom() + 1, section->TitleHeight());
    EXPECT_EQ(panel->pos(), line->pos() + QPoint(0, 2));
    EXPECT_GT(section->TitleHeight(), 10);
    EXPECT_EQ(section->Title(), "颜色控制");
}

TEST_F(SectionFixture, FirstToggleRecordsTheFullSize) {
    section->SetExpanded(true);  // a first toggle while already full size
    EXPECT_EQ(section->FullRect().size(), QSize(198, 240));
    EXPECT_EQ(Toggles(), (std::vector<Received>{{ui::kMsgSectionToggled, 3, 1}}));

    QTest::mouseClick(section->Toggle(), Qt::LeftButton, {}, {3, 3});
    EXPECT_FALSE(section->IsExpanded());
    EXPECT_EQ(section->size(), QSize(198, section->TitleHeight()));
    // The third field carries the new state, 1 for open and 0 for collapsed.
    EXPECT_EQ(Toggles().back(), (Received{ui::kMsgSectionToggled, 3, 0}));

    // Resizing while collapsed must not replace the recorded size: opening gives a height of 240,
    // not 400.
    section->resize(198, 400);  // the page may resize it meanwhile
    section->SetExpanded(true);
    EXPECT_EQ(section->size(), QSize(198, 240)) << "later openings restore the recorded size";
    section->SetExpanded(true);
    // The three messages are open, collapse and open again; the fourth call asks for the state it
    // already has.
    EXPECT_EQ(Toggles().size(), 3u) << "no change, no message";
}

TEST_F(SectionFixture, ClickOnTheTitleBarFlipsAtOnceAndActsAfterAMoment) {
    Press(section, {30, 5});
    EXPECT_TRUE(section->Toggle()->GetCheck());
    EXPECT_TRUE(Toggles().empty());
    // The button has flipped already, but the message comes only once the event loop has run for a
    // while.
    ASSERT_TRUE(testsupport::WaitFor([&] { return !Toggles().empty(); }));
    EXPECT_TRUE(section->IsExpanded());
    // The event goes to the section itself at a point inside the panel. A title click would flip
    // the check at once, so no wait is needed to see that nothing happened.
    Press(section, panel->geometry().center());
    EXPECT_TRUE(section->Toggle()->GetCheck()) << "clicks on the panel are the panel's";
}

struct TrackCase {
    const char* what;
    std::vector<CFixedSplitter::Track> tracks;
    int available;
    std::vector<int> sizes;
};

// Each track pairs a wanted size with a minimum, and the last track takes what is left whatever it
// wants. A gap of 1 is paid between tracks: 300 - 100 - 1 - 40 - 1 leaves 158 for the third row. A
// track that gets less than its minimum drops to 0 but its gap still counts, so 100 available with
// a minimum of 120 gives 0 and 99.
TEST(FixedSplitter, TrackSizes) {
    const TrackCase cases[] = {
        {"ideal then the rest", {{210, 0}, {100, 0}}, 1000, {210, 789}},
        {"too narrow for the first", {{210, 0}, {100, 0}}, 150, {150, 0}},
        {"exactly the first", {{210, 0}, {100, 0}}, 211, {210, 0}},
        {"three rows", {{100, 0}, {40, 0}, {0, 0}}, 300, {100, 40, 158}},
        {"below minimum collapses", {{100, 120}, {10, 0}}, 100, {0, 99}},
        {"nothing", {{210, 0}, {40, 0}}, 0, {0, 0}},
    };
    for (const TrackCase& c : cases) {
        EXPECT_EQ(CFixedSplitter::TrackSizes(c.tracks, c.available, 1), c.sizes) << c.what;
    }
}

TEST(FixedSplitter, DraggingTheGapMovesNothing) {
    RecordingWindow frame;
    auto* splitter = new CFixedSplitter(1, 2, &frame);
    splitter->setGeometry(0, 0, 400, 300);
    auto* left = new QWidget;
    auto* right = new QWidget;
    splitter->SetPane(0, 0, left, {100, 100});
    splitter->SetPane(0, 1, right, {100, 100});
    splitter->FixGaps();
    splitter->SetColumnInfo(0, 210);
    splitter->RecalcLayout();
    frame.show();
    // The 400 pixels split into 210 for the left pane, 1 for the gap and 189 for the right. The
    // column width of 210 wins over the 100 given with the pane.
    EXPECT_EQ(left->geometry(), QRect(0, 0, 210, 300));
    EXPECT_EQ(right->geometry(), QRect(211, 0, 189, 300));

    // x=210 is the gap itself, the one column that belongs to neither pane.
    Press(splitter, {210, 150});
    DragTo(splitter, {300, 150});
    Release(splitter, {300, 150});
    EXPECT_EQ(left->geometry(), QRect(0, 0, 210, 300));
    EXPECT_EQ(splitter->cursor().shape(), Qt::ArrowCursor);
}

TEST(SkinTabCtrl, StripSpansThreeTabsAndOnlyTheUserNotifies) {
    // Three tabs of 69 make the width of 207; the strip starts one pixel left of the first tab and
    // ends one pixel below it.
    EXPECT_EQ(ui::CSkinTabCtrl::StripRect({0, 2, 69, 22}), QRect(-1, 0, 207, 25));
    // The selected tab's text area grows by one pixel to each side and two upward, while its
    // bottom edge stays at 24.
    EXPECT_EQ(ui::CSkinTabCtrl::TextRect({69, 2, 69, 22}, true), QRect(68, 0, 71, 24));

    RecordingWindow view;
    auto* tabs = new ui::CSkinTabCtrl(&view);
    platform::SetControlId(tabs, 132);
    tabs->SetBitmaps(res::kBmpTabs[0], res::kBmpTabs[1], res::kBmpTabs[2]);
    tabs->SetMinTabWidth(69);
    for (const char* title : {"拍摄", "管理", "处理"}) {
        tabs->addTab(title);
    }
    view.show();
    EXPECT_GE(tabs->tabRect(0).width(), 69);
    const QImage first = tabs->grab().toImage();
    tabs->SetCurSel(2);
    EXPECT_TRUE(view.commands.empty());
    const QImage third = tabs->grab().toImage();
    // The whole strip changes, not only the selected tab's area.
    const QPoint insideFirstTab = tabs->tabRect(0).center() + QPoint(0, tabs->tabRect(0).height() / 3);
    const qreal ratio = first.devicePixelRatio();
    // The grabbed image is in device pixels, so the logical point is multiplied by the ratio.
    EXPECT_NE(first.pixelColor(insideFirstTab * ratio), third.pixelColor(insideFirstTab * ratio));

    // Tab 2 is selected at this point, so clicking tab 1 is a real change and yields the only
    // command.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(tabs->GetCurSel(), 1);
    EXPECT_EQ(view.commands, (std::vector<CommandSeen>{{132, platform::kSelChange}}));
}

// A menu in the skin's colours, which every menu of the program has without being told.
class MenuFixture : public ::testing::Test {
protected:
    ui::CSkinMenu menu;
};

TEST_F(MenuFixture, SingleItemIs100By30AndHighlightsUnderTheMouse) {
    QAction* remove = menu.AppendItem(0, 32771, "删除");
    // popup() returns without waiting for a choice, unlike exec(), so the test can go on and
    // examine the open menu.
    menu.popup({100, 100});
    ASSERT_TRUE(testsupport::WaitFor([&] { return menu.isVisible(); }));
    EXPECT_EQ(menu.actionGeometry(remove).size(), QSize(100, 30));
    EXPECT_EQ(menu.size(), QSize(102, 32)) << "the item inside a 1-pixel border";

    const QImage idle = menu.grab().toImage();
    const qreal ratio = idle.devicePixelRatio();
    EXPECT_EQ(idle.pixelColor(QPoint(90, 15) * ratio), QColor(216, 220, 227));
    menu.setActiveAction(remove);
    const QImage hovered = menu.grab().toImage();
    EXPECT_EQ(hovered.pixelColor(QPoint(90, 15) * ratio), QColor(178, 183, 190));
    bool whiteText = false;
    // One pure white pixel is enough. Smoothed glyph edges are blended with the background, and
    // the highlight colour is not white, so an exact match can come only from the text.
    for (int x = 2; x < 40 && !whiteText; ++x) {
        for (int y = 5; y < 25 && !whiteText; ++y) {
            whiteText = hovered.pixelColor(QPoint(x, y) * ratio) == QColor(Qt::white);
        }
    }
    EXPECT_TRUE(whiteText);
    menu.hide();
}

TEST_F(MenuFixture, LongItemWidensTheWholeMenu) {
    QAction* shortItem = menu.AppendItem(0, 1, "Exit");
    const QString longText = "Chinese (next start) and more";
    QAction* longItem = menu.AppendItem(0, 2, longText);
    const int needed = QFontMetrics(menu.ItemFont()).horizontalAdvance(longText);
    ASSERT_GT(needed, 100) << "the text must be wider than the narrowest item for the case to mean anything";
    EXPECT_GE(ui::CSkinMenu::TextRect(menu.actionGeometry(longItem)).width(), needed);
    // Items share one width, so the long text stretches the short item too.
    EXPECT_EQ(menu.actionGeometry(shortItem).width(), menu.actionGeometry(longItem).width());
    EXPECT_EQ(menu.actionGeometry(longItem).height(), 30);
}

TEST_F(MenuFixture, ItemTextKeepsThirtyOneBytes) {
    const QString thirtyOne(31, QChar('x'));
    EXPECT_EQ(menu.AppendItem(0, 1, thirtyOne)->text(), thirtyOne);
    // Exactly 31 bytes pass unchanged above; here the two extra letters are cut off.
    EXPECT_EQ(menu.AppendItem(0, 2, thirtyOne + "yz")->text(), thirtyOne);
    // Eleven three-byte characters are 33 bytes: ten fit, none is cut in half.
    EXPECT_EQ(menu.AppendItem(0, 3, QString(11, QChar(0x5220)))->text(), QString(10, QChar(0x5220)));
    EXPECT_FALSE(menu.AppendItem(ui::CSkinMenu::kGrayed, 4, "打印")->isEnabled());
    EXPECT_EQ(ui::CSkinMenu::CommandOf(menu.actions().at(1)), 2);
}

}  // namespace
