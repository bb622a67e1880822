// The control column: the page tabs (control 132) over the capture, manage and process pages.
#pragma once

#include <array>
#include <functional>

#include "platform/Window.h"

namespace ui {
class CSkinTabCtrl;
}

namespace app {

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

    explicit CManageView(QWidget* parent);

    ui::CSkinTabCtrl* TabControl() const { return tabs; }
    CCapturePage* CapturePage() const { return capturePage; }
    CManagePage* ManagePage() const { return managePage; }
    CProcessPage* ProcessPage() const { return processPage; }

    // Called when the user picks another tab, with its index.
    void SetTabChangedHandler(std::function<void(int)> handler) { tabChanged = std::move(handler); }
    // Selects a tab as the user would (the handler runs).
    void SelectTab(int index);
    int CurrentTab() const;
    // Shows page `index` (0, 1 or 2) and hides the other two.
    void ShowOnlyPage(int index);

protected:
    void OnCommand(int controlId, int notifyCode) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    ui::CSkinTabCtrl* tabs = nullptr;
    CCapturePage* capturePage = nullptr;
    CManagePage* managePage = nullptr;
    CProcessPage* processPage = nullptr;
    std::array<CPanelPage*, 3> pages{};
    std::function<void(int)> tabChanged;
};

}  // namespace app
