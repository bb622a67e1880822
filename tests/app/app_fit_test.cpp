// Every caption fits its control in the suite's language (the app tests run once in Chinese and once in
// English): at the window's default size and at 1366 x 768, on every page with every section open, no
// label's or button's text and no entry of a drop-down list is wider than the room it is drawn in. A closed
// list shows its current choice, so its box must hold the longest of its entries. The top bar's menus are
// as wide as their longest entry.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <set>

#include "TestLanguage.h"

#include "frame_fixture.h"
#include "platform/Window.h"
#include "ui/SectionDlg.h"
#include "ui/SkinButton.h"
#include "ui/SkinComboBox.h"
#include "ui/SkinMenu.h"

namespace {

// One text of a control and the room it is drawn in.
struct DrawnText {
    QString text;
    QFont font;
    int room = 0;
};

// The texts `widget` draws: a label's or button's caption, each entry of a drop-down list.
std::vector<DrawnText> TextsOf(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget); label && !label->wordWrap()) {
        return {{label->text(), label->font(), label->contentsRect().width()}};
    }
    if (auto* button = qobject_cast<ui::CSkinButton*>(widget)) {
        return {{button->text(), button->font(), button->TextRect().width()}};
    }
    std::vector<DrawnText> texts;
    if (auto* combo = qobject_cast<ui::CSkinComboBox*>(widget); combo && !combo->TextRect().isEmpty()) {
        for (int item = 0; item < combo->count(); ++item) {
            texts.push_back({combo->itemText(item), combo->TextFont(), combo->TextRect().width()});
        }
    }
    return texts;
}

// Each text of the controls of `root` shown now that is wider than where it is drawn, with its reason.
std::set<QString> ClippedTexts(QWidget* root) {
    std::set<QString> clipped;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisible()) {
            continue;
        }
        for (const DrawnText& drawn : TextsOf(widget)) {
            if (drawn.text.isEmpty() || drawn.text.contains(u'\n')) {
                continue;
            }
            const int needed = QFontMetrics(drawn.font).horizontalAdvance(drawn.text);
            if (needed > drawn.room) {
                clipped.insert(
                    QStringLiteral("\"%1\" needs %2 px, has %3 (%4 %5)")
                        .arg(drawn.text)
                        .arg(needed)
                        .arg(drawn.room)
                        .arg(QString::fromLatin1(widget->parentWidget()->metaObject()->className()))
                        .arg(platform::ControlId(widget)));
            }
        }
    }
    return clipped;
}

class CaptionsFit : public frametest::FrameTest, public ::testing::WithParamInterface<QSize> {};

TEST_P(CaptionsFit, OnEveryPageWithEverySectionOpen) {
    MakeFrame();
    frame->resize(GetParam());
    pages::CManageView& view = *frame->ManageView();
    const std::vector<pages::CPanelPage*> pages = {&CapturePage(), &ManagePage(), &ProcessPage()};
    for (int tab = 0; tab < int(pages.size()); ++tab) {
        view.SelectTab(tab);
        // Opening a section closes the others on some pages: each is opened and looked at in turn.
        for (ui::CSectionDlg* section : pages[tab]->Sections()) {
            section->Toggle()->SetCheck(true);
            platform::NotifyParent(section->Toggle());
            QCoreApplication::processEvents();
            for (const QString& why : ClippedTexts(frame.get())) {
                ADD_FAILURE() << "tab " << tab << ", section " << section->Title().toStdString() << ": "
                              << why.toStdString();
            }
        }
    }
}

using TopBarMenus = frametest::FrameTest;

TEST_F(TopBarMenus, HoldEveryEntry) {
    MakeFrame();
    for (ui::CSkinMenu* menu : {frame->TopBar()->FileMenu(), frame->TopBar()->HelpMenu()}) {
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) {
                continue;
            }
            const int needed = QFontMetrics(menu->ItemFont()).horizontalAdvance(action->text());
            EXPECT_LE(needed, ui::CSkinMenu::TextRect(menu->actionGeometry(action)).width())
                << action->text().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    WindowSizes, CaptionsFit, ::testing::Values(QSize(1600, 1000), QSize(1366, 768)), [](const auto& info) {
        return QStringLiteral("%1x%2").arg(info.param.width()).arg(info.param.height()).toStdString();
    });

}  // namespace
