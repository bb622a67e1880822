/*
 * Works out zoom levels, scroll positions and fitted sizes from plain numbers, without keeping
 * state. ScrollRangeFor turns pixel sizes into a range; ScrollTarget and DragScroll read such a
 * range, the first returning a new position and the second a signed move. Storing the position is
 * left to the caller.
 */
#include "live/LiveLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace live {

// The bounds are inclusive, so a zoom on a step moves to the next one, while a zoom between steps
// passes over the nearest: 0.6 goes to 1.0, not 0.75.
float ZoomInStep(float zoom) {
    if (zoom >= kMaxZoomForZoomIn) {
        return zoom;
    }
    if (zoom <= 0.2f) {
        return 0.5f;
    }
    if (zoom <= 0.5f) {
        return 0.75f;
    }
    if (zoom <= 0.75f) {
        return 1.0f;
    }
    if (zoom <= 1.0f) {
        return 1.5f;
    }
    if (zoom <= 1.5f) {
        return 2.0f;
    }
    return zoom * 2.0f;
}

float ZoomOutStep(float zoom) {
    if (zoom <= kMinZoomForZoomOut) {
        return zoom;
    }
    if (zoom >= 4.0f) {
        return 2.0f;
    }
    if (zoom >= 2.0f) {
        return 1.5f;
    }
    if (zoom >= 1.5f) {
        return 1.0f;
    }
    if (zoom >= 1.0f) {
        return 0.75f;
    }
    if (zoom >= 0.75f) {
        return 0.5f;
    }
    // Below 0.75 the zoom is halved: 0.5 gives 0.25, then 0.125, where the check at the top stops
    // it.
    return zoom / 2.0f;
}

int CentredOffset(int client, int content) {
    return std::max(0, client - content) >> 1;
}

// Content of 1000 pixels in a client of 400 gives maximum 99 and page 40, so Last() is 60. For
// content smaller than the client Last() can be negative, which the callers below have to allow
// for.
ScrollRange ScrollRangeFor(int contentPixels, int clientPixels) {
    ScrollRange range;
    range.maximum = contentPixels / kScrollUnit - 1;
    range.page = clientPixels / kScrollUnit;
    return range;
}

int ScrollTarget(const ScrollRange& range, ScrollRequest request, int thumb) {
    const int position = range.position;
    switch (request) {
        case ScrollRequest::kLineBack:
            return position - 1 >= range.minimum ? position - 1 : position;
        case ScrollRequest::kLineForward:
            return position + 1 <= range.Last() ? position + 1 : position;
        case ScrollRequest::kPageBack:
            // Near the start the step shrinks to the room left: from position 3 it moves 3 units,
            // not 5.
            return position - std::clamp(position - range.minimum, 0, kPageUnits);
        case ScrollRequest::kPageForward:
            return position + std::clamp(range.Last() - position, 0, kPageUnits);
        case ScrollRequest::kThumbTrack:
            // std::clamp needs an upper bound no lower than the minimum, so a negative Last() is
            // raised to it first.
            return std::clamp(thumb, range.minimum, std::max(range.minimum, range.Last()));
        case ScrollRequest::kToStart:
            return range.minimum;
        case ScrollRequest::kToEnd:
            return std::max(range.minimum, range.Last());
        case ScrollRequest::kOther:
            break;
    }
    return position;
}

int DragScroll(const ScrollRange& range, int distanceFromAnchor) {
    // Whole steps only: 49 pixels give 0 and 120 give 2, which becomes -1 for a rightward drag
    // from position 1.
    const int steps = std::abs(distanceFromAnchor) / kDragPixelsPerStep;
    if (distanceFromAnchor > 0) {
        // The mouse moved right or down: the content follows it, towards the start.
        return -std::min(steps, std::max(0, range.position - range.minimum));
    }
    return std::min(steps, std::max(0, range.Last() - range.position));
}

QSize FitToShowRectSize(QSize show, QSize client) {
    if (client.width() <= 0 || client.height() <= 0) {
        return client;
    }
    const float a = float(show.width()) / float(client.width());
    const float b = float(show.height()) / float(client.height());
    // Dividing both sides by the larger ratio keeps the aspect and enlarges as well as reduces:
    // 400x300 in 1920x1200 has ratios 0.21 and 0.25, giving 1600x1200.
    if (b > a && b > 0) {
        return {int(float(show.width()) / b), int(float(show.height()) / b)};
    }
    if (a > 0) {
        return {int(float(show.width()) / a), int(float(show.height()) / a)};
    }
    return client;
}

QSize FitWithMarginSize(QSize image, QSize client) {
    const int cw = client.width() - 6;
    const int ch = client.height() - 6;
    // A client no larger than the margin leaves no usable divisor.
    if (cw <= 0 || ch <= 0) {
        return image;
    }
    const float rx = float(image.width()) / float(cw);
    const float ry = float(image.height()) / float(ch);
    if (rx < 1 && ry < 1) {
        return image;
    }
    const float r = std::max(rx, ry);
    if (r >= 2) {
        const int n = int(r + 0.5f);
        return {image.width() / n, image.height() / n};
    }
    // Below 2 the exact ratio applies: 2880x1080 in a 1926x1086 client gives 1.5, hence 1920x720.
    return {int(float(image.width()) / r), int(float(image.height()) / r)};
}

}  // namespace live
