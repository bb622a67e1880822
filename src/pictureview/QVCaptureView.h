// The picture view: a scroll view in which the image processor draws the open picture. Its mouse pans,
// draws the crop selection or measures, by the document's mouse mode; the wheel scrolls.
#pragma once

#include <QPointer>
#include <cstdint>
#include <memory>

#include "picture/ImageProcessor.h"
#include "platform/Window.h"

class QScrollBar;

namespace ui {
class CSkinMenu;
}

namespace pictureview {

class CQVCaptureDoc;
class PreviewWorker;

class CQVCaptureView : public platform::Window, public picture::PictureViewport {
    Q_OBJECT
public:
    static constexpr int kCropCommand = 32773;
    static constexpr int kLineStep = 16;

    explicit CQVCaptureView(CQVCaptureDoc& document, QWidget* parent = nullptr);
    ~CQVCaptureView() override;

    CQVCaptureDoc& Document() { return document; }
    picture::CImageProcessor& Processor();

    // Scroll sizes from the picture size and zoom, then the zoom on the tool bar.
    void RefreshPictureView();
    // The document's update: the same scroll sizes without the tool bar, and a repaint.
    void OnUpdate();
    // Crop to the selection (command 32773 and a double click in crop mode).
    void CropToSelection();
    // The adjustment preview worker runs (from the view's creation to its end).
    bool PreviewWorkerRunning() const;

    // PictureViewport.
    QSize ClientSize() const override;
    QPoint ScrollPosition() const override;
    QSize ScrollSize() const override { return scrollSize; }
    void SetScrollPosition(const QPoint& position) override;
    void SetPanCursor() override;

Q_SIGNALS:
    // The zoom the picture is shown at, for the tool bar's caption.
    void ZoomChanged(float zoom);
    // The picture was cropped to the selection; crop mode is over.
    void Cropped();

protected:
    platform::LResult OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) override;
    void OnCommand(int controlId, int notifyCode) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void MeasureMouse(picture::CImageProcessor::MeasureMouse event, const QPoint& point);
    void CancelMeasureUnit();
    // Tells the worker that the picture it waits on is on the screen.
    void PreviewPainted();
    void SetScrollSizes(const QSize& size);
    void LayoutScrollBars();

    CQVCaptureDoc& document;
    QScrollBar* horizontal = nullptr;
    QScrollBar* vertical = nullptr;
    QSize scrollSize;
    ui::CSkinMenu* popup = nullptr;
    std::unique_ptr<PreviewWorker> worker;
    // The preview worker's recomputation whose picture the next paint shows; 0 when none waits.
    std::intptr_t previewDue = 0;
};

}  // namespace pictureview
