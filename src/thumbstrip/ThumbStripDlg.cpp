/*
 * Shows one page of picture thumbnails and keeps it in step with the open document. Clicks,
 * paging, deletion and resizing arrive as signals, commands and events. The list control holds the
 * paths, the document opens them, and the host tells which tab is shown. Item numbers are rows of
 * the shown page, so GetPageStart() is added wherever a list index is needed. HighlightCurrent
 * looks up the open picture in the list and stores its place in highlightPage and highlightIndex,
 * which the item delegate reads while painting.
 */
#include "thumbstrip/ThumbStripDlg.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QStyledItemDelegate>

#include "picture/ImageProcessor.h"
#include "picture/NoteStore.h"
#include "pictureview/QVCaptureDoc.h"
#include "platform/Prompts.h"
#include "res/Bitmaps.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "res/Strings.h"
#include "thumbstrip/ThumbListCtrl.h"
#include "ui/SkinMenu.h"

namespace thumbstrip {

using namespace res::ids::thumbstrip;

namespace {

const QColor kPanelGrey(149, 149, 149);
const QColor kStatusGrey(189, 189, 189);
const QColor kOutline(213, 213, 213);
// Used both to lay out the status text and to paint the band behind it, so the two stay aligned.
constexpr int kStatusHeight = 15;

// Draws the list's items as usual and outlines the open picture's thumbnail.
class OutlineDelegate : public QStyledItemDelegate {
public:
    // The list is the delegate's parent, so Qt deletes the delegate with the list and both
    // references stay valid while it paints.
    OutlineDelegate(const CThumbStripDlg& strip, CThumbListCtrl& list)
        : QStyledItemDelegate(&list), strip(strip), list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        // Both sides are indices into the whole list. With 8 pictures to a page, highlightPage 2
        // and highlightIndex 3 give 19, which matches row 3 of the page that starts at 16. The
        // initial pair of -1 and -1 gives -9, which matches no row.
        if (list.GetPageStart() + index.row() !=
            strip.highlightIndex + list.GetPageSize() * strip.highlightPage) {
            return;
        }
        const QSize icon = list.iconSize();
        // The icon is taken to be centred in its item: in an item 100 pixels wide, an 80 pixel
        // icon starts 10 pixels in.
        QRect around(option.rect.left() + (option.rect.width() - icon.width()) / 2, option.rect.top(),
                     icon.width(), icon.height());
        // Widens the outline by 2 pixels on the left, right and bottom, but lowers its top edge by
        // 5.
        around.adjust(-2, 5, 2, 2);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(kOutline, 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(around, 7.5, 7.5);
        painter->restore();
    }

private:
    const CThumbStripDlg& strip;
    const CThumbListCtrl& list;
};

}  // namespace

CThumbStripDlg::CThumbStripDlg(pictureview::CQVCaptureDoc& document, Host& host, QWidget* parent)
    : CSkinPanel(kDialog, parent), document(document), host(host) {
    thumbList = new CThumbListCtrl(this);
    platform::SetControlId(thumbList, kList);
    thumbList->setAccessibleName(res::LoadString(res::kStrNamePictures));
    thumbList->setItemDelegate(new OutlineDelegate(*this, *thumbList));
    thumbList->setContextMenuPolicy(Qt::CustomContextMenu);
    thumbList->InitList();
    thumbList->RebuildPage();
    connect(thumbList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ClickItem(thumbList->row(item)); });
    connect(thumbList, &CThumbListCtrl::hotItemChanged, this, [this](int item) { OnHotItem(item); });
    connect(thumbList, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (thumbList->itemAt(at) != nullptr) {
            stripMenu->TrackPopupMenu(thumbList->viewport()->mapToGlobal(at), this);
        }
    });
    SkinButton(kPrevious, res::kSkinStripPrevious, 0);
    SkinButton(kNext, res::kSkinStripNext, 4);
    if (QWidget* text = Item(kStatus)) {
        // Lets the grey band drawn by paintEvent show through behind the text.
        text->setStyleSheet(QStringLiteral("background: transparent;"));
    }
    // The context menu handler connected above reads this member only when a request arrives, so
    // the menu may be created after the connection.
    stripMenu = new ui::CSkinMenu(this);
    stripMenu->AppendItem(0, kDeleteCommand, res::LoadString(res::kStrMenuDelete));
    EnableButtons();
}

