/*
 * Joins the pixels, the view, the adjustments, the overlays and the file handling into one object
 * that draws, prints, edits, opens and saves a picture. Screen, paper and flattened output share
 * DrawOverlays, which depends on the zoom stored in the view, so some callers change that zoom
 * around the call. Both ways of saving end in WriteImage, which settles the scale and picks the
 * writer. The picture's lock keeps the preview worker away from half-made changes; methods holding
 * it call others that take it again, so it has to be recursive.
 */
#include "picture/ImageProcessor.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "kit/FormatCodes.h"
#include "measurelib/QVMeasure.h"
#include "picture/PictureScale.h"
#include "platform/Prompts.h"
#include "platform/ReasonText.h"

namespace picture {

CImageProcessor::CImageProcessor() = default;

CImageProcessor::~CImageProcessor() = default;

// The new painter replaces the earlier one of that kind. An empty one switches the overlay off,
// since DrawOverlays tests each before calling it.
void CImageProcessor::SetOverlay(Overlay which, OverlayPainter painter) {
    (which == Overlay::Label ? labelOverlay : measureOverlay) = std::move(painter);
}

QSize CImageProcessor::PictureSize() const {
    int width = 0;
    int height = 0;
    GetImageSize(&width, &height);
    return QSize(width, height);
}

void CImageProcessor::ZoomToFit(const QRect& rect) {
    view.ZoomToFit(rect, PictureSize());
}

QRect CImageProcessor::PictureRect(const QSize& clientSize) const {
    return view.PictureRect(clientSize, PictureSize());
}

void CImageProcessor::DrawOverlays(QPainter& painter, const QRect& rect, float scale) {
    painter.save();
    // The stamp is sized by the view's zoom, not by the scale argument, so a caller drawing at
    // another size must set the view's zoom first. It is drawn before the two painters and so lies
    // beneath them.
    labels.Draw(painter, rect, PictureSize(), view.Zoom(), picture.Identity().time);
    painter.restore();
    for (const OverlayPainter* overlay : {&labelOverlay, &measureOverlay}) {
        if (*overlay) {
            painter.save();
            (*overlay)(painter, rect, scale);
            painter.restore();
        }
    }
}

// Qt paints every widget into its backing store and shows it in one step, which is the off-screen
// buffer that keeps the view from flickering.
void CImageProcessor::Draw(const PictureViewport& viewport, QPainter& painter) {
    const QSize client = viewport.ClientSize();
    const QPoint scroll = viewport.ScrollPosition();
    // At least the client area is filled, so a picture smaller than the window leaves no unpainted
    // border.
    const QSize extent = viewport.ScrollSize().expandedTo(client);
    // Qt's brush patterns repeat every 8 pixels, so shifting the origin by the scroll position
    // modulo 8 makes the pattern move with the picture: a scroll of 10 gives -2.
    painter.setBrushOrigin(QPoint(-scroll.x() % 8, -scroll.y() % 8));
    painter.fillRect(QRect(-scroll, extent), view.Background());
    std::lock_guard guard(picture.Lock());
    if (!HasImage()) {
        return;
    }
    // The view keeps the rectangle in scrolled coordinates, while drawing needs it relative to the
    // window, hence the separate shifted copy.
    view.SetImageRect(PictureRect(client));
    const QRect onScreen = view.ImageRect().translated(-scroll);
    // Below 1:1 the kit blits a stretch it keeps until the pixels or the size change.
    picture.Current()->Draw(painter, onScreen);
    // The overlay painters never get a scale below 0.1: at a zoom of 0.05 they still receive 0.1,
    // while the picture is drawn at its real size.
    DrawOverlays(painter, onScreen, std::max(view.Zoom(), 0.1f));
    view.CropTracker().Draw(painter);
}

void CImageProcessor::DrawIntoWindow(QPainter& painter, const QRect& clientRect) {
    std::lock_guard guard(picture.Lock());
    if (!HasImage()) {
        return;
    }
    // There is no scrolling here, so the stored rectangle itself is moved to the corner of the
    // given area.
    view.SetImageRect(PictureRect(clientRect.size()).translated(clientRect.topLeft()));
    picture.Current()->Draw(painter, view.ImageRect());
    DrawOverlays(painter, view.ImageRect(), std::max(view.Zoom(), 0.1f));
    view.CropTracker().Draw(painter);
}

QRect CImageProcessor::PrintPlacement(int width, int height, float zoom, const QSize& page,
                                      const QPoint& dpi) {
    // The namespace is needed: without it the member would call itself.
    return picture::PrintPlacement(width, height, zoom, page, dpi);
}

QRect CImageProcessor::Print(QPainter& painter, const QSize& page, const QPoint& dpi) {
    kit::CxImage copy;
    {
        // The lock is held only while copying, so slow printing does not hold up the preview
        // worker.
        std::lock_guard guard(picture.Lock());
        if (!HasImage()) {
            return {};
        }
        copy.Copy(*picture.Current());
    }
    // Paper has no transparency: what would show through prints as white.
    if (copy.HasAlpha()) {
        QImage flat(copy.GetWidth(), copy.GetHeight(), QImage::Format_RGB888);
        flat.fill(Qt::white);
        QPainter onWhite(&flat);
        onWhite.drawImage(0, 0, copy.ToQImage());
        // Painting has to end before the finished image is read.
        onWhite.end();
        copy.FromQImage(flat);
    }
    const float shownZoom = view.Zoom();
    const QRect placement = PrintPlacement(copy.GetWidth(), copy.GetHeight(), shownZoom, page, dpi);
    copy.Draw(painter, placement);
    // The stamp reads the view's zoom, so it is set to device dots per picture pixel for the
    // overlays: 1000 pixels placed over 2500 dots give 2.5. The placement was computed beforehand
    // from the zoom on screen, which is put back afterwards.
    view.SetZoom(static_cast<float>(placement.width()) / static_cast<float>(copy.GetWidth()));
    // The measurement painter set in CreateMeasure reads this flag during the call below.
    printingOverlays = true;
    DrawOverlays(painter, placement, view.Zoom());
    printingOverlays = false;
    view.SetZoom(shownZoom);
    return placement;
}

QRect CImageProcessor::Print(QPrinter& printer) {
    QPainter painter;
    // A printer that cannot be started gives the same empty rectangle as having no picture.
    if (!painter.begin(&printer)) {
        return {};
    }
    const QRect placement = Print(painter, QSize(printer.width(), printer.height()),
                                  QPoint(printer.logicalDpiX(), printer.logicalDpiY()));
    painter.end();
    return placement;
}

bool CImageProcessor::RunPrintCommand(int command, QWidget* owner) {
    if (!HasImage()) {
        return false;
    }
    return picture::RunPrintCommand(command, owner, [this](QPrinter& printer) { return Print(printer); });
}

void CImageProcessor::FlattenOverlays() {
    std::lock_guard guard(picture.Lock());
    if (!HasImage()) {
        return;
    }
    kit::CxImage& current = *picture.Current();
    const QRect full(0, 0, current.GetWidth(), current.GetHeight());
    QImage canvas(full.size(), QImage::Format_RGB888);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    current.Draw(painter, full);
    // The zoom stays at 1 afterwards. A caller that wants the former zoom must remember it, as
    // SavePicture does.
    view.SetZoom(1.0f);
    DrawOverlays(painter, full, 1.0f);
    painter.end();
    current.FromQImage(canvas);
}

// The pictures and the requests change together under the lock, so the preview worker never applies
// requests of before to pixels of after.
void CImageProcessor::Commit() {
    std::lock_guard guard(picture.Lock());
    // Without this, a slider moved just before the commit would be lost, because the reset below
    // drops requests the worker has not reached.
    if (HasImage() && AdjustmentPending()) {
        RecomputePreview();
    }
    picture.Commit();
    adjust.Reset();
}

void CImageProcessor::Revert() {
    std::lock_guard guard(picture.Lock());
    picture.Revert();
    adjust.Reset();
}

void CImageProcessor::ResetAdjustments() {
    std::lock_guard guard(picture.Lock());
    adjust.Reset();
}

void CImageProcessor::SetBrightness(int value) {
    if (HasImage()) {
        adjust.SetBrightness(value);
    }
}

void CImageProcessor::SetGammaPercent(int value) {
    if (HasImage()) {
        adjust.SetGammaPercent(value);
    }
}

void CImageProcessor::SetContrast(int value) {
    if (HasImage()) {
        adjust.SetContrast(value);
    }
}

void CImageProcessor::SetSaturation(int value) {
    if (HasImage()) {
        adjust.SetSaturation(value);
    }
}

bool CImageProcessor::RotateLeft() {
    return picture.EditGeometry([](kit::CxImage& image) { return image.RotateLeft(); });
}

bool CImageProcessor::RotateRight() {
    return picture.EditGeometry([](kit::CxImage& image) { return image.RotateRight(); });
}

bool CImageProcessor::MirrorImage() {
    return picture.EditGeometry([](kit::CxImage& image) { return image.Mirror(); });
}

bool CImageProcessor::FlipImage() {
    return picture.EditGeometry([](kit::CxImage& image) { return image.Flip(); });
}

QPoint CImageProcessor::ViewToImage(const PictureViewport& viewport, int x, int y) const {
    return view.ViewToImage(viewport, PictureSize(), x, y);
}

bool CImageProcessor::PanTo(PictureViewport& viewport, int x, int y) {
    const QSize size = PictureSize();
    const QPoint pixel = ViewToImage(viewport, x, y);
    // The upper limits are exclusive: a picture 100 pixels wide accepts columns 0 to 99.
    if (!HasImage() || pixel.x() < 0 || pixel.y() < 0 || pixel.x() >= size.width() ||
        pixel.y() >= size.height()) {
        return false;
    }
    view.PanTo(viewport, x, y);
    return true;
}

void CImageProcessor::BeginCropTracking(const QPoint& point) {
    if (HasImage()) {
        view.CropTracker().BeginTrack(point);
    }
}

void CImageProcessor::EndCropTracking(const PictureViewport& viewport) {
    if (view.CropTracker().EndTrack()) {
        SetCropSelection(viewport, view.CropTracker().rect);
    }
}

void CImageProcessor::SetCropSelection(const PictureViewport& viewport, const QRect& rect) {
    // Right and bottom one past the rectangle, as the tracker's edges lie.
    const QPoint first = ViewToImage(viewport, rect.left(), rect.top());
    // QRect::right() is left + width - 1, so the edge is computed by hand: left 10 and width 20
    // give 30, not 29.
    const QPoint last = ViewToImage(viewport, rect.left() + rect.width(), rect.top() + rect.height());
    std::lock_guard guard(picture.Lock());
    if (!HasImage()) {
        return;
    }
    picture.Current()->SelectionDelete();
    picture.Current()->SelectionAddRect(first.x(), first.y(), last.x(), last.y());
}

bool CImageProcessor::CropToSelection() {
    std::lock_guard guard(picture.Lock());
    if (!HasImage() || !picture.Current()->SelectionIsValid()) {
        return false;
    }
    const cv::Rect selection = picture.Current()->SelectionBox();
    // The tracker's frame was drawn over the uncropped picture, so it is dropped before the size
    // changes.
    view.CropTracker().rect = QRect();
    return picture.EditGeometry([&](kit::CxImage& image) { return image.Crop(selection); });
}

void CImageProcessor::ClearCropSelection() {
    {
        std::lock_guard guard(picture.Lock());
        if (HasImage()) {
            picture.Current()->SelectionDelete();
        }
    }
    view.CropTracker().rect = QRect();
}

bool CImageProcessor::PromptForImageFile(QString& chosen, const QString& initialFolder, bool open,
                                         int formatCode, QWidget* owner) {
    return PictureFiles::PromptForImageFile(chosen, initialFolder, open, formatCode, owner);
}

bool CImageProcessor::OpenPicture(const QString& path, bool withInfo) {
    // The old picture goes first, so a failed open leaves the view empty and does not show the
    // former picture under a new request.
    picture.Close();
    if (!HasPictureExtension(path)) {
        files.SetLastError(
            QCoreApplication::translate("picture", "Cannot open %1: the name has no picture file extension")
                .arg(path));
        return false;
    }
    kit::CxImage image;
    // Decoding goes into a local image outside the lock, which is then needed only for the
    // installation.
    image.Load(path.toStdString(), FormatCodeOfPath(path));
    if (!image.IsValid()) {
        files.SetLastError(platform::ReasonText(image.GetLastError()));
        return false;
    }
    {
        std::lock_guard guard(picture.Lock());
        picture.Install(std::move(image));
        // Without the info the requested adjustments stay in force and apply to the new picture
        // too.
        if (withInfo) {
            adjust.Reset();
        }
    }
    view.SetZoom(1.0f);
    labels.Clear();
    AdoptPictureScale();
    if (withInfo) {
        LoadPictureInfo(path);
    }
    return true;
}

void CImageProcessor::ShowCopy(const kit::CxImage& pixels) {
    picture.Install(pixels);
    view.SetZoom(1.0f);
    labels.Clear();
    picture.ForgetFile();
}

bool CImageProcessor::LoadPictureInto(kit::CxImage& target, const QString& path) {
    return PictureFiles::LoadPictureInto(target, path);
}

bool CImageProcessor::WriteImage(kit::CxImage& image, const QString& path, int code, QString& error) {
    // The scale lengths are measured in goes with the picture; without a measurement (the command line) a
    // picture keeps its own, and one without takes the program's current calibration.
    kit::PictureMetadata metadata = image.Metadata();
    const measurelib::CQVMeasure* measuring = measure.Object();
    // While measuring with the picture's calibration, the scale comes from the open picture, not
    // from the image being written, which may be a different one. The calibration is converted
    // only when no picture is open.
    if (measuring && measuring->PictureCalibration()) {
        std::lock_guard guard(picture.Lock());
        metadata.scale = picture.Current() ? picture.Current()->Metadata().scale
                                           : ScaleOf(*measuring->PictureCalibration());
    } else if (measuring) {
        metadata.scale = ScaleOf(measuring->CurrentCalibration());
    } else if (!metadata.scale.Known()) {
        metadata.scale = ScaleOf(ProgramCalibration());
    }
    metadata.scaleProblem.clear();
    // The caller's image receives this metadata even if the write below fails.
    image.SetMetadata(std::move(metadata));
    // The two writers report differently: the TIFF path leaves its text in files, the others leave
    // theirs in the image.
    if (code == kit::kFormatTiff) {
        if (SaveHighDepthTiff(path, image)) {
            return true;
        }
        error = files.LastError();
        return false;
    }
    if (image.Save(path.toStdString(), code)) {
        return true;
    }
    error = platform::ReasonText(image.GetLastError());
    return false;
}

bool CImageProcessor::SavePicture(const QString& path) {
    const int code = FormatCodeOfPath(path);
    if (!HasPictureExtension(path) || code == kit::kFormatUnknown) {
        files.SetLastError(QCoreApplication::translate(
                               "picture", "Cannot save \"%1\": the name has no picture file extension.")
                               .arg(path));
        return false;
    }
    if (!HasImage()) {
        return false;
    }
    files.WarnTrueColourGif(*picture.Current(), code);
    QString error;
    bool saved = false;
    const float shownZoom = view.Zoom();
    {
        // The lock covers flattening, writing and restoring, so other users of the lock never see
        // the overlays burnt into the pixels.
        std::lock_guard guard(picture.Lock());
        kit::CxImage& current = *picture.Current();
        kit::CxImage kept;
        kept.Copy(current);
        FlattenOverlays();
        saved = WriteImage(current, path, code, error);
        // The untouched copy goes back whether or not the write worked, so the overlays reach the
        // file but not the edited picture.
        current.Transfer(kept);
    }
    // After a success the zoom stays at the 1:1 set by FlattenOverlays and the stamp is removed,
    // as it is now in the file.
    if (saved) {
        labels.Clear();
        // The result is not used: the picture is already written, so a failed note does not turn
        // the save into a failure.
        WriteNote();
        return true;
    }
    // Nothing was written: the picture stays as the user sees it, stamp and zoom included.
    view.SetZoom(shownZoom);
    // Never an empty or stale text: the user must learn which file failed and why.
    files.SetLastError(
        error.isEmpty() ? QCoreApplication::translate("picture", "Cannot save \"%1\".").arg(path) : error);
    // The lock was released above, so the box can wait for the user without blocking the worker.
    platform::Prompts().MessageBox(files.LastError(), platform::MB_OK | platform::MB_ICONERROR,
                                   files.MessageOwner());
    return false;
}

bool CImageProcessor::SaveImageAs(kit::CxImage& image, const QString& path) {
    const int code = FormatCodeOfPath(path);
    if (!HasPictureExtension(path) || code == kit::kFormatUnknown || !image.IsValid()) {
        files.SetLastError(QCoreApplication::translate(
                               "picture", "Cannot save \"%1\": the name has no picture file extension.")
                               .arg(path));
        return false;
    }
    files.WarnTrueColourGif(image, code);
    QString error;
    if (WriteImage(image, path, code, error)) {
        return true;
    }
    // No box is shown here; callers such as MergeChannels fetch the text through LastError.
    files.SetLastError(
        error.isEmpty() ? QCoreApplication::translate("picture", "Cannot save \"%1\".").arg(path) : error);
    return false;
}

bool CImageProcessor::SaveShownAs(const QString& path) {
    std::lock_guard guard(picture.Lock());
    return HasImage() && SaveImageAs(*picture.Current(), path);
}

bool CImageProcessor::SaveAsWithDialog(QString& newPath, bool proposeName) {
    if (!HasImage()) {
        return false;
    }
    const FileIdentity& identity = picture.Identity();
    QString proposal = identity.name;
    const int code = picture.Current()->GetType();
    if (proposeName && identity.name.isEmpty()) {
        if (const kit::ImageFileType* row = kit::FindImageFileType(code)) {
            // Four characters after the first are taken, so a pattern list starting with "*.bmp"
            // proposes ".bmp".
            proposal = QString::fromUtf8(row->patterns).mid(1, 4);
        }
    }
    // The dialog opens in the picture's own folder.
    if (!identity.path.isEmpty()) {
        proposal = QFileInfo(identity.path).absolutePath() + QLatin1Char('/') + proposal;
    }
    // The dialog replaces the proposal with the chosen path, and saving runs only after it is
    // confirmed. The caller's newPath changes only when both succeed.
    if (!PromptForImageFile(proposal, {}, false, code, files.MessageOwner()) || !SavePicture(proposal)) {
        return false;
    }
    newPath = proposal;
    return true;
}

void CImageProcessor::GetPictureInfo(PictureInfo& info) const {
    if (!HasImage()) {
        return;
    }
    // Only the identity part of the result is assigned, so its other fields keep their values.
    static_cast<FileIdentity&>(info) = picture.Identity();
    std::lock_guard guard(picture.Lock());
    // The picture is tested again because it may have gone between the first test and taking the
    // lock.
    if (const kit::CxImage* current = picture.Current()) {
        info.metadata = current->Metadata();
    }
}

void CImageProcessor::CreateMeasure(QWidget* owner) {
    measure.Create(owner);
    // The painter reads printingOverlays through this object each time it runs, so it sees the
    // value Print has set at that moment.
    SetOverlay(Overlay::Measure, [this](QPainter& painter, const QRect& rect, float scale) {
        measure.Paint(painter, rect, scale, printingOverlays);
    });
}

bool CImageProcessor::MeasureSelect() {
    return MeasureCommand(measurelib::CQVMeasure::kSelect);
}

}  // namespace picture
