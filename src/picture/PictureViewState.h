// How the open picture is shown: the zoom, where it was drawn last, the pan in progress, the crop selection
// and the background around the picture.
#pragma once

#include <QBrush>
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "picture/Tracker.h"

namespace picture {

// What the processor needs of the scroll view it draws into and pans.
class PictureViewport {
public:
    virtual ~PictureViewport() = default;
    virtual QSize ClientSize() const = 0;
    virtual QPoint ScrollPosition() const = 0;
    // The scrollable extent as last set (width × zoom, height × zoom).
    virtual QSize ScrollSize() const = 0;
    // Clamped by the view to its scroll ranges.
    virtual void SetScrollPosition(const QPoint& position) = 0;
    virtual void SetPanCursor() {}
};

class PictureViewState {
public:
    static constexpr float kMaxZoom = 16.0f;
    static constexpr float kMinZoom = 0.0625f;

    float Zoom() const { return zoom; }
    void SetZoom(float value) { zoom = value; }
    void ZoomIn();
    void ZoomOut();
    // The largest zoom that shows a picture of `pictureSize` whole in `rect`; nothing changes when either
    // has no area.
    void ZoomToFit(const QRect& rect, const QSize& pictureSize);

    // The picture's rectangle in scrolled view coordinates for a client area of that size: centred when
    // smaller than the client, from the origin otherwise.
    QRect PictureRect(const QSize& clientSize, const QSize& pictureSize) const;
    // View client point to picture pixel; results outside the picture are possible.
    QPoint ViewToImage(const PictureViewport& view, const QSize& pictureSize, int x, int y) const;

    // Where the picture was drawn the last time, in the view's scrolled coordinates.
    const QRect& ImageRect() const { return imageRect; }
    void SetImageRect(const QRect& rect) { imageRect = rect; }

    void BeginPan(const PictureViewport& view, int x, int y);
    // Scrolls the view by the mouse's way since BeginPan, along the axes the picture overflows.
    void PanTo(PictureViewport& view, int x, int y) const;

    // In the view's client coordinates.
    CRectTracker& CropTracker() { return cropTracker; }
    const CRectTracker& CropTracker() const { return cropTracker; }

    const QBrush& Background() const { return background; }
    void SetBackground(const QColor& colour) { background = QBrush(colour); }

private:
    float zoom = 1.0f;
    QRect imageRect;
    QPoint panStartPoint;
    QPoint panStartScroll;
    CRectTracker cropTracker;
    QBrush background{QColor(189, 189, 189)};
};

}  // namespace picture
