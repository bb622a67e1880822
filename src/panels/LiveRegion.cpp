/*
 * Works out which part of the live image can be seen, lets the picker choose a region inside it in
 * global coordinates, and returns the choice in the image control's own coordinates.
 */
#include "panels/LiveRegion.h"

#include <QStyle>

#include "live/LivePreviewDlg.h"

namespace panels {

QRect VisibleLiveRect(const live::CLivePreviewDlg& livePanel) {
    const QWidget* image = livePanel.ImageControl();
    const QRect imageRect(image->mapToGlobal(QPoint(0, 0)), image->size());
    const QRect panelRect(livePanel.mapToGlobal(QPoint(0, 0)), livePanel.size());
    QRect visible = imageRect & panelRect;
    int horizontalBar = 0;
    int verticalBar = 0;
    livePanel.GetScrollState(&horizontalBar, &verticalBar);
    const int barExtent = livePanel.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (verticalBar != 0) {
        // Leaves out the scroll bar's strip: a panel 800 wide with a 16 pixel bar allows 784,
        // while a narrower image keeps its width.
        visible.setWidth(std::min(visible.width(), livePanel.width() - barExtent));
    }
    if (horizontalBar != 0) {
        visible.setHeight(std::min(visible.height(), livePanel.height() - barExtent));
    }
    return visible;
}

std::optional<QRect> PickLiveRegion(const RegionPicker& picker, const live::CLivePreviewDlg& livePanel) {
    if (!picker) {
        return std::nullopt;
    }
    const std::optional<QRect> picked = picker(VisibleLiveRect(livePanel));
    if (!picked) {
        return std::nullopt;
    }
    const QWidget* image = livePanel.ImageControl();
    // Only the corner needs mapping; the size is the same in both coordinate systems.
    return QRect(image->mapFromGlobal(picked->topLeft()), picked->size());
}

}  // namespace panels
