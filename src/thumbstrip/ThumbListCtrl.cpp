/*
 * Shows one page of a picture list as icons, from three parts: the model's paths, the thumbImages
 * of the visible page and the list items. The paging methods change the model and then call
 * RebuildPage, which has the page decoded on worker threads and turns the result into items.
 * Methods that remove or rename entries leave the items as they are, so the change shows after the
 * next RebuildPage. Row numbers and pageIndex count from the page start, not from the start of the
 * list.
 */
#include "thumbstrip/ThumbListCtrl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <future>

#include "kit/CxImage.h"
#include "kit/FormatCodes.h"
#include "kit/VideoFile.h"
#include "picture/ImageProcessor.h"
#include "platform/Environment.h"
#include "res/BitmapIds.h"
#include "res/Bitmaps.h"
#include "ui/SkinFile.h"

namespace thumbstrip {

namespace {

const QColor kFrameGrey(149, 149, 149);
const QColor kFilmBand(44, 44, 44);

void DrawFilmStrip(QPainter& painter) {
    constexpr int W = CThumbListCtrl::kThumbWidth;
    constexpr int H = CThumbListCtrl::kThumbHeight;
    painter.fillRect(0, 0, W, 9, kFilmBand);
    painter.fillRect(0, H - 9, W, 9, kFilmBand);
    // Ten holes of 4 × 4 start at x = 3 and repeat every 10 pixels, so the last covers 93 to 96 of
    // the 100.
    for (int i = 0; i < 10; ++i) {
        painter.fillRect(3 + 10 * i, 3, 4, 4, Qt::white);
        painter.fillRect(3 + 10 * i, H - 7, 4, 4, Qt::white);
    }
}

// Any thread: no pixmaps here.
QImage RenderThumbnailImage(const QString& path) {
    const int kind = GetPictureKind(path);
    if (kind == 0) {
        return {};
    }
    QImage box(CThumbListCtrl::kThumbWidth, CThumbListCtrl::kThumbHeight, QImage::Format_RGB32);
    box.fill(Qt::white);
    QPainter painter(&box);
    if (kind == kit::kKindVideo) {
        // Only whether the video can be read matters here: no frame is drawn, and a readable one
        // shows as an empty film strip.
        if (!kit::ReadVideoInfo(path.toStdString(), nullptr)) {
            return res::RenderBitmap(res::kBmpVideoNotFound, box.size());
        }
        DrawFilmStrip(painter);
    } else {
        kit::CxImage picture;
        if (kind == kit::kKindRawFrame) {
            picture.FromQImage(ui::LoadSkinImage(QStringLiteral("raw.bmp")));
        } else if (!picture.LoadThumbnail(path.toStdString(), kind, CThumbListCtrl::kThumbWidth,
                                          CThumbListCtrl::kThumbHeight)) {
            picture.FromQImage(ui::LoadSkinImage(QStringLiteral("file_not_exist.bmp")));
        }
        painter.fillRect(box.rect(), kFrameGrey);
        if (picture.IsValid()) {
            const QRect fitted = FitRect(picture.GetWidth(), picture.GetHeight()).translated(0, 3);
            // A very flat picture can fit to a height of 0: 4000 × 10 gives 0.25, cut to 0.
            // Resample still gets at least 1.
            picture.Resample(std::max(1, fitted.width()), std::max(1, fitted.height()));
            picture.Draw(painter, fitted);
        }
    }
    painter.setPen(kFrameGrey);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.rect().adjusted(0, 0, -1, -1));
    return box;
}

}  // namespace

CThumbListCtrl::CThumbListCtrl(QWidget* parent) : QListWidget(parent) {
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(false);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setIconSize(QSize(kThumbWidth, kThumbHeight));
    setGridSize(QSize(kSlotWidth, kThumbHeight + 30));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without tracking, itemEntered would come only while a mouse button is held.
    setMouseTracking(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, kFrameGrey);
    colours.setColor(QPalette::Window, kFrameGrey);
    setPalette(colours);
    connect(this, &QListWidget::itemEntered, this,
            [this](QListWidgetItem* item) { Q_EMIT hotItemChanged(item != nullptr ? row(item) : -1); });
}

// Fills the model and the thumbnails but adds no items; these come with RebuildPage.
void CThumbListCtrl::InitList() {
    folder = QDir::currentPath() + QLatin1Char('/');
    model.Clear();
    model.ListFolder(folder);
    BuildPageThumbnails();
}

void CThumbListCtrl::ShowFolder(const QString& newFolder) {
    if (newFolder == folder) {
        return;
    }
    folder = newFolder;
    // ListFolder appends, so the old entries have to go first; Clear also returns to the first
    // page. A folder that cannot be read then shows as an empty page.
    model.Clear();
    clear();
    model.ListFolder(folder);
    RebuildPage();
}

