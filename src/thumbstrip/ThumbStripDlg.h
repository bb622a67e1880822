// The thumbnail strip under the picture view: one page of the folder's pictures between two paging
// buttons, a status line below. A click opens the picture, the context menu deletes to the trash, the
// open picture is outlined and named in the status line.
#pragma once

#include "ui/SkinPanel.h"

namespace picture {
struct PictureInfo;
}
namespace pictureview {
class CQVCaptureDoc;
}  // namespace pictureview
namespace ui {
class CSkinMenu;
}

namespace thumbstrip {

class CThumbListCtrl;

class CThumbStripDlg : public ui::CSkinPanel {
    Q_OBJECT
public:
    static constexpr int kDeleteCommand = 32771;
    static constexpr int kLayoutTimer = 1;

    // What the strip needs of the main window.
    class Host {
    public:
        // The page tab: 0 capture, 1 manage, 2 process.
        virtual int CurrentTab() const = 0;
        virtual bool IsCompareMode() const = 0;
        // In compare mode a clicked picture also opens in the compare window.
        virtual void ShowInCompare(const QString& path) = 0;
        virtual void ShowProcessingPage() = 0;

    protected:
        ~Host() = default;
    };

    CThumbStripDlg(pictureview::CQVCaptureDoc& document, Host& host, QWidget* parent = nullptr);

    Host& GetHost() const { return host; }

    void RefreshStrip();
    // Takes pictures just written into the list (or refreshes their entries), shows the page again and,
    // when `open` is given, opens that one in the view.
    void AddPictures(const QStringList& paths, const QString& open = {});
    void AddPictureAndOpen(const QString& path) { AddPictures({path}, path); }
    // Lists the folder (the open picture stays open).
    void ShowFolder(const QString& folder);
    // Lists the folder and opens its first picture; false (view emptied) when there is none to open.
    bool ShowFolderAndOpenFirst(const QString& folder);
    QString Folder() const;
    // The pictures selected on the shown page, in page order.
    QStringList SelectedPictures() const;
    // The first picture of the list; empty when the list is.
    QString FirstPicture() const;
    // A picture renamed on disk keeps its place in the list under the new name.
    void RenamePicture(const picture::PictureInfo& info, const QString& newPath);
    // Moves the picture to the trash, and out of the list when it is listed; false with the reason when the
    // trash refused it (the picture then stays where it was).
    bool TrashPicture(const picture::PictureInfo& info, QString* error);
    void HighlightCurrent(bool force);
    QString StatusText() const;

    // A click on item `item` of the page (what the list's click does).
    void ClickItem(int item);
    // Deletes the selected pictures after asking (command 32771).
    void DeleteSelected();

    int highlightPage = -1;
    int highlightIndex = -1;

Q_SIGNALS:
    // The picture list or its selection changed (the merge panels list the selected pictures).
    void Refreshed();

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

    pictureview::CQVCaptureDoc& document;
    Host& host;
    CThumbListCtrl* thumbList = nullptr;
    ui::CSkinMenu* stripMenu = nullptr;
};

}  // namespace thumbstrip
