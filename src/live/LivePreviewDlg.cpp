/*
 * Places the camera library's image control inside a scrolling panel and turns keys, mouse and
 * scroll bars into zoom, scrolling and full screen. Zoom steps and FitToWindow set the zoom factor
 * first, then LayoutAt sizes and centres the control, resets scrolling and tells the library the
 * new rectangle. Scroll bars and dragging meet in ApplyScroll, which keeps the range, the
 * control's place, the pixel offset and the bar in step. Going full screen runs the fits one after
 * another, and the last one decides the control's geometry.
 */
#include "live/LivePreviewDlg.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "appcore/CameraPanelRules.h"
#include "camera/CameraMessages.h"
#include "camera/ZORIzided.h"
#include "live/FullScreenExitDlg.h"
#include "live/FullScreenHost.h"
#include "live/LiveOverlayLayer.h"
#include "live/OverlayState.h"
#include "res/ControlIds.h"
#include "res/Templates.h"

namespace live {
namespace {

// Stands in when the library cannot give an image size. A size it does report is passed on
// unchecked, which is why FitToWindow tests for an empty one before dividing.
constexpr QSize kFallbackImageSize{640, 480};

QSize LibraryImageSize() {
    int width = 0;
    int height = 0;
    if (ZORIzidedGetImageSize(&width, &height) != 1) {
        return kFallbackImageSize;
    }
    return {width, height};
}

QSize LibraryShowRectSize() {
    QRect rect;
    ZORIzidedGetShowRect(&rect);
    return rect.size();
}

// Translates Qt's slider actions into the panel's own requests, so that ScrollTarget works out the
// step sizes and not QScrollBar.
ScrollRequest RequestOf(int sliderAction) {
    switch (sliderAction) {
        case QAbstractSlider::SliderSingleStepSub:
            return ScrollRequest::kLineBack;
        case QAbstractSlider::SliderSingleStepAdd:
            return ScrollRequest::kLineForward;
        case QAbstractSlider::SliderPageStepSub:
            return ScrollRequest::kPageBack;
        case QAbstractSlider::SliderPageStepAdd:
            return ScrollRequest::kPageForward;
        case QAbstractSlider::SliderMove:
            return ScrollRequest::kThumbTrack;
        case QAbstractSlider::SliderToMinimum:
            return ScrollRequest::kToStart;
        case QAbstractSlider::SliderToMaximum:
            return ScrollRequest::kToEnd;
        default:
            return ScrollRequest::kOther;
    }
}

}  // namespace

CLivePreviewDlg::CLivePreviewDlg(FullScreenHost& host, OverlayState& overlays, LiveMeasure& measure,
                                 QWidget* parent)
    : platform::Panel(res::DialogTemplateById(res::ids::live::kDialog), parent),
      fullScreenHost(host),
      overlays(overlays) {
    setFocusPolicy(Qt::ClickFocus);
    // The panel fills all of itself with an opaque colour: what lies under it (the picture view on the
    // capture page) is not painted for nothing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    imageControl = new QWidget(this);
    platform::SetControlId(imageControl, res::ids::live::kImage);
    // The library paints every pixel of the control.
    imageControl->setAttribute(Qt::WA_OpaquePaintEvent);
    imageControl->setAttribute(Qt::WA_NoSystemBackground);
    imageControl->setGeometry(0, 0, 0, 0);
    // A child of the image control, so it moves with it when the panel scrolls. PutCrosshair also
    // asks it for the mirroring.
    overlayLayer = new LiveOverlayLayer(imageControl, overlays, measure);

    // Created after the image control so that they stay above it when it scrolls under them.
    horizontalBar = new QScrollBar(Qt::Horizontal, this);
    verticalBar = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* bar : {horizontalBar, verticalBar}) {
        bar->setEnabled(false);
        bar->setSingleStep(1);
        // Qt emits actionTriggered after it has moved the slider position but before the value
        // follows. The slot can therefore read the wanted thumb position and then replace it with
        // the one the panel settled on. The setValue call in ApplyScroll does not emit this
        // signal, so there is no loop.
        connect(bar, &QAbstractSlider::actionTriggered, this, [this, bar](int action) {
            const Qt::Orientation orientation = bar->orientation();
            Scroll(orientation, RequestOf(action), bar->sliderPosition());
            // The panel decides where the thumb goes, not the bar's own step rules.
            bar->setSliderPosition(Range(orientation).position);
        });
    }

