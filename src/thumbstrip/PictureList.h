// The picture list behind the thumbnail strip: the pictures of one folder in listing order, shown one
// page at a time. No windows here: the list control renders what this model says.
#pragma once

#include <QRect>
#include <QString>
#include <vector>

namespace thumbstrip {

// Where a w × h picture goes in a box of boxWidth × boxHeight: scaled down to fit (aspect kept) when it
// is larger either way, centred unscaled otherwise. The thumbnail is drawn 3 pixels lower than this.
QRect FitRect(int w, int h, int boxWidth = 100, int boxHeight = 80);

// The picture kind of a path by the end of its name: the kit's format codes 1 to 17, kit::kKindVideo,
// kit::kKindRawFrame, or 0 for a file that is not a picture.
int GetPictureKind(const QString& path);

// Whether the view refuses the path: videos and the camera's raw frames, by kind (".AVI" too).
bool IsVideoOrRawFrame(const QString& path);

class PictureList {
public:
    // Appends every plain file of `folder` (ending in '/') whose kind is not 0, in the order the file system
    // enumerates them; folders are skipped and names keep their real case. False when the folder could
    // not be read (the list is then unchanged).
    bool ListFolder(const QString& folder);
    void Clear();

    int Count() const { return static_cast<int>(paths.size()); }
    const std::vector<QString>& Paths() const { return paths; }
    // Empty when the index is out of range.
    QString PathAt(int index) const;

    // Paging. Every operation leaves 0 <= pageStart <= max(0, count - pageSize).
    int GetPageStart() const { return pageStart; }
    int GetPageSize() const { return pageSize; }
    void SetPageSize(int size);
    void PagePrev();
    void PageNext();
    void SetPageStart(int index);
    void ClampPageStart();
    bool CanPagePrev() const { return pageStart != 0; }
    bool CanPageNext() const { return pageStart < Count() - pageSize; }
    // Entries of the visible page: [pageStart, pageStart + VisibleCount()).
    int VisibleCount() const;

    // Replaces the entry equal to path or inserts path at the front; the kind is not tested, an empty
    // path is ignored.
    void AddOrReplacePicture(const QString& path);
    // Erases the entry; false when the index is out of range.
    bool RemoveAt(int index);
    // Indices of the entries equal to path, ascending.
    std::vector<int> IndicesOf(const QString& path) const;
    // Every entry equal to oldPath becomes newPath.
    void RenamePicture(const QString& oldPath, const QString& newPath);

private:
    std::vector<QString> paths;
    int pageStart = 0;
    int pageSize = 6;
};

}  // namespace thumbstrip
