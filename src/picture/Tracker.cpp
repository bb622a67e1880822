/*
 * A drag runs from BeginTrack through TrackTo to EndTrack. BeginTrack fixes the anchor, the part
 * grabbed and the starting rectangle; each TrackTo derives `tracked` afresh from these, and
 * `rect`, the finished selection, changes only in EndTrack or CancelTrack. While dragging,
 * `tracked` may be inverted, so it is normalized before it is drawn or stored.
 */
#include "picture/Tracker.h"

#include <QPainter>
#include <algorithm>

namespace picture {

namespace {

// Edges as Windows keeps them: right and bottom one past the last pixel.
struct Edges {
    int left, top, right, bottom;
    // Adds the width instead of using QRect::right(), which is one less: a rectangle at 5 that is
    // 10 wide has the right edge 15 here, but 14 in Qt.
    static Edges Of(const QRect& r) {
        return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }
    QRect ToRect() const { return QRect(left, top, right - left, bottom - top); }
};

}  // namespace

QRect CRectTracker::HandleRect(int handle, const QRect& around) const {
    const Edges e = Edges::Of(around);
    const int s = kHandleSize;
    // Centres the handle on the edge by moving it back half its size from the middle.
    const int midX = (e.left + e.right) / 2 - s / 2;
    const int midY = (e.top + e.bottom) / 2 - s / 2;
    // Handles sit outside the rectangle so that they never hide a selected pixel.
    switch (handle) {
        case kHitTopLeft:
            return QRect(e.left - s, e.top - s, s, s);
        case kHitTopRight:
            return QRect(e.right, e.top - s, s, s);
        case kHitBottomRight:
            return QRect(e.right, e.bottom, s, s);
        case kHitBottomLeft:
            return QRect(e.left - s, e.bottom, s, s);
        case kHitTop:
            return QRect(midX, e.top - s, s, s);
        case kHitRight:
            return QRect(e.right, midY, s, s);
        case kHitBottom:
            return QRect(midX, e.bottom, s, s);
        case kHitLeft:
            return QRect(e.left - s, midY, s, s);
        // The middle and "nothing" have no handle; their empty rectangle contains no point.
        default:
            return {};
    }
}

CRectTracker::Hit CRectTracker::HitTest(const QPoint& point) const {
    if (rect.isEmpty()) {
        return kHitNothing;
    }
    // Relies on the handle values being consecutive from kHitTopLeft to kHitLeft. On a selection
    // narrower than a handle, the handles of the middles overlap those of the corners, and the
    // lower value wins.
    for (int handle = kHitTopLeft; handle <= kHitLeft; ++handle) {
        if (HandleRect(handle, rect).contains(point)) {
            return static_cast<Hit>(handle);
        }
    }
    return rect.contains(point) ? kHitMiddle : kHitNothing;
}

void CRectTracker::BeginTrack(const QPoint& point) {
    tracking = true;
    anchor = point;
    dragging = HitTest(point);
    // A press outside the selection and its handles starts a new, empty rectangle at the point,
    // while any other press moves or resizes the present one.
    start = dragging == kHitNothing ? QRect(point, QSize(0, 0)) : rect;
    tracked = start;
}

void CRectTracker::TrackTo(const QPoint& point) {
    if (!tracking) {
        return;
    }
    // The whole way since the press is applied to `start`, so repeated calls do not accumulate and
    // the selection follows the mouse again after having been stopped at the limit.
    const QPoint delta = point - anchor;
    Edges e = Edges::Of(start);
    switch (dragging) {
        case kHitNothing:
            e = {anchor.x(), anchor.y(), point.x(), point.y()};
            break;
        case kHitMiddle:
            e = {e.left + delta.x(), e.top + delta.y(), e.right + delta.x(), e.bottom + delta.y()};
            break;
        default: {
            const bool left = dragging == kHitTopLeft || dragging == kHitBottomLeft || dragging == kHitLeft;
            const bool right =
                dragging == kHitTopRight || dragging == kHitBottomRight || dragging == kHitRight;
            const bool top = dragging == kHitTopLeft || dragging == kHitTopRight || dragging == kHitTop;
            const bool bottom =
                dragging == kHitBottomLeft || dragging == kHitBottomRight || dragging == kHitBottom;
            // A corner belongs to two of the four flags and moves two edges; a side handle moves
            // one.
            e.left += left ? delta.x() : 0;
            e.right += right ? delta.x() : 0;
            e.top += top ? delta.y() : 0;
            e.bottom += bottom ? delta.y() : 0;
            break;
        }
    }
    if (!limit.isEmpty()) {
        const Edges bound = Edges::Of(limit);
        if (dragging == kHitMiddle) {
            // Shifts the selection back as a whole to keep its size: with edges 80 to 120 and a
            // limit of 0 to 100, dx is -20 and the result is 60 to 100.
            const int dx = std::max(bound.left - e.left, 0) + std::min(bound.right - e.right, 0);
            const int dy = std::max(bound.top - e.top, 0) + std::min(bound.bottom - e.bottom, 0);
            e = {e.left + dx, e.top + dy, e.right + dx, e.bottom + dy};
        } else {
            // When drawing or resizing, each edge stops at the limit by itself, so the size may
            // shrink. The limit is not empty here, which gives std::clamp the ordered bounds it
            // requires.
            e = {std::clamp(e.left, bound.left, bound.right), std::clamp(e.top, bound.top, bound.bottom),
                 std::clamp(e.right, bound.left, bound.right), std::clamp(e.bottom, bound.top, bound.bottom)};
        }
    }
    // Width and height may be negative while the user drags past the anchor; normalized() undoes it.
    tracked = e.ToRect();
}

bool CRectTracker::EndTrack() {
    if (!tracking) {
        return false;
    }
    tracking = false;
    const QRect normal = tracked.normalized();
    // A click outside without movement has no width or height, so it clears the selection and the
    // result is false.
    rect = normal.width() > 0 && normal.height() > 0 ? normal : QRect();
    return !rect.isEmpty();
}

void CRectTracker::CancelTrack() {
    // Drops the earlier selection as well as the drag; an EndTrack that follows returns false.
    tracking = false;
    rect = QRect();
}

void CRectTracker::Draw(QPainter& painter) const {
    const QRect shown = tracking ? tracked.normalized() : rect.normalized();
    if (shown.isEmpty()) {
        return;
    }
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1));
    // With a pen one pixel wide, drawRect covers one pixel more than the rectangle's width and
    // height, hence the -1. Black dots over a solid white line keep the frame visible on dark and
    // light pictures.
    painter.drawRect(shown.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(shown.adjusted(0, 0, -1, -1));
    // The handles appear only once the drag has ended.
    if (!tracking) {
        for (int handle = kHitTopLeft; handle <= kHitLeft; ++handle) {
            painter.fillRect(HandleRect(handle, shown), handleColor);
        }
    }
    painter.restore();
}

}  // namespace picture
