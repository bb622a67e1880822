// A page of the control column: collapsible sections stacked from the top, each holding one panel, on the
// page background skin.
#pragma once

#include <QPixmap>
#include <initializer_list>
#include <vector>

#include "platform/Window.h"

namespace ui {
class CSectionDlg;
}

namespace pages {

class CPanelPage : public platform::Window {
    Q_OBJECT
public:
    static constexpr int kMargin = 5;  // left edge and gap between sections
    static constexpr int kFirstTop = 22;

    explicit CPanelPage(QWidget* parent);

    // Sections in creation order; the page owns them through the widget tree.
    const std::vector<ui::CSectionDlg*>& Sections() const { return sections; }
    // Restacks the sections below the page's fixed windows, each keeping its size.
    void Relayout();

protected:
    // A new section (index = its position) titled by string `titleId` around `panel`, sized to fit it and
    // closed; its full size is recorded at once so that opening restores exactly that size.
    ui::CSectionDlg* AddSection(int titleId, QWidget* panel);
    // Opens sections at creation without the page reacting as to a user's click.
    void OpenQuietly(std::initializer_list<int> indices);
    // Top of the first section; pages with windows above their sections move it down.
    virtual int SectionsTop() const { return kFirstTop; }
    // Whether opening a section closes the others.
    virtual bool IsAccordion() const { return true; }
    virtual void RefreshPanels() {}

    platform::LResult OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void OnSectionToggled(int index, bool opened);

    std::vector<ui::CSectionDlg*> sections;
    QPixmap background;
    bool quiet = false;  // sections are being opened or closed by the page itself
};

}  // namespace pages
