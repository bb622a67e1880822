// The live preview panel: the camera library draws into its image control; the panel places and sizes that
// control (centred, zoomed in fixed steps, scrolled in units of 10 pixels, dragged) and switches the main
// window to a full-screen live view with a small exit button.
#pragma once

#include <QBrush>
#include <QPointer>
#include <mutex>

#include "live/LiveLayout.h"
#include "platform/Panel.h"

class QScrollBar;

namespace live {

class FullScreenHost;
class LiveMeasure;
class LiveOverlayLayer;
class OverlayState;

class CLivePreviewDlg : public platform::Panel {
    Q_OBJECT
public:
    // `host` is the window that goes full screen with the live image; `overlays` are drawn over it (a
    // Shift+click puts the crosshair there), and so are the units of `measure`, which takes the mouse while
    // one of its tools is chosen.
    CLivePreviewDlg(FullScreenHost& host, OverlayState& overlays, LiveMeasure& measure,
                    QWidget* parent = nullptr);
    ~CLivePreviewDlg() override;

    // The window the camera library draws into and the one it reports frames to (ZORIzidedInit).
    QWidget* ImageControl() const { return imageControl; }
    // The overlays' layer over the image control.
    LiveOverlayLayer* OverlayLayer() const { return overlayLayer; }
    platform::Window* NotifyWindow() { return this; }
    FullScreenHost& GetFullScreenHost() const { return fullScreenHost; }

    // Zoom, fit and full screen act only while the camera previews; the panel repaints in any case.
    void FitToWindow();
    void LayoutImage();
    void LayoutShowRect();
    void ZoomIn();
    void ZoomOut();
    void ZoomActual();
    float GetZoom() const { return zoom; }
    void GetScrollState(int* horizontal, int* vertical) const;
    void SetBackground(int r, int g, int b);
    QColor Background() const { return backgroundBrush.color(); }
    void ToggleFullScreen();
    void FitToShowRect();
    void FitWithMargin();

    // A scroll bar request, as the bars and the tests send it.
    void Scroll(Qt::Orientation orientation, ScrollRequest request, int thumb = 0);
    ScrollRange Range(Qt::Orientation orientation) const;
    // The full-screen exit dialog (dialog 391).
    platform::Panel* ExitDialog() const { return exitDialog; }
    // The panel's client area: the panel less its two scroll bars.
    QRect ClientRect() const;

Q_SIGNALS:
    // The camera library's report of a frame (message 0x465), for the panels that show frame data.
    void FrameReported(qintptr report);

protected:
    platform::LResult OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) override;
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void LayoutAt(QSize source);
    void SetUpScrollBars(int w, int h);
    void ApplyScroll(Qt::Orientation orientation, int newPosition);
    void PlaceScrollBars();
    void TellShowRect();
    // The crosshair to where `at` (a point of the panel) is on the picture, as the sensor sees it.
    void PutCrosshair(QPoint at);
    void PlaceExitDialog();

    QWidget* imageControl = nullptr;
    LiveOverlayLayer* overlayLayer = nullptr;
    QScrollBar* horizontalBar = nullptr;
    QScrollBar* verticalBar = nullptr;
    platform::Panel* exitDialog = nullptr;
    FullScreenHost& fullScreenHost;
    OverlayState& overlays;

    QBrush backgroundBrush{QColor(189, 189, 189)};
    float zoom = 1.0f;
    int anchorX = 0;
    int anchorY = 0;
    int scrollX = 0;  // scroll offsets in pixels (position × 10)
    int scrollY = 0;
    int canScrollVertically = 0;
    int canScrollHorizontally = 0;
    ScrollRange horizontal;
    ScrollRange vertical;
    std::recursive_mutex layoutLock;  // serialises LayoutImage and LayoutShowRect
};

}  // namespace live
