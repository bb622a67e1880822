#include "ui/SkinRepeatButton.h"

#include <QMouseEvent>

#include "platform/Window.h"
#include "ui/KitMessages.h"

namespace ui {

CSkinRepeatButton::CSkinRepeatButton(QWidget* parent) : CSkinButton(parent) {
    repeatTimer.setInterval(kRepeatMs);
    connect(&repeatTimer, &QTimer::timeout, this, &CSkinRepeatButton::Step);
}

void CSkinRepeatButton::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        stepsThisPress = 0;
        repeatTimer.start();
    }
    CSkinButton::mousePressEvent(e);
}

// A click shorter than one period still counts as one step, so quick clicks are never lost.
void CSkinRepeatButton::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && repeatTimer.isActive()) {
        Stop();
        if (stepsThisPress == 0 && rect().contains(e->position().toPoint())) {
            Step();
        }
    }
    CSkinButton::mouseReleaseEvent(e);
}

// The release never comes when the focus, the window or the enabled state goes away mid-press.
void CSkinRepeatButton::focusOutEvent(QFocusEvent* e) {
    Stop();
    CSkinButton::focusOutEvent(e);
}

void CSkinRepeatButton::hideEvent(QHideEvent* e) {
    Stop();
    CSkinButton::hideEvent(e);
}

void CSkinRepeatButton::changeEvent(QEvent* e) {
    if (e->type() == QEvent::EnabledChange && !isEnabled()) {
        Stop();
    }
    CSkinButton::changeEvent(e);
}

void CSkinRepeatButton::Step() {
    ++stepsThisPress;
    platform::PostToParent(this, kMsgRepeatStep, platform::ControlId(this), 0);
}

void CSkinRepeatButton::Stop() {
    repeatTimer.stop();
}

}  // namespace ui