// The button states are a snapshot of the list's paging position, so code that pages, resizes or
// changes the list calls this afterwards.
void CThumbStripDlg::EnableButtons() {
    EnableItem(kPrevious, thumbList->CanPagePrev());
    EnableItem(kNext, thumbList->CanPageNext());
}

QString CThumbStripDlg::StatusText() const {
    return ItemText(kStatus);
}

// The highlight is forced, so the status line names the open picture even on the capture tab,
// where an unforced call would clear it.
void CThumbStripDlg::RefreshStrip() {
    EnableButtons();
    Q_EMIT Refreshed();
    HighlightCurrent(true);
    // HighlightCurrent returns before its own repaint when no picture is open or the open one is
    // not listed, so the repaint is requested here too.
    thumbList->viewport()->update();
}

void CThumbStripDlg::AddPictures(const QStringList& paths, const QString& open) {
    for (const QString& path : paths) {
        thumbList->AddOrReplacePicture(path, false);
    }
    // One rebuild after the loop serves all the added pictures.
    thumbList->RebuildPage();
    RefreshStrip();
    if (!open.isEmpty()) {
        document.OnOpenDocument(open);
        // RefreshStrip ran while the previous picture was still open, so the highlight has to be
        // worked out again for the new one.
        HighlightCurrent(true);
    }
}

// Only the first entry is considered: if it is a video or raw frame the view is emptied, even when
// ordinary pictures follow it.
bool CThumbStripDlg::OpenFirstPicture() {
    const QString first = thumbList->GetPathAt(0);
    if (first.isEmpty() || IsVideoOrRawFrame(first)) {
        document.OpenNoFile();
        return false;
    }
    document.OnOpenDocument(first);
    HighlightCurrent(false);
    return true;
}

void CThumbStripDlg::ShowFolder(const QString& folder) {
    thumbList->ShowFolder(folder);
    RefreshStrip();
}

QString CThumbStripDlg::Folder() const {
    return thumbList->Folder();
}

// The list widget holds items for the shown page only, so rows are turned into list indices before
// their paths are fetched.
QStringList CThumbStripDlg::SelectedPictures() const {
    QStringList paths;
    for (int item = 0; item < thumbList->count(); ++item) {
        if (thumbList->item(item)->isSelected()) {
            paths.push_back(thumbList->GetPathAt(thumbList->GetPageStart() + item));
        }
    }
    return paths;
}

QString CThumbStripDlg::FirstPicture() const {
    return thumbList->GetPathAt(0);
}

void CThumbStripDlg::RenamePicture(const picture::PictureInfo& info, const QString& newPath) {
    thumbList->RenamePicture(info, newPath);
    thumbList->RebuildPage();
    // The lookup goes by path, so the renamed picture is found only if the document already
    // reports the new path.
    HighlightCurrent(false);
}

bool CThumbStripDlg::TrashPicture(const picture::PictureInfo& info, QString* error) {
    // A listed picture is removed through the list, which takes care of both file and entry; for
    // an unlisted one only the file has to go.
    const bool listed = !thumbList->Model().IndicesOf(info.path).empty();
    const bool trashed = listed ? thumbList->RemovePictureByPath(info, true, error)
                                : CThumbListCtrl::DeleteToRecycleBin(info.path, error);
    if (trashed) {
        thumbList->SetPageStart(thumbList->GetPageStart());
        RefreshStrip();
    }
    return trashed;
}

bool CThumbStripDlg::ShowFolderAndOpenFirst(const QString& folder) {
    thumbList->ShowFolder(folder);
    RefreshStrip();
    return OpenFirstPicture();
}

