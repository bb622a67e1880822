// The thumbnail list: one page of the picture list as 100 × 80 thumbnails with the file names under
// them, in an icon view. Only the visible page is decoded, at reduced scale, so a folder of any size
// costs one page of decoding.
#pragma once

#include <QListWidget>
#include <QPixmap>
#include <QString>
#include <vector>

#include "thumbstrip/PictureList.h"

namespace picture {
struct PictureInfo;
}

namespace thumbstrip {

class CThumbListCtrl : public QListWidget {
    Q_OBJECT
public:
    static constexpr int kThumbWidth = 100;
    static constexpr int kThumbHeight = 80;
    static constexpr int kSlotWidth = 140;

    explicit CThumbListCtrl(QWidget* parent = nullptr);

    const QString& Folder() const { return folder; }
    PictureList& Model() { return model; }

    // Lists the process's current folder.
    void InitList();
    // Lists another folder from its first page; nothing happens when it is the folder shown.
    void ShowFolder(const QString& folder);
    void BuildPageThumbnails();
    void RebuildPage();
    int UpdatePageSizeFromWidth();
    void RebuildPageIfSizeChanged(int oldSize);

    void PagePrev();
    void PageNext();
    void SetPageStart(int index);
    bool CanPagePrev() const { return model.CanPagePrev(); }
    bool CanPageNext() const { return model.CanPageNext(); }
    int GetPageStart() const { return model.GetPageStart(); }
    int GetPageSize() const { return model.GetPageSize(); }
    void GetPictureList(std::vector<QString>& out) const { out = model.Paths(); }
    QString GetPathAt(int index) const { return model.PathAt(index); }

    void AddOrReplacePicture(const QString& path, bool rebuild);
    // Removes entry pageStart + pageIndex, moving its file to the trash when asked. A file that could
    // not be trashed keeps its entry: false, with the reason in *error. The caller rebuilds.
    bool RemovePicture(int pageIndex, bool deleteFile, QString* error = nullptr);
    bool RemovePictureByPath(const picture::PictureInfo& info, bool deleteFile, QString* error = nullptr);
    void RenamePicture(const picture::PictureInfo& info, const QString& newPath);
    // True when the file is gone from its folder (trashed, or already missing).
    static bool DeleteToRecycleBin(const QString& path, QString* error = nullptr);
    // The thumbnail of a path as the slot shows it; null when the path is not a picture.
    static QPixmap RenderThumbnail(const QString& path);

    // The thumbnails of the visible page, slot by slot.
    const std::vector<QPixmap>& Thumbnails() const { return thumbImages; }

Q_SIGNALS:
    // The item under the mouse, -1 when the mouse is over no item or has left the list.
    void hotItemChanged(int item);

protected:
    void leaveEvent(QEvent* e) override;

private:
    QString folder;
    PictureList model;
    std::vector<QPixmap> thumbImages;
};

}  // namespace thumbstrip
