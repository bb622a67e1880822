// A transparent layer over the live panel's image control that draws the live overlays at display
// resolution over the camera's picture, never into its frames. It covers the image control wherever that
// goes (zoom, scrolling, full screen), and is repainted with every frame the library paints under it.
#pragma once

#include <QWidget>

#include "measurelib/LiveOverlays.h"

namespace live {

class OverlayState;

class LiveOverlayLayer : public QWidget {
    Q_OBJECT
public:
    LiveOverlayLayer(QWidget* imageControl, const OverlayState& state);

    // Where the captured picture lies on the layer, its scale and mirroring, as the camera shows it now.
    measurelib::OverlayFrame Frame() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void Follow();

    const OverlayState& state;
    measurelib::OverlayCache cache;
};

}  // namespace live
