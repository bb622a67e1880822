// The picture being viewed and edited: the kit images (drawn, before adjustments, the one undo level),
// zoom, pan and crop state, the file identity with its note, and the lock that guards the pixels against
// the adjustment preview worker. One process-wide instance serves the picture view; compare panes and
// merges make their own.
#pragma once

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <atomic>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>

#include "kit/CxImage.h"
#include "kit/TiffCompression.h"
#include "picture/Tracker.h"

class QPainter;
class QPrinter;
class QWidget;

namespace measurelib {
class CQVMeasure;
enum class MouseEvent;
}  // namespace measurelib

namespace picture {

// A copy of the open picture's identity and details for the panels that show them.
struct PictureInfo {
    QString path;
    QString name;
    QString timeText;
    QString note;
    QString sizeText;
    int bitDepth = 8;
    int width = 0;
    int height = 0;
    quint32 fileSize = 0;
    std::time_t time = 0;
    kit::PictureMetadata metadata;  // what the file carries besides its pixels
};

// What the processor needs of the scroll view it draws into and pans.
class PictureViewport {
public:
    virtual ~PictureViewport() = default;
    virtual QSize ClientSize() const = 0;
    virtual QPoint ScrollPosition() const = 0;
    // The scrollable extent as last set (width × zoom, height × zoom).
    virtual QSize ScrollSize() const = 0;
    // Clamped by the view to its scroll ranges.
    virtual void SetScrollPosition(const QPoint& position) = 0;
    virtual void SetPanCursor() {}
};

class CImageProcessor {
public:
    // Overlays drawn on the picture: the label stamp and the measurement units. `rect` is where the
    // picture lies on the painter's device, `scale` device pixels per picture pixel.
    enum class Overlay { Label, Measure };
    using OverlayPainter = std::function<void(QPainter& painter, const QRect& rect, float scale)>;

    static constexpr float kMaxZoom = 16.0f;
    static constexpr float kMinZoom = 0.0625f;
    static constexpr int kPrintCommand = 57607;
    static constexpr int kPrintDirectCommand = 57608;
    static constexpr int kPrintPreviewCommand = 57609;

    CImageProcessor();
    ~CImageProcessor();
    CImageProcessor(const CImageProcessor&) = delete;
    CImageProcessor& operator=(const CImageProcessor&) = delete;

    // The instance of the picture view, made on first use.
    static CImageProcessor& Main();

    // File identity (filled by LoadPictureInfo and SetPicturePath).
    QString filePath;
    QString fileName;
    QString timeText;
    QString noteText;
    QString sizeText;
    int bitDepth = 8;
    int pictureWidth = 0;
    int pictureHeight = 0;
    quint32 fileSize = 0;
    std::time_t pictureTime = 0;

    // Pixels; read or replace them only while holding `lock`.
    std::unique_ptr<kit::CxImage> currentImage;
    std::unique_ptr<kit::CxImage> baseImage;
    kit::CxImage committedImage;

    // Where the picture was drawn the last time, in the view's scrolled coordinates.
    QRect imageRect;
    float zoom = 1.0f;
    QPoint panStartPoint;
    QPoint panStartScroll;
    // In the view's client coordinates.
    CRectTracker cropTracker;
    QBrush backgroundBrush{QColor(189, 189, 189)};

    // Adjustment state: requested and applied values. The user-interface thread writes the requests, the
    // preview worker reads them and writes the applied twins, so each is a single atomic value.
    int histogram[256] = {};
    std::atomic<int> levelsBlack = 0, levelsWhite = 255, appliedLevelsBlack = 0, appliedLevelsWhite = 255;
    int autoBlack = 0, autoWhite = 255;
    std::atomic<int> brightness = 0, appliedBrightness = 0, gammaPercent = 100, appliedGamma = 100;
    std::atomic<int> contrast = 0, appliedContrast = 0, saturation = 0, appliedSaturation = 0;

    // The label stamp.
    QString labelText;
    QColor labelColor{255, 0, 0};
    int showDate = 0;
    int showTime = 0;

    // Guards the pixels of currentImage, baseImage and committedImage. Recursive: saving flattens
    // the overlays while it holds it.
    mutable std::recursive_mutex lock;
    // The user's data folder with a trailing '/'; notes live in its "PicRecord" folder.
    QString noteFolder;
    // The widget that drew last; owner of the processor's message boxes.
    QWidget* viewWindow = nullptr;
    // The text of the last failed save (what the user was shown).
    QString lastError;

    void SetOverlay(Overlay which, OverlayPainter painter);
    // Whoever changes the pixels of currentImage in place outside the processor's own operations (the
    // adjustment preview) says so here, so that the screen's reduced copy is made again.
    void PixelsChanged() { ++pixelsVersion; }

    bool HasImage() const;
    void GetImageSize(int* width, int* height) const;
    float GetZoom() const { return zoom; }

    void ZoomIn();
    void ZoomOut();
    void ZoomActual() { zoom = 1.0f; }
    void ZoomToFit(const QRect& rect);

    // The picture's rectangle in scrolled view coordinates for a client area of that size: centred
    // when smaller than the client, from the origin otherwise.
    QRect PictureRect(const QSize& clientSize) const;
    // Screen drawing into the view's client area.
    void Draw(const PictureViewport& view, QPainter& painter);
    // Drawing into the client rectangle of another window (compare panes): no background.
    void DrawIntoWindow(QPainter& painter, const QRect& clientRect);
    // Printing: the picture at its on-screen size taken as 96 dots per inch, centred on a page of
    // `page` dots at `dpi`. Returns where it went (empty without a picture).
    static QRect PrintPlacement(int width, int height, float zoom, const QSize& page, const QPoint& dpi);
    QRect Print(QPainter& painter, const QSize& page, const QPoint& dpi);
    QRect Print(QPrinter& printer);
    // The print dialog (command 57607), printing at once (57608) or the preview (57609), through the
    // prompt service. False when nothing was printed.
    bool RunPrintCommand(int command, QWidget* owner);

