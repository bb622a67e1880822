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
    // Watches `imageControl`, which must already be drawn by the camera library (the watch has to see its
    // paints before the library's painter takes them). `painted` runs once, after the first paint that
    // shows a camera frame.
    FirstFrameWatch(QWidget* imageControl, std::function<void()> painted);

    bool Seen() const { return seen; }
    // Paints of the control since the first frame showed, that one included.
    int FramesPainted() const { return framesPainted; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CheckPainted();

    QPointer<QWidget> control;
    std::function<void()> painted;
    bool seen = false;
    int framesPainted = 0;
    bool checkQueued = false;
    bool grabbing = false;  // our own look at the control paints it once more
};

}  // namespace app
