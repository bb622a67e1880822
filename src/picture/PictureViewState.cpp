/*
 * Holds the zoom and turns it into positions: PictureRect places the scaled picture, and
 * ViewToImage undoes that placement for a mouse point. Panning takes two calls, BeginPan to record
 * the start and PanTo for each later mouse position. The conversions divide by the zoom, so it
 * must not be 0.
 */
#include "picture/PictureViewState.h"

#include <algorithm>

namespace picture {

// The fixed steps around 1:1 first, then doubling and halving; exact float comparisons on purpose.
void PictureViewState::ZoomIn() {
    if (zoom >= kMaxZoom) {
        return;
    }
    if (zoom == 0.5f) {
        zoom = 0.75f;
    } else if (zoom == 0.75f) {
        zoom = 1.0f;
    } else if (zoom == 1.0f) {
        zoom = 1.5f;
    } else if (zoom == 1.5f) {
        zoom = 2.0f;
    } else {
        // Doubling from 2 meets 4, 8 and 16 exactly, since powers of two are exact in a float. A
        // fitted zoom off the fixed steps is simply doubled, such as 0.6 to 1.2.
        zoom *= 2.0f;
    }
}

void PictureViewState::ZoomOut() {
    if (zoom <= kMinZoom) {
        return;
    }
    if (zoom == 2.0f) {
        zoom = 1.5f;
    } else if (zoom == 1.5f) {
        zoom = 1.0f;
    } else if (zoom == 1.0f) {
        zoom = 0.75f;
    } else if (zoom == 0.75f) {
        zoom = 0.5f;
    } else {
        // From 0.5 down this gives 0.25, 0.125 and 0.0625, the minimum.
        zoom /= 2.0f;
    }
}

void PictureViewState::ZoomToFit(const QRect& rect, const QSize& pictureSize) {
    // A view of no size would make the zoom 0, which nothing can step out of and no point divides by.
    if (pictureSize.width() <= 0 || pictureSize.height() <= 0 || rect.width() <= 0 || rect.height() <= 0) {
        return;
    }
    const float fx = static_cast<float>(rect.width()) / static_cast<float>(pictureSize.width());
    const float fy = static_cast<float>(rect.height()) / static_cast<float>(pictureSize.height());
    // The smaller ratio keeps both sides inside: 1600 x 900 in 800 x 600 gives 0.5 and 0.67, so
    // 0.5 is taken. The result is not held to kMinZoom and kMaxZoom.
    zoom = std::min(fx, fy);
}

QRect PictureViewState::PictureRect(const QSize& clientSize, const QSize& pictureSize) const {
    const float w = static_cast<float>(pictureSize.width()) * zoom;
    const float h = static_cast<float>(pictureSize.height()) * zoom;
    // With a client 800 wide, a 400 wide picture starts at 200; one 1200 wide would start at -200
    // and is put at 0, as scrolling reaches the rest.
    const int left = std::max(0, static_cast<int>((static_cast<float>(clientSize.width()) - w) / 2.0f));
    const int top = std::max(0, static_cast<int>((static_cast<float>(clientSize.height()) - h) / 2.0f));
    return QRect(left, top, static_cast<int>(w), static_cast<int>(h));
}

QPoint PictureViewState::ViewToImage(const PictureViewport& view, const QSize& pictureSize, int x,
                                     int y) const {
    const QRect placed = PictureRect(view.ClientSize(), pictureSize);
    const QPoint scroll = view.ScrollPosition();
    // With scroll 300, x 100, left 0 and zoom 2 the pixel is 400 / 2 = 200.
    return QPoint(static_cast<int>(static_cast<float>(scroll.x() + x - placed.left()) / zoom),
                  static_cast<int>(static_cast<float>(scroll.y() + y - placed.top()) / zoom));
}

void PictureViewState::BeginPan(const PictureViewport& view, int x, int y) {
    panStartPoint = QPoint(x, y);
    panStartScroll = view.ScrollPosition();
}

void PictureViewState::PanTo(PictureViewport& view, int x, int y) const {
    view.SetPanCursor();
    const QSize client = view.ClientSize();
    const QSize extent = view.ScrollSize();
    // Measured from the recorded start, not the last position, so clamped scrolls do not add up.
    // From scroll 100, a move from x 50 to 30 gives 120; an axis that fits goes to 0.
    const int scrollX = extent.width() > client.width() ? panStartScroll.x() + panStartPoint.x() - x : 0;
    const int scrollY = extent.height() > client.height() ? panStartScroll.y() + panStartPoint.y() - y : 0;
    view.SetScrollPosition(QPoint(scrollX, scrollY));
}

}  // namespace picture