    // Draws label and measurement into currentImage at zoom 1; the result is 24-bit colour.
    void FlattenOverlays();
    void Commit();
    void Revert();
    void ResetAdjustments();

    // Adjustments (Adjustments.cpp). The slider setters change nothing without a picture.
    void SetBrightness(int value);
    void SetGammaPercent(int value);
    void SetContrast(int value);
    void SetSaturation(int value);
    void SetLevels(int black, int white);
    // A requested value differs from its applied twin: the preview is due.
    bool AdjustmentPending() const;
    // currentImage := baseImage with every requested adjustment, in the fixed order. False without a picture.
    bool RecomputePreview();
    // histogram, autoBlack and autoWhite from baseImage.
    void ComputeHistogram();

    // The label stamp (LabelStamp.cpp): date, time and text over the picture drawn into `rect` at `zoom`.
    void DrawLabels(QPainter& painter, const QRect& rect) const;

    bool RotateLeft();
    bool RotateRight();
    bool MirrorImage();
    bool FlipImage();

    // View client point to picture pixel; results outside the picture are possible.
    QPoint ViewToImage(const PictureViewport& view, int x, int y) const;
    void BeginPan(const PictureViewport& view, int x, int y);
    // False when the point is not over the picture (nothing scrolls then).
    bool PanTo(PictureViewport& view, int x, int y);
    void SetBackground(int red, int green, int blue);

    // Crop selection, driven by the view's mouse in crop mode.
    void BeginCropTracking(const QPoint& point);
    void TrackCropTo(const QPoint& point);
    void EndCropTracking(const PictureViewport& view);
    // Escape during the drag: the selection rectangle becomes empty.
    void CancelCropTracking();
    void SetCropSelection(const PictureViewport& view, const QRect& rect);
    bool CropToSelection();
    void ClearCropSelection();

    // Files.
    // The open or save dialog for pictures; true with the chosen path in fileName when confirmed.
    bool PromptForImageFile(QString& fileName, const QString& initialFolder, bool open, int formatCode,
                            QWidget* owner = nullptr);
    bool OpenPicture(const QString& path, bool withInfo);
    // Drops the picture (the view becomes empty).
    void CloseImage();
    static bool LoadPictureInto(kit::CxImage& target, const QString& path);
    // Saves currentImage with the overlays drawn in; a failure is shown with what went wrong.
    bool SavePicture(const QString& path);
    // Saves the image as it is (no overlays, no lock); failures are silent (see lastError).
    bool SaveImageAs(kit::CxImage& image, const QString& path);
    bool SaveAsWithDialog(QString& newPath, bool proposeName);
    void LoadPictureInfo(const QString& path);
    void GetPictureInfo(PictureInfo& info) const;
    void SetPicturePath(const QString& path);
    // TIFF of 8 or 16 bits per sample through the kit's writer, at the recorded depth `bitDepth` (grey 8-bit
    // pictures as they are), with the picture's metadata.
    bool SaveHighDepthTiff(const QString& path, kit::CxImage& image);
    // The lossless compression of the TIFF files saved from here on.
    void SetTiffCompression(kit::TiffCompression compression) { tiffCompression = compression; }

    // Notes of the picture; an empty name means fileName, time 0 means pictureTime. A note that cannot be
    // written is false, after the user is told which file and why (also in lastError).
    bool WriteNote(const QString& name = {});
    void DeleteNoteFile(const QString& name = {}, std::time_t time = 0);

    // Measurement (ImageProcessorMeasure.cpp). The object is made with the picture view; the operations
    // do nothing without a picture or without it, DeleteAllUnits works without a picture.
    using MeasureMouse = measurelib::MouseEvent;
    std::unique_ptr<measurelib::CQVMeasure> measure;
    int lastMeasureCode = 10;
    int selectedUnit = 0;
    int scaleLineShown = 0;
    bool unitsLocked = false;
    void CreateMeasure(QWidget* view);
    // The measurement takes the open picture's own scale, when it carries one, until the next picture.
    void AdoptPictureScale();
    bool MeasureCommand(int code);
    bool MeasureSelect();
    bool ToggleUnitLock();
    void ShowScaleLine(int flag);
    void DeleteAllUnits();
    int CurrentTool();
    // A mouse event at a view client point, forwarded when it falls on the drawn picture.
    void MeasureMouseEvent(MeasureMouse event, const PictureViewport& view, const QPoint& point);

    // "a.b.jpg" → "a.b_bak.jpg"; empty when the file name has no '.'.
    static QString BakPathFor(const QString& path);
    static QString SizeText(qint64 bytes);

private:
    void DrawOverlays(QPainter& painter, const QRect& rect, float scale);
    bool WriteImage(kit::CxImage& image, const QString& path, int code, QString& error);
    kit::TiffCompression tiffCompression = kit::TiffCompression::None;
    void WarnTrueColourGif(const kit::CxImage& image, int code);

    // Below 1:1 the screen shows a reduced copy made once per picture, change and zoom: stretching the
    // whole picture at every paint would read all of its pixels while panning.
    struct ReducedCopy {
        const void* pixels = nullptr;
        QSize size;
        float zoom = 0.0f;
        quint64 version = 0;
        QImage image;
    };
    const QImage& ReducedForScreen(const QSize& shownSize);

    OverlayPainter labelOverlay;
    OverlayPainter measureOverlay;
    quint64 pixelsVersion = 0;
    ReducedCopy reduced;
    // True while the overlays go onto paper.
    bool printingOverlays = false;
};

}  // namespace picture
