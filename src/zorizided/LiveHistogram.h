// The histogram panel's drawing, part of the thin Qt layer: the frame with the display levels as markers,
// and the last frame's histogram as filled curves, one per channel.
#pragma once

class QPainter;
class QRect;

namespace zorizided {

struct FrameStats;

// The frame around `rect`; the levels `low` and `high` as dashed markers when `live` (a frame was measured).
void DrawHistogramFrame(QPainter& painter, const QRect& rect, bool live, int low, int high);
// The histogram of `stats` filling `rect`; false when the rectangle is too small to draw in.
bool DrawHistogramCurves(QPainter& painter, const QRect& rect, const FrameStats& stats);

}  // namespace zorizided