// Without `force`, the capture tab gets an empty status line and the outline position is left as
// it was. If no picture is open, or the open one is not in the list, the status text and outline
// also keep their last values.
void CThumbStripDlg::HighlightCurrent(bool force) {
    if (!force && host.CurrentTab() == 0) {
        SetItemText(kStatus, {});
        return;
    }
    picture::PictureInfo info;
    document.Processor().GetPictureInfo(info);
    if (info.name.isEmpty()) {
        return;
    }
    std::vector<QString> paths;
    thumbList->GetPictureList(paths);
    const auto found = std::find(paths.begin(), paths.end(), info.path);
    if (found == paths.end()) {
        return;
    }
    const int index = static_cast<int>(found - paths.begin());
    const int pageSize = thumbList->GetPageSize();
    // Index 19 with 8 pictures to a page becomes page 2, index 3. The pair holds only for the page
    // size it was divided by: at 10 to a page it would mean 23. A page size of zero avoids the
    // division and keeps the whole index in highlightIndex.
    highlightPage = pageSize > 0 ? index / pageSize : 0;
    highlightIndex = pageSize > 0 ? index % pageSize : index;
    SetItemText(kStatus, QStringLiteral(" %1%2").arg(res::LoadString(res::kStrCurrentPicture), info.name));
    thumbList->viewport()->update();
}

void CThumbStripDlg::OnHotItem(int item) {
    // A negative item means that the pointer is over no thumbnail; the status line then goes back
    // to the open picture, or to nothing on the capture tab.
    if (item >= 0 && !(host.CurrentTab() == 0)) {
        SetItemText(kStatus, thumbList->GetPathAt(thumbList->GetPageStart() + item));
        return;
    }
    HighlightCurrent(false);
}

void CThumbStripDlg::ClickItem(int item) {
    if (item < 0 || item >= thumbList->count()) {
        return;
    }
    // Qt stacks override cursors, so each way out below restores exactly once, and before a
    // message box so that the box does not show the wait cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString path = thumbList->GetPathAt(thumbList->GetPageStart() + item);
    if (IsVideoOrRawFrame(path)) {
        QApplication::restoreOverrideCursor();
        // The click has already selected the item; deselecting it keeps a picture that was not
        // opened out of the selection.
        thumbList->item(item)->setSelected(false);
        platform::Prompts().MessageBox(res::kStrFormatNotShown, platform::MB_OK, window());
        return;
    }
    if (!QFileInfo::exists(path)) {
        QApplication::restoreOverrideCursor();
        platform::Prompts().MessageBox(res::kStrFileNotExist, platform::MB_OK, window());
        // The file is already gone, so only the list entry is dropped. RemovePicture takes the row
        // on the page, not the list index.
        thumbList->RemovePicture(item, false);
        thumbList->RebuildPage();
        EnableButtons();
        return;
    }
    document.OnOpenDocument(path);
    HighlightCurrent(true);
    QApplication::restoreOverrideCursor();
    // The document has the picture by now, but the capture tab does not show it, so it goes to the
    // compare window or the user is offered the processing page.
    if (host.CurrentTab() == 0) {
        if (host.IsCompareMode()) {
            host.ShowInCompare(path);
        } else if (platform::Prompts().MessageBox(
                       res::kStrAskShowPicture, platform::MB_YESNO | platform::MB_ICONQUESTION, window(),
                       res::LoadString(res::kStrAskShowPictureCaption)) == platform::IDYES) {
            host.ShowProcessingPage();
        }
    }
    thumbList->viewport()->update();
}

