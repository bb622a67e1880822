/*
 * Paints a panel in three coloured areas. The setters store a brush or the middle rectangle and
 * ask for a repaint; paintEvent then draws everything from that stored state.
 */
#include "app/FillerPanel.h"

#include <QPainter>

#include "res/ControlIds.h"
#include "res/Templates.h"

namespace app {

namespace {
const QColor kGrey(189, 189, 189);
}

CFillerPanel::CFillerPanel(QWidget* parent)
    : platform::Panel(res::DialogTemplateById(res::ids::filler::kDialog), parent),
      brushes{QBrush(kGrey), QBrush(kGrey), QBrush(kGrey)} {}

void CFillerPanel::SetAllColors(int r, int g, int b) {
    for (QBrush& brush : brushes) {
        brush = QBrush(QColor(r, g, b));
    }
    update();
}

void CFillerPanel::SetMiddleColor(int r, int g, int b) {
    brushes[1] = QBrush(QColor(r, g, b));
    update();
}

void CFillerPanel::SetBottomColor(int r, int g, int b) {
    brushes[2] = QBrush(QColor(r, g, b));
    update();
}

void CFillerPanel::SetMiddleRect(const QRect& rect) {
    middleRect = rect;
    update();
}

void CFillerPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The first brush covers the whole panel, so it must come first; the others paint over it.
    painter.fillRect(rect(), brushes[0]);
    painter.fillRect(middleRect, brushes[1]);
    // A middle area at y 100 with height 50 in a panel 200 high leaves 150 to 200 for the last
    // brush.
    const int below = middleRect.y() + middleRect.height();
    painter.fillRect(QRect(0, below, width(), height() - below), brushes[2]);
}

}  // namespace app