    exitDialog = new CFullScreenExitDlg(this, [this] { ToggleFullScreen(); });
    exitDialog->hide();
    PlaceScrollBars();
}

CLivePreviewDlg::~CLivePreviewDlg() = default;

// The area left for the image. The bars take their strip even when there is nothing to scroll: a
// panel of 817x617 with bars 17 thick leaves 800x600. The bars must have been placed first, since
// their sizes are read here.
QRect CLivePreviewDlg::ClientRect() const {
    return QRect(0, 0, std::max(0, width() - verticalBar->width()),
                 std::max(0, height() - horizontalBar->height()));
}

void CLivePreviewDlg::PlaceScrollBars() {
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Each bar stops one extent short of the far edge, which leaves the corner square free and
    // keeps them from overlapping.
    horizontalBar->setGeometry(0, std::max(0, height() - extent), std::max(0, width() - extent), extent);
    verticalBar->setGeometry(std::max(0, width() - extent), 0, extent, std::max(0, height() - extent));
}

void CLivePreviewDlg::FitToWindow() {
    if (appcore::CameraPreviewing()) {
        const QSize image = LibraryImageSize();
        const QRect client = ClientRect();
        if (!image.isEmpty()) {
            // The smaller ratio lets the whole image fit: a 1600x1000 image in an 800x600 client
            // gives min(0.5, 0.6) = 0.5, so 800x500. An empty image keeps the old zoom.
            zoom = std::min(float(client.width()) / float(image.width()),
                            float(client.height()) / float(image.height()));
        }
        // Both layouts use the new zoom; the second replaces the first's geometry, so the control
        // ends at the full image's size.
        LayoutShowRect();
        LayoutImage();
    }
    update();
}

void CLivePreviewDlg::LayoutImage() {
    LayoutAt(LibraryImageSize());
}

void CLivePreviewDlg::LayoutShowRect() {
    LayoutAt(LibraryShowRectSize());
}

void CLivePreviewDlg::LayoutAt(QSize source) {
    std::lock_guard lock(layoutLock);
    // Fractions of a pixel are cut off, not rounded: 333 at a zoom of 0.5 gives 166.
    const int w = int(float(source.width()) * zoom);
    const int h = int(float(source.height()) * zoom);
    SetUpScrollBars(w, h);
    const QRect client = ClientRect();
    const int left = CentredOffset(client.width(), w);
    const int top = CentredOffset(client.height(), h);
    // Set up again: the first set-up may have changed the client area.
    SetUpScrollBars(w, h);
    imageControl->setGeometry(left, top, w, h);
    imageControl->show();
    TellShowRect();
}

// Each layout starts unscrolled: bars and offsets go back to 0, which matches the freshly centred
// control. ApplyScroll moves the control relative to its present place, so the two would drift
// apart if one were reset without the other.
void CLivePreviewDlg::SetUpScrollBars(int w, int h) {
    const QRect client = ClientRect();
    horizontal = ScrollRangeFor(w, client.width());
    vertical = ScrollRangeFor(h, client.height());
    for (auto [bar, range] : {std::pair{horizontalBar, &horizontal}, std::pair{verticalBar, &vertical}}) {
        // Clamped because an image smaller than the client may leave no valid last position, and
        // the page step is kept at 1 or more.
        bar->setRange(0, std::max(0, range->Last()));
        bar->setPageStep(std::max(1, range->page));
        bar->setValue(0);
        // Disabled rather than hidden when there is nothing to scroll.
        bar->setEnabled(range->CanScroll());
    }
    canScrollHorizontally = horizontal.CanScroll() ? 1 : 0;
    canScrollVertically = vertical.CanScroll() ? 1 : 0;
    scrollX = 0;
    scrollY = 0;
}

ScrollRange CLivePreviewDlg::Range(Qt::Orientation orientation) const {
    return orientation == Qt::Horizontal ? horizontal : vertical;
}

void CLivePreviewDlg::Scroll(Qt::Orientation orientation, ScrollRequest request, int thumb) {
    ApplyScroll(orientation, ScrollTarget(Range(orientation), request, thumb));
}

