/*
 * Hands display images from the processing thread to the user-interface thread and paints them
 * into a window it does not own. FrameReady stores the image and posts an event; customEvent turns
 * that into a window update; eventFilter then paints in place of the window itself. The image
 * passes under imageLock, and repaintQueued limits the events in flight.
 */
#include "LiveView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>

#include "platform/ThreadHandOver.h"

namespace zorizided {
namespace {

QEvent::Type RepaintEventType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

}  // namespace

LiveView::LiveView(QWidget* imageWindow) : window(imageWindow) {
    imageWindow->installEventFilter(this);
    // Qt then leaves out erasing the background, which works because eventFilter fills the whole
    // window.
    imageWindow->setAttribute(Qt::WA_OpaquePaintEvent);
}

LiveView::~LiveView() {
    if (window) {
        window->removeEventFilter(this);
        window->update();
    }
}

void LiveView::FrameReady(const cv::Mat& display) {
    {
        std::lock_guard<std::mutex> guard(imageLock);
        image = display;
    }
    // One queued repaint at a time: frames that arrive before it runs only replace the image.
    if (!repaintQueued.exchange(true)) {
        auto* event = new QEvent(RepaintEventType());
        platform::HandingOver(event);
        QCoreApplication::postEvent(this, event);
    }
}

void LiveView::customEvent(QEvent* event) {
    platform::TakenOver(event);
    if (event->type() != RepaintEventType()) {
        return;
    }
    // Cleared before the update, so that a frame arriving from here on queues a repaint of its
    // own.
    repaintQueued = false;
    if (window) {
        window->update();
    }
}

bool LiveView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window || event->type() != QEvent::Paint) {
        return QObject::eventFilter(watched, event);
    }
    cv::Mat shown;
    {
        std::lock_guard<std::mutex> guard(imageLock);
        // The copy shares the pixels by reference count: they stay alive while painted, even if
        // FrameReady replaces the image meanwhile.
        shown = image;
    }
    QPainter painter(window);
    painter.fillRect(window->rect(), Qt::black);
    if (!shown.empty()) {
        const QImage picture =
            shown.channels() == 3
                ? QImage(shown.data, shown.cols, shown.rows, int(shown.step), QImage::Format_BGR888)
                : QImage(shown.data, shown.cols, shown.rows, int(shown.step), QImage::Format_Grayscale8);
        if (picture.width() < window->width() && picture.height() < window->height()) {
            // Zoomed in: enlarge what is visible; the clip keeps the work to the exposed part.
            painter.drawImage(window->rect(), picture);
        } else {
            painter.drawImage(QPoint(0, 0), picture);
        }
    }
    // Taking the event keeps the window's own paint code from running over the picture.
    return true;
}

}  // namespace zorizided
