// The picture view: a scroll view in which the image processor draws the open picture. Its mouse pans,
// draws the crop selection or measures, by the document's mouse mode; the wheel scrolls.
#pragma once

#include <QPointer>

#include "platform/Window.h"
#include "processing/ImageProcessor.h"

class QScrollBar;

namespace ui {
class CSkinMenu;
}
namespace processing {
class CImageToolBar;
}

namespace live {

class CQVCaptureDoc;

class CQVCaptureView : public platform::Window, public processing::PictureViewport {
    Q_OBJECT
public:
    static constexpr int kCropCommand = 32773;
    static constexpr int kLineStep = 16;

    explicit CQVCaptureView(CQVCaptureDoc& document, QWidget* parent = nullptr);
    ~CQVCaptureView() override;

    CQVCaptureDoc& Document() { return document; }
    processing::CImageProcessor& Processor();
    // The tool bar whose caption shows the zoom; may be absent.
    void SetToolBar(processing::CImageToolBar* bar);
    // Measurement mode's mouse, owned by the measurement tool bar: press, move, release, double click.
    struct MeasureMouse {
        std::function<void(const QPoint&)> press, move, release, doubleClick;
    };
    void SetMeasureMouse(MeasureMouse handlers) { measureMouse = std::move(handlers); }
    // After a crop: the measurement units are reset.
    void SetCroppedHook(std::function<void()> hook) { cropped = std::move(hook); }

    // Scroll sizes from the picture size and zoom, then the zoom on the tool bar.
    void RefreshPictureView();
    // The document's update: the same scroll sizes without the tool bar, and a repaint.
    void OnUpdate();
    // Crop to the selection (command 32773 and a double click in crop mode).
    void CropToSelection();

    // PictureViewport.
    QSize ClientSize() const override;
    QPoint ScrollPosition() const override;
    QSize ScrollSize() const override { return scrollSize; }
    void SetScrollPosition(const QPoint& position) override;
    void SetPanCursor() override;

protected:
    platform::LResult OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) override;
    void OnCommand(int controlId, int notifyCode) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void SetScrollSizes(const QSize& size);
    void LayoutScrollBars();

    CQVCaptureDoc& document;
    QPointer<processing::CImageToolBar> toolBar;
    QScrollBar* horizontal = nullptr;
    QScrollBar* vertical = nullptr;
    QSize scrollSize;
    ui::CSkinMenu* popup = nullptr;
    MeasureMouse measureMouse;
    std::function<void()> cropped;
};

}  // namespace live
