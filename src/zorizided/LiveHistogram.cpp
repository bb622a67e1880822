/*
 * Paints the histogram panel in two parts: a grey frame with markers for the levels, and one
 * filled curve per channel. Both place a value by the same rule, 0 at the left edge and 255 at the
 * right, so the markers line up with the curves. Painter state is saved and restored around each
 * part.
 */
#include "LiveHistogram.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "ProcessingChain.h"

namespace zorizided {

void DrawHistogramFrame(QPainter& painter, const QRect& rect, bool live, int low, int high) {
    painter.save();
    painter.setPen(QPen(QColor(96, 96, 96), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    if (live) {
        // The levels as two dashed markers, where the histogram's bins for them lie.
        painter.setPen(QPen(QColor(230, 120, 20), 1, Qt::DashLine));
        for (const int level : {low, high}) {
            const int x = rect.left() + level * (rect.width() - 1) / 255;
            painter.drawLine(x, rect.top() + 1, x, rect.bottom() - 1);
        }
    }
    painter.restore();
}

bool DrawHistogramCurves(QPainter& painter, const QRect& rect, const FrameStats& stats) {
    if (rect.width() < 2 || rect.height() < 2) {
        return false;
    }
    // Square-root counts keep small populations visible next to the background's peak.
    double peak = 1;
    // One peak for the channels together keeps their heights comparable; starting from 1 avoids a
    // division by zero when the histogram is empty.
    for (int c = 0; c < stats.channels; ++c) {
        for (const std::uint32_t count : stats.histogram[c]) {
            peak = std::max(peak, std::sqrt(double(count)));
        }
    }
    // In the order of the channels: blue, green, red, translucent so that overlaps show.
    const QColor colours[3] = {QColor(40, 90, 230, 150), QColor(30, 160, 60, 150), QColor(220, 40, 40, 150)};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (int c = 0; c < stats.channels; ++c) {
        QPainterPath path(QPointF(rect.left(), rect.bottom()));
        for (int v = 0; v < 256; ++v) {
            const double x = rect.left() + v * (rect.width() - 1) / 255.0;
            // The fullest bin ends one pixel below the rectangle's top, clear of the frame line.
            const double y =
                rect.bottom() - std::sqrt(double(stats.histogram[c][v])) / peak * (rect.height() - 2);
            path.lineTo(x, y);
        }
        path.lineTo(rect.right(), rect.bottom());
        path.closeSubpath();
        painter.fillPath(path, stats.channels == 1 ? QColor(60, 60, 60, 180) : colours[c]);
    }
    painter.restore();
    return true;
}

}  // namespace zorizided
