// A transparent layer over the live panel's image control that draws the live overlays and the live
// measurement's units at display resolution over the camera's picture, never into its frames. It covers
// the image control wherever that goes (zoom, scrolling, full screen), and is repainted with every frame the
// library paints under it. While a measurement tool is chosen it takes the mouse and the keys.
#pragma once

#include <QWidget>

#include "measurelib/LiveOverlays.h"

namespace live {

class LiveMeasure;
class OverlayState;

class LiveOverlayLayer : public QWidget {
    Q_OBJECT
public:
    LiveOverlayLayer(QWidget* imageControl, const OverlayState& state, LiveMeasure& measure);

    // Where the captured picture lies on the layer, its scale and mirroring, as the camera shows it now.
    measurelib::OverlayFrame Frame() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Follow();

    const OverlayState& state;
    LiveMeasure& measure;
    measurelib::OverlayCache cache;
};

}  // namespace live
