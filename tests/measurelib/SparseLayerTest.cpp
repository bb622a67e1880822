// The sparse layer: blending only its tiles that hold something gives the picture the whole drawing gives.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "measurelib/SparseLayer.h"

namespace measurelib {
namespace {

// Draw is handed to the layer and also called on a plain image, so both pictures come from the
// same calls. It must draw the same thing each time it is called and keep no state.
void Draw(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(255, 214, 0), 1.5));
    painter.drawLine(QPointF(10, 20), QPointF(170, 95));
    painter.drawText(QPointF(40, 60), QStringLiteral("12.5 µm"));
    // Rings crossed by a grid's lines: their tiles are joined into few rectangles, none blended twice.
    painter.setPen(QPen(QColor(0, 200, 255, 160), 2));
    // The pen's alpha is 160, so a tile blended twice would come out stronger than in the whole
    // drawing. The largest ring spans x 57 to 163 and about y 17 to 107, inside the 200 × 120
    // layer.
    for (const double radius : {14, 27, 40, 53}) {
        painter.drawEllipse(QPointF(110, 62), radius, radius * 0.85);
    }
    for (const double x : {30.5, 70.5, 110.5, 150.5}) {
        painter.drawLine(QPointF(x, 0), QPointF(x, 120));
    }
    painter.drawLine(QPointF(0, 62.5), QPointF(200, 62.5));
}

// The image grows with the ratio, to 520 × 360 pixels at 2.0, while painters keep using the same
// 260 × 180 logical coordinates.
QImage Canvas(qreal ratio) {
    QImage canvas(QSize(260, 180) * ratio, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(QColor(90, 120, 60));
    return canvas;
}

TEST(SparseLayer, ItsTilesGiveWhatTheWholeDrawingGives) {
    // The offset leaves the layer wholly on the canvas: 37 + 200 is below 260 and 21 + 120 below
    // 180.
    const QPoint at(37, 21);
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        SparseLayer layer;
        layer.Render(QSize(200, 120), ratio, Draw);
        QImage sparse = Canvas(ratio);
        {
            QPainter painter(&sparse);
            layer.Paint(painter, at);
        }
        QImage whole(QSize(200, 120) * ratio, QImage::Format_ARGB32_Premultiplied);
        whole.setDevicePixelRatio(ratio);
        whole.fill(Qt::transparent);
        {
            QPainter painter(&whole);
            Draw(painter);
        }
        QImage expected = Canvas(ratio);
        {
            QPainter painter(&expected);
            painter.drawImage(at, whole);
        }
        // The comparison is exact, with no tolerance for rounding at tile edges.
        EXPECT_EQ(sparse, expected);
        EXPECT_NE(sparse, Canvas(ratio)) << "something was drawn";
    }
}

TEST(SparseLayer, AnEmptySizeDrawsNothing) {
    SparseLayer layer;
    // A default QSize is invalid, with both sides -1. Draw would leave marks if it reached the
    // canvas.
    layer.Render(QSize(), 1.0, Draw);
    EXPECT_TRUE(layer.Empty());
    QImage canvas = Canvas(1.0);
    QPainter painter(&canvas);
    layer.Paint(painter, QPoint());
    // The painter must finish with the image before the image is compared.
    painter.end();
    EXPECT_EQ(canvas, Canvas(1.0));
}

}  // namespace
}  // namespace measurelib
