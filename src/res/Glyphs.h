// Simple vector icons on a 16 x 16 design grid, drawn into any box.
#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace res {

enum class Glyph {
    None,
    ChevronLeft,
    ChevronRight,
    ChevronUp,
    ChevronDown,
    Play,
    Pause,
    Close,
    Minimize,
    Maximize,
    RestoreWindow,
    Check,
    Lock,
    ZoomIn,
    ZoomOut,
    ZoomActual,
    ZoomFit,
    FullScreen,
    RestoreCrop,
    Move,
    Crop,
    Undo,
    RotateRight,
    RotateLeft,
    Delete,
    Print,
    Open,
    Save,
    SaveAs,
    MirrorHorizontal,
    MirrorVertical,
    Compare,
    BlackBackground,
    ScaleBar,
    Calibrate,
    CalibrationTable,
    MeasureTable,
    Precision,
    Select,
    Line,
    Parallel,
    Perpendicular,
    Rectangle,
    Circle2,
    Circle3,
    CircleDiameter,
    Concentric,
    Polygon,
    Arc,
    Angle,
    PointCount,
    Mark,
    MissingPicture,
    RawSensor,
    Crosshair,
    Grid,
    Reticle,
    OverlayText,
};

// Draws `glyph` in `color`, scaled to the square centred in `box`. Antialiased.
void DrawGlyph(QPainter& painter, Glyph glyph, const QRectF& box, const QColor& color);

}  // namespace res
