// The picture being viewed and edited, as one object over its parts: the pixels with their undo level and
// file identity (PictureDocument), how they are shown (PictureViewState), the adjustments (Adjustments), the
// label stamp (LabelStamp), measurement (MeasureBridge) and the files and notes (PictureFiles). The main
// frame makes the one of the picture view; compare panes, merges and the command line tool make their own.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <ctime>
#include <functional>

#include "kit/CxImage.h"
#include "kit/TiffCompression.h"
#include "picture/Adjustments.h"
#include "picture/LabelStamp.h"
#include "picture/MeasureBridge.h"
#include "picture/PictureDocument.h"
#include "picture/PictureFiles.h"
#include "picture/PicturePrinting.h"
#include "picture/PictureViewState.h"

class QPainter;
class QPrinter;
class QWidget;

namespace picture {

class CImageProcessor {
public:
    // Overlays drawn on the picture: the label stamp and the measurement units. `rect` is where the
    // picture lies on the painter's device, `scale` device pixels per picture pixel.
    enum class Overlay { Label, Measure };
    using OverlayPainter = std::function<void(QPainter& painter, const QRect& rect, float scale)>;
    using MeasureMouse = measurelib::MouseEvent;

    static constexpr int kPrintCommand = picture::kPrintCommand;
    static constexpr int kPrintDirectCommand = picture::kPrintDirectCommand;
    static constexpr int kPrintPreviewCommand = picture::kPrintPreviewCommand;

    CImageProcessor();
    ~CImageProcessor();
    CImageProcessor(const CImageProcessor&) = delete;
    CImageProcessor& operator=(const CImageProcessor&) = delete;

    // The parts.
    PictureDocument& Picture() { return picture; }
    const PictureDocument& Picture() const { return picture; }
    PictureViewState& View() { return view; }
    const PictureViewState& View() const { return view; }
    Adjustments& Adjust() { return adjust; }
    const Adjustments& Adjust() const { return adjust; }
    LabelStamp& Labels() { return labels; }
    const LabelStamp& Labels() const { return labels; }
    MeasureBridge& Measure() { return measure; }
    const MeasureBridge& Measure() const { return measure; }
    PictureFiles& Files() { return files; }
    const PictureFiles& Files() const { return files; }

    // The open file's identity (filled by LoadPictureInfo and SetPicturePath).
    const FileIdentity& Identity() const { return picture.Identity(); }
    void SetNoteText(const QString& note) { picture.Identity().note = note; }
    // The text of the last failure (what the user was shown, when anything was).
    const QString& LastError() const { return files.LastError(); }
    // The widget that drew last; owner of the processor's message boxes.
    void SetMessageOwner(QWidget* owner) { files.SetMessageOwner(owner); }
    QWidget* MessageOwner() const { return files.MessageOwner(); }

    void SetOverlay(Overlay which, OverlayPainter painter);

    bool HasImage() const { return picture.HasImage(); }
    void GetImageSize(int* width, int* height) const { picture.GetImageSize(width, height); }
    float GetZoom() const { return view.Zoom(); }

    void ZoomIn() { view.ZoomIn(); }
    void ZoomOut() { view.ZoomOut(); }
    void ZoomActual() { view.SetZoom(1.0f); }
    void ZoomToFit(const QRect& rect);

    // The picture's rectangle in scrolled view coordinates for a client area of that size: centred
    // when smaller than the client, from the origin otherwise.
    QRect PictureRect(const QSize& clientSize) const;
    // Screen drawing into the view's client area.
    void Draw(const PictureViewport& viewport, QPainter& painter);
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

    // Draws label and measurement into the shown image at zoom 1; the result is 24-bit colour.
    void FlattenOverlays();
    // A request the preview worker has not reached yet is applied first.
    void Commit();
    void Revert();
    void ResetAdjustments();

    // Adjustments. The slider setters change nothing without a picture.
    void SetBrightness(int value);
    void SetGammaPercent(int value);
    void SetContrast(int value);
    void SetSaturation(int value);
    void SetLevels(int black, int white) { adjust.SetLevels(black, white); }
    // A requested value differs from its applied twin: the preview is due.
    bool AdjustmentPending() const { return adjust.Pending(); }
    // The shown image := the base with every requested adjustment, in the fixed order. False without a
    // picture.
    bool RecomputePreview() { return adjust.RecomputePreview(picture); }
    // The histogram with the automatic black and white points, of the picture before adjustments.
    void ComputeHistogram() { adjust.ComputeHistogram(picture); }

    bool RotateLeft();
    bool RotateRight();
    bool MirrorImage();
    bool FlipImage();