void CThumbStripDlg::DeleteSelected() {
    if (platform::Prompts().MessageBox(res::kStrConfirmDelete, platform::MB_YESNO | platform::MB_ICONQUESTION,
                                       window(), res::LoadString(res::kStrAttention)) == platform::IDNO) {
        return;
    }
    // The paths and the open picture are read before anything is removed, so the loop compares
    // against the state the user confirmed.
    std::vector<QString> paths;
    thumbList->GetPictureList(paths);
    picture::PictureInfo open;
    document.Processor().GetPictureInfo(open);
    bool openDeleted = false;
    QStringList failures;
    // Runs from the last row up, so a removal shifts only entries already visited: with rows 2 and
    // 5 selected, removing 5 leaves 2 where it was, and the indices into `paths` still match.
    for (int item = thumbList->count() - 1; item >= 0; --item) {
        if (!thumbList->item(item)->isSelected()) {
            continue;
        }
        const QString path = paths[static_cast<size_t>(thumbList->GetPageStart() + item)];
        // The note goes only with its picture, so its time is taken while the file is still there.
        const auto created =
            static_cast<std::time_t>(picture::CreationTime(QFileInfo(path)).toSecsSinceEpoch());
        QString error;
        if (!thumbList->RemovePicture(item, true, &error)) {
            // One refusal does not stop the rest. The picture keeps its note, and the reasons are
            // shown together in a single box after the page is rebuilt.
            failures << error;
            continue;
        }
        openDeleted = openDeleted || (!open.path.isEmpty() && path == open.path);
        document.Processor().DeleteNoteFile(QFileInfo(path).fileName(), created);
    }
    thumbList->RebuildPage();
    EnableButtons();
    Q_EMIT Refreshed();
    if (!failures.isEmpty()) {
        platform::Prompts().MessageBox(failures.join(QLatin1Char('\n')),
                                       platform::MB_OK | platform::MB_ICONWARNING, window());
    }
    // With the open picture gone, the strip returns to its first page and opens the first
    // remaining picture, or empties the view if there is none it can open.
    if (openDeleted) {
        thumbList->SetPageStart(0);
        OpenFirstPicture();
    }
}

void CThumbStripDlg::OnCommand(int controlId, int notifyCode) {
    switch (controlId) {
        case kPrevious:
            thumbList->PagePrev();
            // The outline position counts from the start of the list, so paging does not alter it;
            // this call resets a status line that may still show a hovered path.
            HighlightCurrent(false);
            EnableButtons();
            break;
        case kNext:
            thumbList->PageNext();
            HighlightCurrent(false);
            EnableButtons();
            break;
        case kDeleteCommand:
            DeleteSelected();
            break;
        default:
            CSkinPanel::OnCommand(controlId, notifyCode);
            break;
    }
}

void CThumbStripDlg::OnTimer(int id) {
    if (id != kLayoutTimer) {
        CSkinPanel::OnTimer(id);
        return;
    }
    // Stops the timer on its first tick, so one resize leads to one pass here.
    KillTimer(kLayoutTimer);
    // Taken before the update, because the rebuild below compares it with the new page size.
    const int oldSize = thumbList->GetPageSize();
    thumbList->UpdatePageSizeFromWidth();
    thumbList->RebuildPageIfSizeChanged(oldSize);
    HighlightCurrent(false);
    thumbList->viewport()->repaint();
    EnableButtons();
}

// The 20 in the button position lifts the buttons 10 pixels above the middle. For a 500 by 120
// strip and 30 by 40 buttons, they stand at x 5 and 465, both at y 30; the list runs from x 45 to
// 461 and is 105 high. The limits at zero keep a very small strip from giving negative sizes.
void CThumbStripDlg::resizeEvent(QResizeEvent*) {
    const QSize button = res::BitmapSize(res::kSkinStripPrevious.normal);
    const int bw = button.width();
    const int bh = button.height();
    const int w = width();
    const int h = height();
    if (QWidget* previous = Item(kPrevious)) {
        previous->setGeometry(5, (h - bh - 20) / 2, bw, bh);
    }
    if (QWidget* next = Item(kNext)) {
        next->setGeometry(w - bw - 5, (h - bh - 20) / 2, bw, bh);
    }
    thumbList->setGeometry(bw + 15, 0, std::max(0, w - 2 * bw - 24), std::max(0, h - kStatusHeight));
    if (QWidget* text = Item(kStatus)) {
        text->setGeometry(bw + 12, h - kStatusHeight, std::max(0, w - 2 * bw - 24), kStatusHeight);
    }
    // The page size follows once the new size has settled.
    SetTimer(kLayoutTimer, 2);
}

void CThumbStripDlg::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kPanelGrey);
    painter.fillRect(0, height() - kStatusHeight, width(), kStatusHeight, kStatusGrey);
}

void CThumbStripDlg::leaveEvent(QEvent* e) {
    CSkinPanel::leaveEvent(e);
    // Replaces a hovered path that would otherwise stay in the status line.
    HighlightCurrent(false);
}

}  // namespace thumbstrip
