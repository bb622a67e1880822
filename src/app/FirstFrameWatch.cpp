/*
 * Filters a control's paint events until one leaves something visible, then calls back once. The
 * filter only queues a look; CheckPainted grabs the control from the event loop, and once it
 * succeeds the filter just counts paints.
 */
#include "app/FirstFrameWatch.h"

#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace app {

namespace {

// Before its first frame the library paints the control black; any lit pixel means a frame is shown.
bool ShowsAFrame(const QImage& image) {
    // Samples every seventh pixel both ways; grey levels up to 8 count as black.
    constexpr int kStep = 7;
    for (int y = 0; y < image.height(); y += kStep) {
        for (int x = 0; x < image.width(); x += kStep) {
            if (qGray(image.pixel(x, y)) > 8) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

FirstFrameWatch::FirstFrameWatch(QWidget* imageControl, std::function<void()> painted)
    : control(imageControl), painted(std::move(painted)) {
    if (control != nullptr) {
        control->installEventFilter(this);
    }
}

bool FirstFrameWatch::eventFilter(QObject* watched, QEvent* event) {
    if (seen && !grabbing && watched == control && event->type() == QEvent::Paint) {
        ++framesPainted;
    }
    if (!seen && !grabbing && !checkQueued && watched == control && event->type() == QEvent::Paint) {
        // Look once this paint is done.
        checkQueued = true;
        QTimer::singleShot(0, this, &FirstFrameWatch::CheckPainted);
    }
    return QObject::eventFilter(watched, event);
}

void FirstFrameWatch::CheckPainted() {
    checkQueued = false;
    if (seen || control == nullptr || control->size().isEmpty()) {
        return;
    }
    // grab() paints the control through this same filter. Without the flag, a control that is
    // still black would queue a new look from each look, endlessly.
    grabbing = true;
    const QImage image = control->grab().toImage();
    grabbing = false;
    if (ShowsAFrame(image)) {
        seen = true;
        // The paint that showed the frame passed the filter before seen was set, so it is counted
        // here.
        framesPainted = 1;
        painted();
    }
}

}  // namespace app
