#include "live/LiveOverlayLayer.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "camera/ZORIzided.h"
#include "live/LiveMeasure.h"
#include "live/OverlayState.h"

namespace live {

LiveOverlayLayer::LiveOverlayLayer(QWidget* imageControl, const OverlayState& state, LiveMeasure& measure)
    : QWidget(imageControl), state(state), measure(measure) {
    setObjectName(QStringLiteral("liveOverlays"));
    // Nothing is filled: the camera's picture shows through.
    setAttribute(Qt::WA_NoSystemBackground);
    imageControl->installEventFilter(this);
    measure.SetView(this);
    connect(&state, &OverlayState::Changed, this, &LiveOverlayLayer::Follow);
    connect(&measure, &LiveMeasure::Changed, this, &LiveOverlayLayer::Follow);
    Follow();
}

// Hidden while there is nothing to draw, so that the live image costs nothing more. The mouse belongs to
// the live panel underneath unless a measurement tool is chosen.
void LiveOverlayLayer::Follow() {
    setGeometry(parentWidget()->rect());
    setAttribute(Qt::WA_TransparentForMouseEvents, !measure.Measuring());
    setFocusPolicy(measure.Measuring() ? Qt::ClickFocus : Qt::NoFocus);
    setCursor(measure.Measuring() ? measure.Measure().Cursor() : QCursor());
    setVisible(state.Overlays().AnyShown() || measure.Measuring() || measure.Shown());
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
    const measurelib::OverlayFrame frame = Frame();
    if (state.Overlays().AnyShown()) {
        cache.Paint(painter, state.Overlays(), frame, state.Calibration());
    }
    if (measure.Measuring() || measure.Shown()) {
        measure.Paint(painter, rect(), frame.scale);
    }
}

void LiveOverlayLayer::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) {
        measure.CancelUnit();
    } else if (e->button() == Qt::LeftButton) {
        measure.OnMouse(LiveMeasure::Mouse::Down, e->position().toPoint());
    }
}

void LiveOverlayLayer::mouseMoveEvent(QMouseEvent* e) {
    measure.OnMouse(LiveMeasure::Mouse::Move, e->position().toPoint());
}

void LiveOverlayLayer::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        measure.OnMouse(LiveMeasure::Mouse::Up, e->position().toPoint());
    }
}

void LiveOverlayLayer::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        measure.OnMouse(LiveMeasure::Mouse::DoubleClick, e->position().toPoint());
    }
}

void LiveOverlayLayer::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        measure.CancelUnit();
    } else if (e->key() == Qt::Key_Delete) {
        measure.DeleteSelected();
    } else {
        QWidget::keyPressEvent(e);
    }
}

}  // namespace live
