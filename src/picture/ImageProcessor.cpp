#include "picture/ImageProcessor.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>

#include "kit/DeepTiff.h"
#include "kit/FormatCodes.h"
#include "measurelib/QVMeasure.h"
#include "picture/NoteStore.h"
#include "picture/PictureScale.h"
#include "picture/PrinterSettings.h"
#include "platform/Environment.h"
#include "platform/Prompts.h"
#include "platform/ReasonText.h"

namespace picture {

namespace {

const char* const kTrueColourGifWarning =
    "The image will be saved as a true color GIF!\nThis is ok for VIRozo, but not for many other programs.\n"
    "For better compatibility, please use DecreaseBpp to 8 bits or less.";

QString FileNameOf(const QString& path) {
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

int CodeOfPath(const QString& path) {
    return kit::FormatFromPath(path.toStdString());
}

bool HasExtension(const QString& path) {
    return !kit::ExtensionOf(path.toStdString()).empty();
}

}  // namespace

CImageProcessor::CImageProcessor() : noteFolder(platform::UserDataFolder()) {}

CImageProcessor::~CImageProcessor() = default;

CImageProcessor& CImageProcessor::Main() {
    static CImageProcessor instance;
    return instance;
}

void CImageProcessor::SetOverlay(Overlay which, OverlayPainter painter) {
    (which == Overlay::Label ? labelOverlay : measureOverlay) = std::move(painter);
}

bool CImageProcessor::HasImage() const {
    std::lock_guard guard(lock);
    return currentImage && currentImage->IsValid();
}

void CImageProcessor::GetImageSize(int* width, int* height) const {
    std::lock_guard guard(lock);
    if (!HasImage()) {
        return;
    }
    *width = currentImage->GetWidth();
    *height = currentImage->GetHeight();
}

// The fixed steps around 1:1 first, then doubling and halving; exact float comparisons on purpose.
void CImageProcessor::ZoomIn() {
    if (zoom >= kMaxZoom) {
        return;
    }
    if (zoom == 0.5f) {
        zoom = 0.75f;
    } else if (zoom == 0.75f) {
        zoom = 1.0f;
    } else if (zoom == 1.0f) {
        zoom = 1.5f;
    } else if (zoom == 1.5f) {
        zoom = 2.0f;
    } else {
        zoom *= 2.0f;
    }
}

void CImageProcessor::ZoomOut() {
    if (zoom <= kMinZoom) {
        return;
    }
    if (zoom == 2.0f) {
        zoom = 1.5f;
    } else if (zoom == 1.5f) {
        zoom = 1.0f;
    } else if (zoom == 1.0f) {
        zoom = 0.75f;
    } else if (zoom == 0.75f) {
        zoom = 0.5f;
    } else {
        zoom /= 2.0f;
    }
}

void CImageProcessor::ZoomToFit(const QRect& rect) {
    int width = 0;
    int height = 0;
    GetImageSize(&width, &height);
    // A view of no size would make the zoom 0, which nothing can step out of and no point divides by.
    if (width <= 0 || height <= 0 || rect.width() <= 0 || rect.height() <= 0) {
        return;
    }
    const float fx = static_cast<float>(rect.width()) / static_cast<float>(width);
    const float fy = static_cast<float>(rect.height()) / static_cast<float>(height);
    zoom = std::min(fx, fy);
}

QRect CImageProcessor::PictureRect(const QSize& clientSize) const {
    int width = 0;
    int height = 0;
    GetImageSize(&width, &height);
    const float w = static_cast<float>(width) * zoom;
    const float h = static_cast<float>(height) * zoom;
    const int left = std::max(0, static_cast<int>((static_cast<float>(clientSize.width()) - w) / 2.0f));
    const int top = std::max(0, static_cast<int>((static_cast<float>(clientSize.height()) - h) / 2.0f));
    return QRect(left, top, static_cast<int>(w), static_cast<int>(h));
}

void CImageProcessor::DrawOverlays(QPainter& painter, const QRect& rect, float scale) {
    painter.save();
    DrawLabels(painter, rect);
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
void CImageProcessor::Draw(const PictureViewport& view, QPainter& painter) {
    const QSize client = view.ClientSize();
    const QPoint scroll = view.ScrollPosition();
    const QSize extent = view.ScrollSize().expandedTo(client);
    painter.setBrushOrigin(QPoint(-scroll.x() % 8, -scroll.y() % 8));
    painter.fillRect(QRect(-scroll, extent), backgroundBrush);
    std::lock_guard guard(lock);
    if (!HasImage()) {
        return;
    }
    imageRect = PictureRect(client);
    const QRect onScreen = imageRect.translated(-scroll);
    if (zoom < 1.0f) {
        painter.drawImage(onScreen.topLeft(), ReducedForScreen(onScreen.size()));
    } else {
        currentImage->Draw(painter, onScreen);
    }
    DrawOverlays(painter, onScreen, std::max(zoom, 0.1f));
    cropTracker.Draw(painter);
}

// The kit's own plain stretch, drawn once into an image of the shown size: the same pixels as stretching
// straight onto the screen, since an integer offset does not change which source pixel lands where.
const QImage& CImageProcessor::ReducedForScreen(const QSize& shownSize) {
    const void* pixels = currentImage->Pixels().data;
    if (reduced.pixels != pixels || reduced.size != shownSize || reduced.zoom != zoom ||
        reduced.version != pixelsVersion || reduced.image.isNull()) {
        reduced.image = QImage(shownSize, QImage::Format_ARGB32_Premultiplied);
        reduced.image.fill(Qt::transparent);
        QPainter painter(&reduced.image);
        currentImage->Draw(painter, QRect(QPoint(0, 0), shownSize));
        painter.end();
        reduced = {pixels, shownSize, zoom, pixelsVersion, std::move(reduced.image)};
    }
    return reduced.image;
}

void CImageProcessor::DrawIntoWindow(QPainter& painter, const QRect& clientRect) {
    std::lock_guard guard(lock);
    if (!HasImage()) {
        return;
    }
    imageRect = PictureRect(clientRect.size()).translated(clientRect.topLeft());
    currentImage->Draw(painter, imageRect);
    DrawOverlays(painter, imageRect, std::max(zoom, 0.1f));
    cropTracker.Draw(painter);
}

QRect CImageProcessor::PrintPlacement(int width, int height, float zoom, const QSize& page,
                                      const QPoint& dpi) {
    const int printWidth =
        static_cast<int>(static_cast<float>(width) * static_cast<float>(dpi.x()) * zoom) / 96;
    const int printHeight =
        static_cast<int>(static_cast<float>(height) * static_cast<float>(dpi.y()) * zoom) / 96;
    return QRect((page.width() - printWidth) / 2, (page.height() - printHeight) / 2, printWidth, printHeight);
}

QRect CImageProcessor::Print(QPainter& painter, const QSize& page, const QPoint& dpi) {
    kit::CxImage copy;
    {
        std::lock_guard guard(lock);
        if (!HasImage()) {
            return {};
        }
        copy.Copy(*currentImage);
    }
    // Paper has no transparency: what would show through prints as white.
    if (copy.HasAlpha()) {
        QImage flat(copy.GetWidth(), copy.GetHeight(), QImage::Format_RGB888);
        flat.fill(Qt::white);
        QPainter onWhite(&flat);
        onWhite.drawImage(0, 0, copy.ToQImage());
        onWhite.end();
        copy.FromQImage(flat);
    }
    const QRect placement = PrintPlacement(copy.GetWidth(), copy.GetHeight(), zoom, page, dpi);
    copy.Draw(painter, placement);
    const float shownZoom = zoom;
    zoom = static_cast<float>(placement.width()) / static_cast<float>(copy.GetWidth());
    printingOverlays = true;
    DrawOverlays(painter, placement, zoom);
    printingOverlays = false;
    zoom = shownZoom;
    return placement;
}

QRect CImageProcessor::Print(QPrinter& printer) {
    QPainter painter;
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
    QPrinter& printer = SessionPrinter();
    if (command == kPrintPreviewCommand) {
        QPrintPreviewDialog preview(&printer, owner);
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                         [this](QPrinter* target) { Print(*target); });
        return platform::Prompts().RunModal(kPrintPreviewCommand, preview) == platform::IDOK;
    }
    if (command == kPrintCommand) {
        QPrintDialog dialog(&printer, owner);
        if (platform::Prompts().RunModal(kPrintCommand, dialog) != platform::IDOK) {
            return false;
        }
    }
    return !Print(printer).isEmpty();
}

void CImageProcessor::FlattenOverlays() {
    std::lock_guard guard(lock);
    if (!HasImage()) {
        return;
    }
    const QRect full(0, 0, currentImage->GetWidth(), currentImage->GetHeight());
    QImage canvas(full.size(), QImage::Format_RGB888);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    currentImage->Draw(painter, full);
    zoom = 1.0f;
    DrawOverlays(painter, full, 1.0f);
    painter.end();
    currentImage->FromQImage(canvas);
    PixelsChanged();
}

// The pictures and the requests change together under the lock, so the preview worker never applies
// requests of before to pixels of after. A request the worker has not reached yet is applied first.
void CImageProcessor::Commit() {
    std::lock_guard guard(lock);
    if (HasImage()) {
        if (AdjustmentPending()) {
            RecomputePreview();
        }
        baseImage->Copy(*currentImage);
        committedImage.Copy(*currentImage);
    }
    ResetAdjustments();
}

void CImageProcessor::Revert() {
    std::lock_guard guard(lock);
    if (HasImage() && committedImage.IsValid()) {
        currentImage->Copy(committedImage);
        baseImage->Copy(committedImage);
        PixelsChanged();
    }
    ResetAdjustments();
}

void CImageProcessor::ResetAdjustments() {
    std::lock_guard guard(lock);
    brightness = appliedBrightness = 0;
    contrast = appliedContrast = 0;
    saturation = appliedSaturation = 0;
    levelsBlack = appliedLevelsBlack = 0;
    gammaPercent = appliedGamma = 100;
    levelsWhite = appliedLevelsWhite = 255;
}

namespace {

// One geometric edit under the lock, made to baseImage as to currentImage. The adjustments are made to each
// pixel alone, so the picture shown stays baseImage with the requested adjustments applied once; copying
// the shown picture into baseImage would apply them a second time at the next recomputation.
template <class Edit>
bool EditGeometry(CImageProcessor& p, Edit edit) {
    std::lock_guard guard(p.lock);
    if (!p.HasImage()) {
        return false;
    }
    const bool done = edit(*p.currentImage);
    if (done) {
        edit(*p.baseImage);
    }
    p.PixelsChanged();
    return done;
}

}  // namespace

bool CImageProcessor::RotateLeft() {
    return EditGeometry(*this, [](kit::CxImage& image) { return image.RotateLeft(); });
}

bool CImageProcessor::RotateRight() {
    return EditGeometry(*this, [](kit::CxImage& image) { return image.RotateRight(); });
}

bool CImageProcessor::MirrorImage() {
    return EditGeometry(*this, [](kit::CxImage& image) { return image.Mirror(); });
}

bool CImageProcessor::FlipImage() {
    return EditGeometry(*this, [](kit::CxImage& image) { return image.Flip(); });
}

QPoint CImageProcessor::ViewToImage(const PictureViewport& view, int x, int y) const {
    const QRect placed = PictureRect(view.ClientSize());
    const QPoint scroll = view.ScrollPosition();
    return QPoint(static_cast<int>(static_cast<float>(scroll.x() + x - placed.left()) / zoom),
                  static_cast<int>(static_cast<float>(scroll.y() + y - placed.top()) / zoom));
}

void CImageProcessor::BeginPan(const PictureViewport& view, int x, int y) {
    panStartPoint = QPoint(x, y);
    panStartScroll = view.ScrollPosition();
}

bool CImageProcessor::PanTo(PictureViewport& view, int x, int y) {
    int width = 0;
    int height = 0;
    GetImageSize(&width, &height);
    const QPoint pixel = ViewToImage(view, x, y);
    if (!HasImage() || pixel.x() < 0 || pixel.y() < 0 || pixel.x() >= width || pixel.y() >= height) {
        return false;
    }
    view.SetPanCursor();
    const QSize client = view.ClientSize();
    const QSize extent = view.ScrollSize();
    const int scrollX = extent.width() > client.width() ? panStartScroll.x() + panStartPoint.x() - x : 0;
    const int scrollY = extent.height() > client.height() ? panStartScroll.y() + panStartPoint.y() - y : 0;
    view.SetScrollPosition(QPoint(scrollX, scrollY));
    return true;
}

void CImageProcessor::SetBackground(int red, int green, int blue) {
    backgroundBrush = QBrush(QColor(red, green, blue));
}

void CImageProcessor::BeginCropTracking(const QPoint& point) {
    if (HasImage()) {
        cropTracker.BeginTrack(point);
    }
}

void CImageProcessor::TrackCropTo(const QPoint& point) {
    cropTracker.TrackTo(point);
}

void CImageProcessor::EndCropTracking(const PictureViewport& view) {
    if (cropTracker.EndTrack()) {
        SetCropSelection(view, cropTracker.rect);
    }
}

void CImageProcessor::CancelCropTracking() {
    cropTracker.CancelTrack();
}

void CImageProcessor::SetCropSelection(const PictureViewport& view, const QRect& rect) {
    // Right and bottom one past the rectangle, as the tracker's edges lie.
    const QPoint first = ViewToImage(view, rect.left(), rect.top());
    const QPoint last = ViewToImage(view, rect.left() + rect.width(), rect.top() + rect.height());
    std::lock_guard guard(lock);
    if (!HasImage()) {
        return;
    }
    currentImage->SelectionDelete();
    currentImage->SelectionAddRect(first.x(), first.y(), last.x(), last.y());
}

bool CImageProcessor::CropToSelection() {
    std::lock_guard guard(lock);
    if (!HasImage() || !currentImage->SelectionIsValid()) {
        return false;
    }
    const cv::Rect selection = currentImage->SelectionBox();
    cropTracker.rect = QRect();
    return EditGeometry(*this, [&](kit::CxImage& image) { return image.Crop(selection); });
}

void CImageProcessor::ClearCropSelection() {
    {
        std::lock_guard guard(lock);
        if (HasImage()) {
            currentImage->SelectionDelete();
        }
    }
    cropTracker.rect = QRect();
}

bool CImageProcessor::PromptForImageFile(QString& chosen, const QString& initialFolder, bool open,
                                         int formatCode, QWidget* owner) {
    platform::FileDialogRequest request;
    request.title = open ? QCoreApplication::translate("picture", "Open a picture")
                         : QCoreApplication::translate("picture", "Save the picture");
    request.owner = owner;
    const int start = formatCode != 0 ? formatCode : kit::kFormatBmp;
    int position = 0;
    for (const kit::ImageFileType& row : kit::ImageFileTypes()) {
        if (!(open ? row.offeredForOpen : row.offeredForSave)) {
            continue;
        }
        ++position;
        request.filters.push_back({QString::fromUtf8(row.description), QString::fromUtf8(row.patterns)});
        if (row.code == start) {
            request.filterIndex = position;
        }
    }
    if (const kit::ImageFileType* row = kit::FindImageFileType(start)) {
        request.defaultExtension = QString::fromUtf8(row->patterns).mid(2, 3);
    }
    request.initialPath = open ? initialFolder : chosen;
    const QString path =
        open ? platform::Prompts().GetOpenFileName(request) : platform::Prompts().GetSaveFileName(request);
    if (path.isEmpty()) {
        return false;
    }
    chosen = path;
    return true;
}

bool CImageProcessor::OpenPicture(const QString& path, bool withInfo) {
    {
        std::lock_guard guard(lock);
        currentImage.reset();
    }
    if (!HasExtension(path)) {
        lastError =
            QCoreApplication::translate("picture", "Cannot open %1: the name has no picture file extension")
                .arg(path);
        return false;
    }
    auto image = std::make_unique<kit::CxImage>();
    image->Load(path.toStdString(), CodeOfPath(path));
    if (!image->IsValid()) {
        lastError = platform::ReasonText(image->GetLastError());
        return false;
    }
    {
        std::lock_guard guard(lock);
        currentImage = std::move(image);
        committedImage.Copy(*currentImage);
        baseImage = std::make_unique<kit::CxImage>(*currentImage);
        PixelsChanged();
        if (withInfo) {
            ResetAdjustments();
        }
    }
    zoom = 1.0f;
    showTime = 0;
    showDate = 0;
    labelText.clear();
    AdoptPictureScale();
    if (withInfo) {
        LoadPictureInfo(path);
    }
    return true;
}

void CImageProcessor::CloseImage() {
    std::lock_guard guard(lock);
    currentImage.reset();
    baseImage.reset();
    committedImage.Destroy();
    PixelsChanged();
}

bool CImageProcessor::LoadPictureInto(kit::CxImage& target, const QString& path) {
    if (!HasExtension(path)) {
        return false;
    }
    kit::CxImage loaded;
    if (!loaded.Load(path.toStdString(), CodeOfPath(path))) {
        return false;
    }
    target.Copy(loaded);
    return true;
}

void CImageProcessor::WarnTrueColourGif(const kit::CxImage& image, int code) {
    if (code == kit::kFormatGif && image.GetBpp() > 8) {
        platform::Prompts().MessageBox(QString::fromUtf8(kTrueColourGifWarning),
                                       platform::MB_OK | platform::MB_ICONINFORMATION, viewWindow);
    }
}

bool CImageProcessor::WriteImage(kit::CxImage& image, const QString& path, int code, QString& error) {
    // The scale lengths are measured in goes with the picture; without a measurement (the command line) a
    // picture keeps its own, and one without takes the program's current calibration.
    kit::PictureMetadata metadata = image.Metadata();
    if (measure && measure->PictureCalibration()) {
        std::lock_guard guard(lock);
        metadata.scale =
            currentImage ? currentImage->Metadata().scale : ScaleOf(*measure->PictureCalibration());
    } else if (measure) {
        metadata.scale = ScaleOf(measure->CurrentCalibration());
    } else if (!metadata.scale.Known()) {
        metadata.scale = ScaleOf(ProgramCalibration());
    }
    metadata.scaleProblem.clear();
    image.SetMetadata(std::move(metadata));
    if (code == kit::kFormatTiff) {
        if (SaveHighDepthTiff(path, image)) {
            return true;
        }
        error = lastError;
        return false;
    }
    if (image.Save(path.toStdString(), code)) {
        return true;
    }
    error = platform::ReasonText(image.GetLastError());
    return false;
}

bool CImageProcessor::SavePicture(const QString& path) {
    const int code = CodeOfPath(path);
    if (!HasExtension(path) || code == kit::kFormatUnknown) {
        lastError = QCoreApplication::translate("picture",
                                                "Cannot save \"%1\": the name has no picture file extension.")
                        .arg(path);
        return false;
    }
    if (!HasImage()) {
        return false;
    }
    WarnTrueColourGif(*currentImage, code);
    QString error;
    bool saved = false;
    const float shownZoom = zoom;
    {
        std::lock_guard guard(lock);
        kit::CxImage kept;
        kept.Copy(*currentImage);
        FlattenOverlays();
        saved = WriteImage(*currentImage, path, code, error);
        currentImage->Transfer(kept);
        PixelsChanged();
    }
    if (saved) {
        showTime = 0;
        showDate = 0;
        labelText.clear();
        WriteNote();
        return true;
    }
    // Nothing was written: the picture stays as the user sees it, stamp and zoom included.
    zoom = shownZoom;
    // Never an empty or stale text: the user must learn which file failed and why.
    lastError =
        error.isEmpty() ? QCoreApplication::translate("picture", "Cannot save \"%1\".").arg(path) : error;
    platform::Prompts().MessageBox(lastError, platform::MB_OK | platform::MB_ICONERROR, viewWindow);
    return false;
}

bool CImageProcessor::SaveImageAs(kit::CxImage& image, const QString& path) {
    const int code = CodeOfPath(path);
    if (!HasExtension(path) || code == kit::kFormatUnknown || !image.IsValid()) {
        lastError = QCoreApplication::translate("picture",
                                                "Cannot save \"%1\": the name has no picture file extension.")
                        .arg(path);
        return false;
    }
    WarnTrueColourGif(image, code);
    QString error;
    if (WriteImage(image, path, code, error)) {
        return true;
    }
    lastError =
        error.isEmpty() ? QCoreApplication::translate("picture", "Cannot save \"%1\".").arg(path) : error;
    return false;
}

bool CImageProcessor::SaveAsWithDialog(QString& newPath, bool proposeName) {
    if (!HasImage()) {
        return false;
    }
    QString proposal = fileName;
    const int code = currentImage->GetType();
    if (proposeName && fileName.isEmpty()) {
        if (const kit::ImageFileType* row = kit::FindImageFileType(code)) {
            proposal = QString::fromUtf8(row->patterns).mid(1, 4);
        }
    }
    // The dialog opens in the picture's own folder.
    if (!filePath.isEmpty()) {
        proposal = QFileInfo(filePath).absolutePath() + QLatin1Char('/') + proposal;
    }
    if (!PromptForImageFile(proposal, {}, false, code, viewWindow) || !SavePicture(proposal)) {
        return false;
    }
    newPath = proposal;
    return true;
}

QString CImageProcessor::SizeText(qint64 bytes) {
    if (bytes >= 1048576) {
        return QString::asprintf("%0.1f MB", static_cast<double>(bytes) / 1048576.0);
    }
    if (bytes < 1024) {
        return QString::asprintf("%d Byte", static_cast<int>(bytes));
    }
    return QString::asprintf("%0.1f KB", static_cast<double>(bytes) / 1024.0);
}

void CImageProcessor::LoadPictureInfo(const QString& path) {
    if (!HasImage()) {
        return;
    }
    const QFileInfo info(path);
    if (info.exists()) {
        const QDateTime created = picture::CreationTime(info);
        pictureTime = static_cast<std::time_t>(created.toSecsSinceEpoch());
        timeText = created.toString(QStringLiteral("yyyy/MM/dd/ HH:mm:ss"));
        fileSize = static_cast<quint32>(info.size());
        sizeText = SizeText(info.size());
        filePath = path;
        fileName = FileNameOf(path);
        noteText = picture::ReadNote(noteFolder, fileName, pictureTime);
    }
    std::lock_guard guard(lock);
    pictureWidth = currentImage->GetWidth();
    pictureHeight = currentImage->GetHeight();
    bitDepth = currentImage->GetBpp();
    if (currentImage->GetType() == kit::kFormatTiff) {
        kit::TiffLayout layout;
        std::string error;
        if (kit::ReadTiffLayout(path.toStdString(), layout, error)) {
            // A composite series keeps its channels as pages of one sample each.
            bitDepth =
                layout.bitsPerSample * layout.samplesPerPixel * currentImage->Metadata().series.channels;
        }
    }
}

void CImageProcessor::GetPictureInfo(PictureInfo& info) const {
    if (!HasImage()) {
        return;
    }
    info = {filePath, fileName,     timeText,      noteText, sizeText,
            bitDepth, pictureWidth, pictureHeight, fileSize, pictureTime};
    std::lock_guard guard(lock);
    if (currentImage) {
        info.metadata = currentImage->Metadata();
    }
}

void CImageProcessor::SetPicturePath(const QString& path) {
    if (!path.isEmpty()) {
        filePath = path;
        fileName = FileNameOf(path);
    }
}

bool CImageProcessor::SaveHighDepthTiff(const QString& path, kit::CxImage& image) {
    const bool grey8 = image.GetBpp() == 8;
    const int recordedDepth = grey8 ? 0 : bitDepth == 8 ? 24 : bitDepth;
    image.DeleteAlpha();
    std::string error;
    if (kit::WriteDeepTiff(path.toStdString(), image.Pixels(), recordedDepth, error,
                           {image.Metadata(), tiffCompression})) {
        return true;
    }
    lastError = platform::ReasonText(error);
    return false;
}

bool CImageProcessor::WriteNote(const QString& name) {
    const QString named = name.isEmpty() ? fileName : name;
    QString error;
    if (picture::WriteNote(noteFolder, named, pictureTime, noteText, &error)) {
        return true;
    }
    lastError = QCoreApplication::translate("picture", "The note of %1 is not saved: %2").arg(named, error);
    platform::Prompts().MessageBox(lastError, platform::MB_OK | platform::MB_ICONWARNING, viewWindow);
    return false;
}

void CImageProcessor::DeleteNoteFile(const QString& name, std::time_t time) {
    picture::DeleteNoteFile(noteFolder, name.isEmpty() ? fileName : name, time == 0 ? pictureTime : time);
}

QString CImageProcessor::BakPathFor(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot <= slash) {
        return {};
    }
    return path.left(dot) + QStringLiteral("_bak") + path.mid(dot);
}

}  // namespace picture
