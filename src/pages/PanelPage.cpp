/*
 * Stacks collapsible sections down a page and restacks them when one opens, closes or the page is
 * resized. Section toggles arrive as messages; while quiet is set they are swallowed, which lets
 * code open or close several sections and then call Relayout once.
 */
#include "pages/PanelPage.h"

#include <QPainter>
#include <algorithm>
#include <utility>

#include "res/Strings.h"
#include "ui/KitMessages.h"
#include "ui/SectionDlg.h"
#include "ui/SkinFile.h"

namespace pages {

CPanelPage::CPanelPage(QWidget* parent)
    : platform::Window(parent), background(ui::LoadSkinFile(QStringLiteral("panel_bg.bmp"))) {
    // Qt no longer clears the background first, so paintEvent has to cover the whole page.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ui::CSectionDlg* CPanelPage::AddSection(int titleId, QWidget* panel) {
    auto* section = new ui::CSectionDlg(this);
    // The index is the section's position in sections; OpenQuietly and OnSectionToggled depend on
    // that match.
    section->SetIndex(int(sections.size()));
    section->SetTitle(res::LoadString(titleId));
    section->SetContent(panel);
    if (panel != nullptr) {
        // The content stands 2 pixels below the title line; the section ends with it.
        section->resize(panel->width(), section->TitleHeight() + 2 + panel->height());
    }
    sections.push_back(section);
    // The old value is put back rather than false, so quiet blocks can nest.
    const bool wasQuiet = std::exchange(quiet, true);
    section->SetExpanded(true);
    section->SetExpanded(false);
    quiet = wasQuiet;
    section->show();
    return section;
}

// Indices out of range are skipped. As toggles are swallowed, opening one section does not close
// another, even on an accordion page.
void CPanelPage::OpenQuietly(std::initializer_list<int> indices) {
    const bool wasQuiet = std::exchange(quiet, true);
    for (int index : indices) {
        if (index >= 0 && index < int(sections.size())) {
            sections[index]->SetExpanded(true);
        }
    }
    quiet = wasQuiet;
    Relayout();
}

void CPanelPage::Relayout() {
    int top = SectionsTop();
    for (ui::CSectionDlg* section : sections) {
        section->move(kMargin, top);
        top += section->height() + kMargin;
    }
    // The page is as tall as its sections need; the scroller holding it scrolls what the column lacks.
    setMinimumHeight(top);
    if (height() < top) {
        resize(width(), top);
    } else if (const QWidget* viewport = parentWidget();
               viewport != nullptr && height() > viewport->height()) {
        // Shrinks a page left too tall: with sections ending at 900 and a viewport of 600, a
        // height of 1200 becomes 900. The resize brings Relayout back through resizeEvent, where
        // the height already fits and nothing more changes.
        resize(width(), std::max(top, viewport->height()));
    }
}

platform::LResult CPanelPage::OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) {
    if (msg == ui::kMsgSectionToggled) {
        if (!quiet) {
            OnSectionToggled(int(wParam), lParam != 0);
        }
        return 0;
    }
    return platform::Window::OnMessage(msg, wParam, lParam);
}

void CPanelPage::OnSectionToggled(int index, bool opened) {
    if (opened && IsAccordion()) {
        // One section open at a time; closing the others must not restack the page once per section.
        const bool wasQuiet = std::exchange(quiet, true);
        for (ui::CSectionDlg* section : sections) {
            if (section->Index() != index) {
                section->SetExpanded(false);
            }
        }
        quiet = wasQuiet;
    }
    Relayout();
    RefreshPanels();
}

void CPanelPage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    ui::DrawStretched(painter, rect(), background);
}

void CPanelPage::resizeEvent(QResizeEvent* e) {
    platform::Window::resizeEvent(e);
    Relayout();
}

}  // namespace pages
