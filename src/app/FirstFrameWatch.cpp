#include "app/FirstFrameWatch.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "camera/ZORIzided.h"

namespace app {

FirstFrameWatch::FirstFrameWatch(QWidget* imageControl, std::function<void()> painted)
    : control(imageControl), painted(std::move(painted)) {
    if (control != nullptr) {
        control->installEventFilter(this);
    }
}

bool FirstFrameWatch::eventFilter(QObject* watched, QEvent* event) {
    if (!seen && watched == control && event->type() == QEvent::Paint) {
        CameraMgrParameter mgr;
        ZORIzidedGetMgrParameter(&mgr);
        if (mgr.previewStopped == 0) {
            seen = true;
            // The library paints after this filter returns; report once that paint is done.
            QTimer::singleShot(0, this, [this] { painted(); });
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace app
