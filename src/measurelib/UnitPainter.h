// Draws units, labels and the scale bar with QPainter: a coloured line over a dark halo and white text on a
// dark box, so that both read on light and on dark pictures.
#pragma once

#include <QRect>

#include "measurelib/Calibration.h"
#include "measurelib/Editor.h"

class QPainter;

namespace measurelib {

struct PaintFrame {
    QRect picture;      // where the picture lies on the device
    double scale;       // device pixels per picture pixel
    double decoration;  // how much thicker lines and larger labels are than on screen (paper)
};

// The finished units, the selected one with its handles.
void PaintUnits(QPainter& painter, const PaintFrame& frame, const Editor& editor,
                const Calibration& calibration, int precision);
// The unit being drawn, dashed.
void PaintPending(QPainter& painter, const PaintFrame& frame, const Editor& editor,
                  const Calibration& calibration, int precision);
void PaintScaleBar(QPainter& painter, const PaintFrame& frame, const Calibration& calibration);

}  // namespace measurelib
