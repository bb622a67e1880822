// The capture page's overlay section (dialog 613): each overlay's switch, colour and line width, the grid's
// rows and columns or spacing, the scale bar's corner, the reticle's rings, the text, the crosshair back to
// the centre, and whether captures carry the overlays burnt in.
#pragma once

#include "ui/SkinPanel.h"

namespace live {

class OverlayState;

class COverlayPanel : public ui::CSkinPanel {
    Q_OBJECT
public:
    COverlayPanel(OverlayState& state, QWidget* parent = nullptr);

    // The colour dialog for the overlay whose swatch is `swatchId`; on OK the overlay takes the colour.
    void ChooseColour(int swatchId);
    // The controls as the overlays are now.
    void ShowOverlays();

protected:
    void OnCommand(int controlId, int notifyCode) override;
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    // The overlays as the controls set them.
    void TakeControls();

    OverlayState& state;
    bool showing = false;  // the controls are being filled: their notifications change nothing
};

}  // namespace live
