// Every control a user sees can be clicked where it is drawn: the widget under the middle of each shown
// button, box and field of every page and open section is that control (or a part of it), not a sibling
// laid over it by a larger geometry than its picture.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <optional>

#include "WaitFor.h"
#include "frame_fixture.h"
#include "pages/PanelPage.h"
#include "ui/SectionDlg.h"
#include "ui/SkinButton.h"

namespace {

using testsupport::WaitFor;

bool IsControl(const QWidget* widget) {
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QAbstractSlider*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QLineEdit*>(widget);
}

QString Name(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return QStringLiteral("%1 '%2'").arg(QString::fromLatin1(widget->metaObject()->className()),
                                         accessible ? accessible->text(QAccessible::Name) : QString());
}

// The middle of `control` in the frame's coordinates, when no ancestor clips it away (a scrolled column).
std::optional<QPoint> VisibleMiddle(const QWidget* control, const QWidget* frame) {
    const QPoint middle = control->mapTo(frame, control->rect().center());
    for (const QWidget* w = control; w && w != frame; w = w->parentWidget()) {
        if (!QRect(w->mapTo(frame, QPoint(0, 0)), w->size()).contains(middle))
            return std::nullopt;
    }
    return middle;
}

class ClickTargets : public frametest::FrameTest {
protected:
    void SetUp() override {
        frametest::FrameTest::SetUp();
        MakeFrame("sim");
    }

    // Each shown control whose middle is covered by another widget, named with its page or section.
    QStringList Covered(QWidget* root, const QString& where) const {
        QStringList covered;
        for (QWidget* control : root->findChildren<QWidget*>()) {
            if (!control->isVisible() || !IsControl(control))
                continue;
            const auto middle = VisibleMiddle(control, frame.get());
            if (!middle)
                continue;
            QWidget* hit = frame->childAt(*middle);
            if (hit && hit != control && !control->isAncestorOf(hit))
                covered << QStringLiteral("%1: %2 of %3 under %4")
                               .arg(where, Name(control), Name(control->parentWidget()), Name(hit));
        }
        return covered;
    }
};

TEST_F(ClickTargets, NoShownControlIsCoveredByAnother) {
    QStringList covered;
    for (int tab = 0; tab < 3; ++tab) {
        frame->ManageView()->SelectTab(tab);
        covered += Covered(frame.get(), QStringLiteral("tab %1").arg(tab));
        pages::CPanelPage* page = tab == 0   ? static_cast<pages::CPanelPage*>(&CapturePage())
                                  : tab == 1 ? static_cast<pages::CPanelPage*>(&ManagePage())
                                             : static_cast<pages::CPanelPage*>(&ProcessPage());
        for (ui::CSectionDlg* section : page->Sections()) {
            if (!section->isVisible())
                continue;
            if (!section->IsExpanded()) {
                section->Toggle()->click();
                ASSERT_TRUE(WaitFor([&] { return section->IsExpanded(); })) << section->Title().toStdString();
            }
            covered += Covered(section, QStringLiteral("tab %1 %2").arg(tab).arg(section->Title()));
        }
    }
    EXPECT_TRUE(covered.isEmpty()) << covered.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