    // View client point to picture pixel; results outside the picture are possible.
    QPoint ViewToImage(const PictureViewport& viewport, int x, int y) const;
    void BeginPan(const PictureViewport& viewport, int x, int y) { view.BeginPan(viewport, x, y); }
    // False when the point is not over the picture (nothing scrolls then).
    bool PanTo(PictureViewport& viewport, int x, int y);
    void SetBackground(int red, int green, int blue) { view.SetBackground(QColor(red, green, blue)); }

    // Crop selection, driven by the view's mouse in crop mode.
    void BeginCropTracking(const QPoint& point);
    void TrackCropTo(const QPoint& point) { view.CropTracker().TrackTo(point); }
    void EndCropTracking(const PictureViewport& viewport);
    // Escape during the drag: the selection rectangle becomes empty.
    void CancelCropTracking() { view.CropTracker().CancelTrack(); }
    void SetCropSelection(const PictureViewport& viewport, const QRect& rect);
    bool CropToSelection();
    void ClearCropSelection();

    // Files.
    // The open or save dialog for pictures; true with the chosen path in fileName when confirmed.
    bool PromptForImageFile(QString& fileName, const QString& initialFolder, bool open, int formatCode,
                            QWidget* owner = nullptr);
    bool OpenPicture(const QString& path, bool withInfo);
    // A copy of `pixels` becomes the picture, at 1:1, with no stamp and no file of its own.
    void ShowCopy(const kit::CxImage& pixels);
    // Drops the picture (the view becomes empty).
    void CloseImage() { picture.Close(); }
    static bool LoadPictureInto(kit::CxImage& target, const QString& path);
    // Saves the shown image with the overlays drawn in; a failure is shown with what went wrong.
    bool SavePicture(const QString& path);
    // Saves the image as it is (no overlays, no lock); failures are silent (see LastError).
    bool SaveImageAs(kit::CxImage& image, const QString& path);
    // Saves the shown image as it is, under the lock.
    bool SaveShownAs(const QString& path);
    bool SaveAsWithDialog(QString& newPath, bool proposeName);
    void LoadPictureInfo(const QString& path) { files.LoadPictureInfo(path); }
    void GetPictureInfo(PictureInfo& info) const;
    void SetPicturePath(const QString& path) { picture.SetPath(path); }
    // TIFF of 8 or 16 bits per sample through the kit's writer, at the recorded depth (grey 8-bit pictures
    // as they are), with the picture's metadata.
    bool SaveHighDepthTiff(const QString& path, kit::CxImage& image) {
        return files.SaveHighDepthTiff(path, image);
    }
    // The lossless compression of the TIFF files saved from here on.
    void SetTiffCompression(kit::TiffCompression compression) { files.SetTiffCompression(compression); }

    // Notes of the picture; an empty name means the open file's, time 0 its time. A note that cannot be
    // written is false, after the user is told which file and why (also in LastError).
    bool WriteNote(const QString& name = {}) { return files.WriteNote(name); }
    void DeleteNoteFile(const QString& name = {}, std::time_t time = 0) { files.DeleteNoteFile(name, time); }

    // Measurement. The object is made with the picture view; the operations do nothing without a picture
    // or without it, DeleteAllUnits works without a picture.
    void CreateMeasure(QWidget* owner);
    void AdoptPictureScale() { measure.AdoptPictureScale(); }
    bool MeasureCommand(int code) { return measure.Command(code); }
    bool MeasureSelect();
    bool ToggleUnitLock() { return measure.ToggleUnitLock(); }
    void ShowScaleLine(int flag) { measure.ShowScaleLine(flag); }
    void DeleteAllUnits() { measure.DeleteAllUnits(); }
    int CurrentTool() { return measure.CurrentTool(); }
    // A mouse event at a view client point, forwarded when it falls on the drawn picture.
    void MeasureMouseEvent(MeasureMouse event, const PictureViewport& viewport, const QPoint& point) {
        measure.MouseEvent(event, viewport, point);
    }

    // "a.b.jpg" → "a.b_bak.jpg"; empty when the file name has no '.'.
    static QString BakPathFor(const QString& path) { return PictureFiles::BakPathFor(path); }
    static QString SizeText(qint64 bytes) { return PictureFiles::SizeText(bytes); }

private:
    QSize PictureSize() const;
    void DrawOverlays(QPainter& painter, const QRect& rect, float scale);
    bool WriteImage(kit::CxImage& image, const QString& path, int code, QString& error);

    PictureDocument picture;
    PictureViewState view;
    Adjustments adjust;
    LabelStamp labels;
    MeasureBridge measure{picture, view};
    PictureFiles files{picture};
    OverlayPainter labelOverlay;
    OverlayPainter measureOverlay;
    // True while the overlays go onto paper.
    bool printingOverlays = false;
};

}  // namespace picture