// The new position is used as given, so callers must pass one that lies within the range. The bar
// would clamp its own value, but the control and the offset would not follow that.
void CLivePreviewDlg::ApplyScroll(Qt::Orientation orientation, int newPosition) {
    ScrollRange& range = orientation == Qt::Horizontal ? horizontal : vertical;
    // Scrolling back moves the image towards the right or bottom, forward towards the left or top.
    const int shift = (range.position - newPosition) * kScrollUnit;
    range.position = newPosition;
    if (orientation == Qt::Horizontal) {
        imageControl->move(imageControl->x() + shift, imageControl->y());
        scrollX = newPosition * kScrollUnit;
        horizontalBar->setValue(newPosition);
    } else {
        imageControl->move(imageControl->x(), imageControl->y() + shift);
        scrollY = newPosition * kScrollUnit;
        verticalBar->setValue(newPosition);
    }
}

void CLivePreviewDlg::TellShowRect() {
    // This is in the control's own coordinates and starts at 0, 0, so just the size varies.
    // Scrolling moves the control without resizing it and needs no new call.
    const QRect rect = imageControl->rect();
    ZORIzidedSetShowRect(&rect);
}

void CLivePreviewDlg::ZoomIn() {
    if (appcore::CameraPreviewing()) {
        zoom = ZoomInStep(zoom);
        LayoutShowRect();
    }
    update();
}

void CLivePreviewDlg::ZoomOut() {
    const bool previewing = appcore::CameraPreviewing();
    // At or below the limit the zoom stays as it is, and neither a layout nor a repaint is asked
    // for.
    if (previewing && zoom <= kMinZoomForZoomOut) {
        return;
    }
    if (previewing) {
        zoom = ZoomOutStep(zoom);
        LayoutShowRect();
    }
    update();
}

void CLivePreviewDlg::ZoomActual() {
    if (appcore::CameraPreviewing()) {
        zoom = 1.0f;
        LayoutShowRect();
    }
    update();
}

void CLivePreviewDlg::GetScrollState(int* horizontalState, int* verticalState) const {
    // Either pointer may be null when the caller wants one direction only.
    if (horizontalState != nullptr) {
        *horizontalState = canScrollHorizontally;
    }
    if (verticalState != nullptr) {
        *verticalState = canScrollVertically;
    }
}

void CLivePreviewDlg::SetBackground(int r, int g, int b) {
    backgroundBrush = QBrush(QColor(r, g, b));
    update();
}

void CLivePreviewDlg::FitToShowRect() {
    const QRect client = ClientRect();
    const QSize size = FitToShowRectSize(LibraryShowRectSize(), client.size());
    // The shift rounds down for negative differences too: 800 - 803 = -3 gives -2, where a
    // division by 2 would give -1.
    const int left = (client.width() - size.width()) >> 1;
    const int top = (client.height() - size.height()) >> 1;
    // The control is two pixels narrower than the size it was centred by, so the gap falls on its
    // right side. The clamp keeps a tiny client from producing a negative width.
    imageControl->setGeometry(left, top, std::max(0, size.width() - 2), size.height());
    TellShowRect();
}

void CLivePreviewDlg::FitWithMargin() {
    const QRect client = ClientRect();
    const QSize size = FitWithMarginSize(LibraryImageSize(), client.size());
    imageControl->setGeometry(CentredOffset(client.width(), size.width()),
                              CentredOffset(client.height(), size.height()), size.width(), size.height());
    TellShowRect();
}

// Works in both directions, for double click, Escape and the exit dialog. The host is maximised
// before the mode flips, and the fits run after it, so that they measure the panel at its changed
// size. FitToWindow sets the zoom and scroll ranges, and FitWithMargin has the last word on the
// control's place. Without a preview it just repaints.
void CLivePreviewDlg::ToggleFullScreen() {
    if (appcore::CameraPreviewing()) {
        if (!fullScreenHost.IsMaximized()) {
            fullScreenHost.ToggleMaximize();
        }
        fullScreenHost.SetFullScreen(!fullScreenHost.IsFullScreen());
        raise();
        FitToWindow();
        FitToShowRect();
        FitWithMargin();
        if (fullScreenHost.IsFullScreen()) {
            PlaceExitDialog();
            exitDialog->show();
            exitDialog->raise();
        } else {
            exitDialog->hide();
        }
    }
    update();
}

