// The live panel's arithmetic: zoom steps, centring, scroll ranges in units of 10 pixels, scroll requests,
// drag steps and the two full-screen fits. Pure functions, so every edge case can be checked alone.
#pragma once

#include <QSize>

namespace live {

inline constexpr float kMaxZoomForZoomIn = 4.0f;
inline constexpr float kMinZoomForZoomOut = 0.2f;
inline constexpr int kScrollUnit = 10;  // pixels per scroll unit
inline constexpr int kPageUnits = 5;    // a page request moves at most this many units
inline constexpr int kDragPixelsPerStep = 50;

// The next zoom step up; `zoom` itself when it is already 4 or more.
float ZoomInStep(float zoom);
// The next zoom step down; `zoom` itself when it is 0.2 or less.
float ZoomOutStep(float zoom);

// Where content of `content` pixels stands in a client of `client` pixels: centred, never left of 0.
int CentredOffset(int client, int content);

// A scroll bar in units of 10 pixels, with the system's meaning of maximum and page.
struct ScrollRange {
    int minimum = 0;
    int maximum = -1;
    int page = 0;
    int position = 0;

    bool CanScroll() const { return maximum >= page; }
    // The last position the thumb can take.
    int Last() const { return maximum - page + 1; }
};
ScrollRange ScrollRangeFor(int contentPixels, int clientPixels);

enum class ScrollRequest {
    kLineBack,
    kLineForward,
    kPageBack,
    kPageForward,
    kThumbTrack,
    kToStart,
    kToEnd,
    kOther
};
// The position after `request` (thumb track goes to `thumb`); the position unchanged when the request
// would leave the range or changes nothing.
int ScrollTarget(const ScrollRange& range, ScrollRequest request, int thumb = 0);

// Units a drag scrolls: |distance| / 50, limited to the room left. Positive = towards the end (the mouse
// moved left or up of where it was pressed), negative = towards the start.
int DragScroll(const ScrollRange& range, int distanceFromAnchor);

// Full screen: the show rectangle fitted into the client keeping its aspect; the client size when the show
// rectangle is empty.
QSize FitToShowRectSize(QSize show, QSize client);
// Full screen: the image reduced by a whole factor (from 2 on) or exactly so that it fits the client less 6
// pixels on each axis; the image size when it already fits.
QSize FitWithMarginSize(QSize image, QSize client);

}  // namespace live
