// Notices the first live frame painted into the live panel's image control (for unattended screenshots
// and the start-up benchmark).
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

namespace app {

class FirstFrameWatch : public QObject {
    Q_OBJECT
public:
    // Watches `imageControl`; `painted` runs once, after the first paint that shows a camera frame.
    FirstFrameWatch(QWidget* imageControl, std::function<void()> painted);

    bool Seen() const { return seen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> control;
    std::function<void()> painted;
    bool seen = false;
};

}  // namespace app