// The page's pictures are decoded side by side off the user-interface thread; only the pixmaps are
// made here.
void CThumbListCtrl::BuildPageThumbnails() {
    model.ClampPageStart();
    const int count = model.VisibleCount();
    std::vector<std::future<QImage>> rendered;
    rendered.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Each task gets its own copy of the path, so the workers never touch the model.
        rendered.push_back(
            std::async(std::launch::async, RenderThumbnailImage, model.PathAt(model.GetPageStart() + i)));
    }
    // Sized by the page, not by the count: 4 pictures on a page of 6 leave two null pixmaps at the
    // end.
    thumbImages.assign(static_cast<size_t>(model.GetPageSize()), QPixmap());
    for (int i = 0; i < count; ++i) {
        // get() waits for its task, so the method returns only when the whole page is decoded. A
        // null image, as from a path whose kind is 0, leaves the slot's pixmap null.
        const QImage image = rendered[static_cast<size_t>(i)].get();
        if (!image.isNull()) {
            thumbImages[static_cast<size_t>(i)] = QPixmap::fromImage(image);
        }
    }
}

void CThumbListCtrl::RebuildPage() {
    // Comes before clear(), so that the old items stay while the new pictures are decoded.
    BuildPageThumbnails();
    setUpdatesEnabled(false);
    clear();
    for (int i = 0; i < model.VisibleCount(); ++i) {
        const QString path = model.PathAt(model.GetPageStart() + i);
        auto* item = new QListWidgetItem(QIcon(thumbImages[static_cast<size_t>(i)]),
                                         path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
        addItem(item);
    }
    setUpdatesEnabled(true);
    // Laid out now rather than on the view's delayed timer, so the page never shows empty.
    doItemsLayout();
    viewport()->update();
}

int CThumbListCtrl::UpdatePageSizeFromWidth() {
    // Whole slots only: a width of 900 gives 6, and one below 140 gives 0.
    model.SetPageSize(width() / kSlotWidth);
    thumbImages.resize(static_cast<size_t>(model.GetPageSize()));
    return model.GetPageSize();
}

void CThumbListCtrl::RebuildPageIfSizeChanged(int oldSize) {
    if (model.GetPageSize() != oldSize) {
        RebuildPage();
    }
}

void CThumbListCtrl::PagePrev() {
    model.PagePrev();
    RebuildPage();
}

void CThumbListCtrl::PageNext() {
    model.PageNext();
    RebuildPage();
}

void CThumbListCtrl::SetPageStart(int index) {
    model.SetPageStart(index);
    RebuildPage();
}

void CThumbListCtrl::AddOrReplacePicture(const QString& path, bool rebuild) {
    model.AddOrReplacePicture(path);
    if (rebuild) {
        RebuildPage();
    }
}

bool CThumbListCtrl::RemovePicture(int pageIndex, bool deleteFile, QString* error) {
    const int index = model.GetPageStart() + pageIndex;
    const QString path = model.PathAt(index);
    // The file goes first: if it cannot be trashed, neither the thumbnails nor the model change.
    if (path.isEmpty() || (deleteFile && !DeleteToRecycleBin(path, error))) {
        return false;
    }
    if (pageIndex >= 0 && pageIndex < static_cast<int>(thumbImages.size())) {
        // Closes the gap on the page, then pads with a null pixmap to keep one per slot.
        thumbImages.erase(thumbImages.begin() + pageIndex);
        thumbImages.resize(static_cast<size_t>(model.GetPageSize()));
    }
    model.RemoveAt(index);
    return true;
}

bool CThumbListCtrl::RemovePictureByPath(const picture::PictureInfo& info, bool deleteFile, QString* error) {
    // The file is trashed once, however often its path is listed; a path that is not listed gives
    // true as well.
    if (deleteFile && !DeleteToRecycleBin(info.path, error)) {
        return false;
    }
    // Last first, so that the indices still to visit stay valid.
    const std::vector<int> indices = model.IndicesOf(info.path);
    for (auto it = indices.rbegin(); it != indices.rend(); ++it) {
        model.RemoveAt(*it);
    }
    return true;
}

void CThumbListCtrl::RenamePicture(const picture::PictureInfo& info, const QString& newPath) {
    model.RenamePicture(info.path, newPath);
}

bool CThumbListCtrl::DeleteToRecycleBin(const QString& path, QString* error) {
    // A file that has already gone counts as deleted; one that stays must not vanish from the list.
    return platform::MoveToTrash(path, error) || !QFileInfo(path).exists();
}

QPixmap CThumbListCtrl::RenderThumbnail(const QString& path) {
    const QImage image = RenderThumbnailImage(path);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

void CThumbListCtrl::leaveEvent(QEvent* e) {
    QListWidget::leaveEvent(e);
    // itemEntered reports only entering, so leaving the list is reported here.
    Q_EMIT hotItemChanged(-1);
}

}  // namespace thumbstrip
