#include "live/LiveOverlayLayer.h"

#include <QEvent>
#include <QPainter>

#include "camera/ZORIzided.h"
#include "live/OverlayState.h"

namespace live {

LiveOverlayLayer::LiveOverlayLayer(QWidget* imageControl, const OverlayState& state)
    : QWidget(imageControl), state(state) {
    setObjectName(QStringLiteral("liveOverlays"));
    // The mouse belongs to the live panel underneath; nothing is filled, the camera's picture shows through.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    imageControl->installEventFilter(this);
    connect(&state, &OverlayState::Changed, this, &LiveOverlayLayer::Follow);
    Follow();
}

// Hidden while no overlay is on, so that the live image costs nothing more.
void LiveOverlayLayer::Follow() {
    setGeometry(parentWidget()->rect());
    setVisible(state.Overlays().AnyShown());
    update();
}

bool LiveOverlayLayer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    }
    return QWidget::eventFilter(watched, event);
}

measurelib::OverlayFrame LiveOverlayLayer::Frame() const {
    measurelib::OverlayFrame frame;
    frame.picture = QRectF(rect());
    // Zoomed in, the panel shows only a part of the image control; its scroll bars cover a little more.
    frame.shown = QRectF(visibleRegion().boundingRect());
    // The calibration is of captured pictures: the layer's pixels are measured in theirs.
    int width = 0;
    int height = 0;
    if (ZORIzidedGetCaptureImageSize(&width, &height) == 1 && width > 0) {
        frame.scale = double(this->width()) / width;
    }
    CameraCurParameter current;
    if (ZORIzidedGetCurParameter(&current) == 1) {
        frame.mirrorHorizontal = current.mirrorHorizontal != 0;
        frame.mirrorVertical = current.mirrorVertical != 0;
    }
    return frame;
}

void LiveOverlayLayer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    cache.Paint(painter, state.Overlays(), Frame(), state.Calibration());
}

}  // namespace live
