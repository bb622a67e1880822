// The thumbnail strip under the picture view: one page of the folder's pictures between two paging
// buttons, a status line below. A click opens the picture, the context menu deletes to the trash, the
// open picture is outlined and named in the status line.
#pragma once

#include <functional>

#include "panels/SkinPanel.h"

namespace live {
class CQVCaptureDoc;
}
namespace ui {
class CSkinMenu;
}

namespace library {

class CThumbListCtrl;

class CThumbStripDlg : public panels::CSkinPanel {
    Q_OBJECT
public:
    static constexpr int kDeleteCommand = 32771;
    static constexpr int kLayoutTimer = 1;

    // What the strip needs of the main window; any may be empty.
    struct Hooks {
        // The page tab: 0 capture, 1 manage, 2 process.
        std::function<int()> currentTab;
        std::function<bool()> isCompareMode;
        std::function<void(const QString&)> openInCompare;
        // Switches the main window to the processing page.
        std::function<void()> showProcessingPage;
        // The picture list changed: message 0xD00 to the fluorescence-merge and HDR panels.
        std::function<void()> stripRefreshed;
    };

    explicit CThumbStripDlg(live::CQVCaptureDoc& document, QWidget* parent = nullptr);

    void SetHooks(Hooks newHooks) { hooks = std::move(newHooks); }
    CThumbListCtrl* thumbList = nullptr;

    void RefreshStrip();
    // Lists the folder and opens its first picture; false (view emptied) when there is none to open.
    bool ShowFolderAndOpenFirst(const QString& folder);
    void HighlightCurrent(bool force);
    QString StatusText() const;

    // A click on item `item` of the page (what the list's click does).
    void ClickItem(int item);
    // Deletes the selected pictures after asking (command 32771).
    void DeleteSelected();

    int highlightPage = -1;
    int highlightIndex = -1;

protected:
    void OnCommand(int controlId, int notifyCode) override;
    void OnTimer(int id) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void EnableButtons();
    void OnHotItem(int item);
    bool OpenFirstPicture();

    live::CQVCaptureDoc& document;
    Hooks hooks;
    ui::CSkinMenu* stripMenu = nullptr;
};

}  // namespace library
