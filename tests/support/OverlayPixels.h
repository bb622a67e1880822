// Finding drawn overlays in pixels: the longest run of a colour along the rows or the columns of a region.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <functional>

namespace testsupport {

// Near-white: the scale bar's default ink.
inline bool IsWhite(QRgb pixel) {
    return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200;
}

// Near `colour`, within `tolerance` on each channel.
inline std::function<bool(QRgb)> Near(QColor colour, int tolerance = 40) {
    return [colour, tolerance](QRgb pixel) {
        return std::abs(qRed(pixel) - colour.red()) <= tolerance &&
               std::abs(qGreen(pixel) - colour.green()) <= tolerance &&
               std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
    };
}

// The longest horizontal run of pixels that match inside `region` (clipped to the image).
inline int LongestRow(const QImage& image, QRect region, const std::function<bool(QRgb)>& match) {
    region &= image.rect();
    int best = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        int run = 0;
        for (int x = region.left(); x <= region.right(); ++x) {
            run = match(image.pixel(x, y)) ? run + 1 : 0;
            best = std::max(best, run);
        }
    }
    return best;
}

// The longest vertical run.
inline int LongestColumn(const QImage& image, QRect region, const std::function<bool(QRgb)>& match) {
    return LongestRow(image.transformed(QTransform(0, 1, 1, 0, 0, 0)),
                      QRect(region.y(), region.x(), region.height(), region.width()), match);
}

// The longest horizontal run that matches and has dark pixels `margin` beyond both ends: a bar drawn in a
// dark box, told from bright parts of the picture around the box.
inline int LongestBoxedRow(const QImage& image, QRect region, const std::function<bool(QRgb)>& match,
                           int margin = 3) {
    region &= image.rect();
    const auto dark = [&](int x, int y) {
        if (x < 0 || x >= image.width()) {
            return false;
        }
        const QRgb p = image.pixel(x, y);
        return qRed(p) < 110 && qGreen(p) < 110 && qBlue(p) < 110;
    };
    int best = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        int start = -1;
        for (int x = region.left(); x <= region.right() + 1; ++x) {
            const bool in = x <= region.right() && match(image.pixel(x, y));
            if (in && start < 0) {
                start = x;
            } else if (!in && start >= 0) {
                if (dark(start - margin, y) && dark(x - 1 + margin, y)) {
                    best = std::max(best, x - start);
                }
                start = -1;
            }
        }
    }
    return best;
}

}  // namespace testsupport
