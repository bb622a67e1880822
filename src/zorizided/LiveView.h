// The thin Qt layer of the live image: paints the prepared display image into the image window; nothing
// else is drawn there.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <atomic>
#include <mutex>

#include "LiveOutput.h"

namespace zorizided {

class LiveView : public QObject, public LiveOutput {
public:
    explicit LiveView(QWidget* imageWindow);
    ~LiveView() override;

    void FrameReady(const cv::Mat& display) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The repaint the processing thread asked for, on the user-interface thread.
    void customEvent(QEvent* event) override;

private:
    QPointer<QWidget> window;  // borrowed: the program owns its image window
    std::mutex imageLock;      // guards `image`, written by the processing thread
    cv::Mat image;
    std::atomic<bool> repaintQueued{false};
};

}  // namespace zorizided
