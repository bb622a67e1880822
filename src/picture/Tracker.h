// A rectangle tracker: a selection rectangle drawn with a dotted line and eight resize handles outside
// it, which the user draws as a rubber band or moves and resizes by its body and handles. Coordinates are
// those of the window it is drawn in.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>

class QPainter;

namespace picture {

class CRectTracker {
public:
    static constexpr int kHandleSize = 7;

    enum Hit : int {
        kHitNothing = -1,
        kHitTopLeft = 0,
        kHitTopRight,
        kHitBottomRight,
        kHitBottomLeft,
        kHitTop,
        kHitRight,
        kHitBottom,
        kHitLeft,
        kHitMiddle,
    };

    // Normalised; an empty rectangle means there is no selection.
    QRect rect;
    // While tracking, every moved edge stays inside it and a moved rectangle keeps its size inside it; an
    // empty one sets no limit.
    QRect limit;
    QColor handleColor = Qt::black;

    Hit HitTest(const QPoint& point) const;
    // Starts a drag at `point`: a move or resize when it hits the tracker, a new rubber band otherwise.
    void BeginTrack(const QPoint& point);
    void TrackTo(const QPoint& point);
    // Ends the drag. True when it left a rectangle of positive width and height, which becomes `rect`
    // (normalised); otherwise `rect` becomes empty.
    bool EndTrack();
    // Ends the drag as Escape does: no rectangle is left.
    void CancelTrack();
    bool IsTracking() const { return tracking; }
    // The rectangle as it follows the mouse, not normalised.
    QRect TrackedRect() const { return tracked; }

    void Draw(QPainter& painter) const;

private:
    QRect HandleRect(int handle, const QRect& around) const;

    bool tracking = false;
    Hit dragging = kHitNothing;
    QPoint anchor;
    QRect start;
    QRect tracked;
};

}  // namespace picture
