// A transparent drawing kept between paints and blended back only where it holds something: the tiles of 16
// pixels that hold a line or a text, joined into as few rectangles as rows and columns allow (each costs a
// call of its own), each cut down to the ink inside it. Lines and labels over a live image or a picture then
// cost only the blending of their own few pixels, however large the image.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <functional>
#include <vector>

class QPainter;

namespace measurelib {

class SparseLayer {
public:
    // A new drawing of `size` logical pixels at `pixelRatio` device pixels each; `draw` paints on it, its
    // origin at the drawing's top-left corner.
    void Render(QSize size, qreal pixelRatio, const std::function<void(QPainter&)>& draw);
    // The drawing blended with its top-left corner at `at`.
    void Paint(QPainter& painter, QPoint at) const;
    bool Empty() const { return drawing.isNull(); }

private:
    void AddTile(const QRect& tile);
    QRect InkWithin(const QRect& span) const;
    void JoinNeighbours();

    QImage drawing;
    std::vector<QRect> spans;  // the parts of `drawing` that hold something, in its own pixels
};

}  // namespace measurelib