void CLivePreviewDlg::PlaceExitDialog() {
    const QScreen* screen = this->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->geometry();
    // Uses x + width because QRect::right() is one pixel less. On a 1920x1080 screen at 0, 0 with
    // the panel in its corner, a 120x40 dialog lands at 1800, 1040.
    const QPoint corner = mapFromGlobal(QPoint(area.x() + area.width(), area.y() + area.height()));
    exitDialog->move(corner.x() - exitDialog->width(), corner.y() - exitDialog->height());
}

platform::LResult CLivePreviewDlg::OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) {
    if (msg == camera::kMsgFrameReport) {
        Q_EMIT FrameReported(lParam);
        return 0;
    }
    return Panel::OnMessage(msg, wParam, lParam);
}

// Catches the keys before they reach keyPressEvent. Escape is accepted outside full screen as
// well, so it goes no further. While the overlay layer has the focus, it takes Escape itself to
// drop the unit being drawn.
bool CLivePreviewDlg::event(QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The panel never closes.
            e->accept();
            return true;
        }
        if (key == Qt::Key_Escape) {
            if (fullScreenHost.IsFullScreen()) {
                ToggleFullScreen();
            }
            e->accept();
            return true;
        }
    }
    return Panel::event(e);
}

void CLivePreviewDlg::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The panel is marked as painting itself opaquely, so this must cover the whole rectangle, or
    // old pixels would remain.
    painter.fillRect(rect(), backgroundBrush);
}

void CLivePreviewDlg::resizeEvent(QResizeEvent* e) {
    Panel::resizeEvent(e);
    // The bars and a visible exit dialog follow the resize here; the image control keeps its
    // geometry until the next fit or zoom.
    PlaceScrollBars();
    if (exitDialog->isVisible()) {
        PlaceExitDialog();
    }
}

void CLivePreviewDlg::PutCrosshair(QPoint at) {
    const QRect image = imageControl->geometry();
    if (!image.contains(at) || image.isEmpty()) {
        return;
    }
    const measurelib::OverlayFrame frame = overlayLayer->Frame();
    // The place is kept as a fraction of the unmirrored picture, so it survives zooming. With the
    // image at left 100 and 800 wide, a click at 300 gives 0.25, or 0.75 when the picture is
    // mirrored horizontally.
    const double x = double(at.x() - image.left()) / image.width();
    const double y = double(at.y() - image.top()) / image.height();
    measurelib::Overlays changed = overlays.Overlays();
    changed.crosshairAt = {frame.mirrorHorizontal ? 1 - x : x, frame.mirrorVertical ? 1 - y : y};
    overlays.SetOverlays(changed);
}

void CLivePreviewDlg::mousePressEvent(QMouseEvent* e) {
    // A shift click places the crosshair and returns before the drag anchor or the focus changes.
    if (e->button() == Qt::LeftButton && (e->modifiers() & Qt::ShiftModifier) &&
        appcore::CameraPreviewing()) {
        PutCrosshair(e->position().toPoint());
        Panel::mousePressEvent(e);
        return;
    }
    if (e->button() == Qt::LeftButton) {
        anchorX = e->position().toPoint().x();
        anchorY = e->position().toPoint().y();
    }
    setFocus(Qt::MouseFocusReason);
    Panel::mousePressEvent(e);
}

void CLivePreviewDlg::mouseMoveEvent(QMouseEvent* e) {
    if ((e->buttons() & Qt::LeftButton) && appcore::CameraPreviewing()) {
        // The anchor stays where the button went down, so the speed grows with the distance from it.
        const QPoint at = e->position().toPoint();
        // The range goes along with the distance because ApplyScroll does not check the position
        // it is given. Zero units leave the control alone.
        if (const int units = DragScroll(horizontal, at.x() - anchorX); units != 0) {
            ApplyScroll(Qt::Horizontal, horizontal.position + units);
        }
        if (const int units = DragScroll(vertical, at.y() - anchorY); units != 0) {
            ApplyScroll(Qt::Vertical, vertical.position + units);
        }
    }
    Panel::mouseMoveEvent(e);
}

void CLivePreviewDlg::mouseDoubleClickEvent(QMouseEvent* e) {
    // Qt delivers the second press of a double click as this event, so the drag anchor is still
    // that of the first press.
    if (e->button() == Qt::LeftButton) {
        ToggleFullScreen();
    }
    Panel::mouseDoubleClickEvent(e);
}

}  // namespace live
