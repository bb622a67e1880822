// Draws units, labels and the scale bar with QPainter: a coloured line over a dark halo and white text on a
// dark box, so that both read on light and on dark pictures.
#pragma once

#include <QColor>
#include <QRect>

#include "measurelib/Calibration.h"
#include "measurelib/Editor.h"

class QPainter;
class QPainterPath;

namespace measurelib {

struct PaintFrame {
    QRect picture;      // where the picture lies on the device
    double scale;       // device pixels per picture pixel
    double decoration;  // how much thicker lines and larger labels are than on screen (paper)
    // The units' point that lands on the picture's top-left corner (a cropped live image shows a part of
    // the sensor), and whether the picture is shown mirrored about its middle.
    Point origin{};
    bool mirrorHorizontal = false;
    bool mirrorVertical = false;
};

// The finished units, the selected one with its handles.
void PaintUnits(QPainter& painter, const PaintFrame& frame, const Editor& editor,
                const Calibration& calibration, int precision);
// The unit being drawn, dashed.
void PaintPending(QPainter& painter, const PaintFrame& frame, const Editor& editor,
                  const Calibration& calibration, int precision);

// Where the scale bar stands and the colour of its bar and text.
struct ScaleBarLook {
    Qt::Corner corner = Qt::BottomRightCorner;
    QColor ink = Qt::white;
};
// A bar of about a fifth of the picture's width, rounded to 1, 2 or 5 units, with its length above it, in a
// dark box in a corner of the picture.
void PaintScaleBar(QPainter& painter, const PaintFrame& frame, const Calibration& calibration,
                   const ScaleBarLook& look = {});
// The bar's length in the calibration's unit for a picture `pictureWidth` picture pixels wide.
double ScaleBarLength(double pictureWidth, const Calibration& calibration);

// A path drawn twice: a wide dark halo, then the ink `width` wide (both times `decoration`), so that it reads
// on light and on dark pictures.
void StrokeWithHalo(QPainter& painter, const QPainterPath& path, const QColor& ink, double width,
                    double decoration, bool dashed = false);

}  // namespace measurelib
