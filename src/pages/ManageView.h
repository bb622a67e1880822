// The control column: the page tabs (control 132) over the capture, manage and process pages.
#pragma once

#include <array>

#include "pages/PagePeers.h"
#include "platform/Window.h"

namespace ui {
class CSkinTabCtrl;
}

class QScrollArea;

namespace pages {

class CCapturePage;
class CManagePage;
class CProcessPage;
class CPanelPage;

class CManageView : public platform::Window {
    Q_OBJECT
public:
    static constexpr int kTabControlId = 132;
    static constexpr int kMinTabWidth = 69;
    static constexpr int kPageTop = 24;

    CManageView(const PagePeers& peers, QWidget* parent);

    ui::CSkinTabCtrl* TabControl() const { return tabs; }
    CCapturePage* CapturePage() const { return capturePage; }
    CManagePage* ManagePage() const { return managePage; }
    CProcessPage* ProcessPage() const { return processPage; }

    // Selects a tab as the user would (TabChanged is announced).
    void SelectTab(int index);
    int CurrentTab() const;
    // Shows page `index` (0, 1 or 2) and hides the other two.
    void ShowOnlyPage(int index);

Q_SIGNALS:
    // The user picked another tab, or the program selected one as the user would.
    void TabChanged(int index);

protected:
    void OnCommand(int controlId, int notifyCode) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    ui::CSkinTabCtrl* tabs = nullptr;
    CCapturePage* capturePage = nullptr;
    CManagePage* managePage = nullptr;
    CProcessPage* processPage = nullptr;
    std::array<CPanelPage*, 3> pages{};
    // Each page scrolls when its open sections are taller than the column (a small screen).
    std::array<QScrollArea*, 3> scrollers{};
};

}  // namespace pages
