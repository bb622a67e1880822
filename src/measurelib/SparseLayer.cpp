#include "measurelib/SparseLayer.h"

#include <QPainter>
#include <algorithm>

namespace measurelib {

void SparseLayer::Render(QSize size, qreal pixelRatio, const std::function<void(QPainter&)>& draw) {
    constexpr int kTile = 16;
    spans.clear();
    if (size.isEmpty()) {
        drawing = QImage();
        return;
    }
    drawing = QImage(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    drawing.setDevicePixelRatio(pixelRatio);
    drawing.fill(Qt::transparent);
    {
        QPainter painter(&drawing);
        draw(painter);
    }
    const auto holds = [&](int left, int top) {
        const int right = std::min(left + kTile, drawing.width());
        const int bottom = std::min(top + kTile, drawing.height());
        for (int y = top; y < bottom; ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(drawing.constScanLine(y));
            for (int x = left; x < right; ++x) {
                if (qAlpha(row[x]) != 0) {
                    return true;
                }
            }
        }
        return false;
    };
    for (int top = 0; top < drawing.height(); top += kTile) {
        const int height = std::min(kTile, drawing.height() - top);
        for (int left = 0; left < drawing.width(); left += kTile) {
            if (holds(left, top)) {
                AddTile(QRect(left, top, std::min(kTile, drawing.width() - left), height));
            }
        }
    }
    for (QRect& span : spans) {
        span = InkWithin(span);
    }
    JoinNeighbours();
}

// Each rectangle costs a call of its own, worth the blending of about this many pixels: rectangles close
// together (the tiles along a circle) are joined when their union blends fewer extra pixels than that,
// and nothing else lies in it (a pixel blended twice would be drawn darker).
void SparseLayer::JoinNeighbours() {
    constexpr long kCallWorth = 1024;
    const auto area = [](const QRect& r) { return long(r.width()) * r.height(); };
    // The rectangles stay in the order of their tops, so a neighbour below is found among the next few.
    for (size_t a = 0; a < spans.size(); ++a) {
        for (bool grew = true; grew;) {
            grew = false;
            for (size_t b = a + 1; b < spans.size() && spans[b].top() <= spans[a].bottom() + 16; ++b) {
                const QRect both = spans[a].united(spans[b]);
                if (area(both) - area(spans[a]) - area(spans[b]) >= kCallWorth) {
                    continue;
                }
                bool clear = true;
                for (size_t other = 0; other < spans.size() && spans[other].top() <= both.bottom() && clear;
                     ++other) {
                    clear = other == a || other == b || !spans[other].intersects(both);
                }
                if (clear) {
                    spans[a] = both;
                    spans.erase(spans.begin() + std::ptrdiff_t(b));
                    grew = true;
                    break;
                }
            }
        }
    }
}

// A line two pixels thick fills only a few rows of its tiles: the rest would be blended for nothing.
QRect SparseLayer::InkWithin(const QRect& span) const {
    int left = span.right() + 1;
    int right = span.left() - 1;
    int top = span.bottom() + 1;
    int bottom = span.top() - 1;
    for (int y = span.top(); y <= span.bottom(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(drawing.constScanLine(y));
        int first = span.left();
        while (first <= span.right() && qAlpha(row[first]) == 0) {
            ++first;
        }
        if (first > span.right()) {
            continue;
        }
        int last = span.right();
        while (qAlpha(row[last]) == 0) {
            --last;
        }
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Joined to the tile left of it in the same row, then to a rectangle of the same columns just above.
void SparseLayer::AddTile(const QRect& tile) {
    QRect span = tile;
    if (!spans.empty() && spans.back().top() == tile.top() && spans.back().right() + 1 == tile.left()) {
        span = spans.back().united(tile);
        spans.pop_back();
    }
    for (auto above = spans.rbegin(); above != spans.rend() && above->bottom() >= span.top() - tile.height();
         ++above) {
        if (above->left() == span.left() && above->right() == span.right() &&
            above->bottom() + 1 == span.top()) {
            above->setBottom(span.bottom());
            return;
        }
    }
    spans.push_back(span);
}

void SparseLayer::Paint(QPainter& painter, QPoint at) const {
    const qreal ratio = drawing.devicePixelRatio();
    for (const QRect& span : spans) {
        painter.drawImage(QRectF(QPointF(at) + QPointF(span.topLeft()) / ratio, QSizeF(span.size()) / ratio),
                          drawing, span);
    }
}

}  // namespace measurelib
