// Overlays over the live image and, on request, burnt into captures: crosshair, grid, scale bar, reticle
// and a free text. The settings and their drawing (settings + where the picture lies + calibration →
// QPainter calls) in one place, so that the live panel and the burn-in draw the same.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVariantMap>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "measurelib/Calibration.h"
#include "measurelib/SparseLayer.h"

class QPainter;

namespace measurelib {

enum class OverlayKind { Crosshair, Grid, ScaleBar, Reticle, Text };
inline constexpr int kOverlayKinds = 5;

// Every overlay's own switch, colour and line width (in display pixels).
struct OverlayLook {
    bool shown = false;
    QColor colour;
    double width = 1.5;
    bool operator==(const OverlayLook&) const = default;
};

struct Overlays {
    Overlays();

    OverlayLook& Look(OverlayKind kind) { return looks[size_t(kind)]; }
    const OverlayLook& Look(OverlayKind kind) const { return looks[size_t(kind)]; }
    bool Shown(OverlayKind kind) const { return Look(kind).shown; }
    bool AnyShown() const;

    std::array<OverlayLook, kOverlayKinds> looks;
    QPointF crosshairAt{0.5, 0.5};  // fractions of the picture's width and height, as the sensor sees it
    int gridRows = 3;
    int gridColumns = 3;
    double gridSpacing = 0;  // in the calibration's unit; 0 divides the picture into rows × columns
    Qt::Corner barCorner = Qt::BottomRightCorner;
    int reticleRings = 3;
    QString text;

    // As the settings store keeps them; values out of range fall back to the defaults.
    QVariantMap ToMap() const;
    static Overlays FromMap(const QVariantMap& map);
    bool operator==(const Overlays&) const = default;
};

// The command line's names: "crosshair", "grid", "scale-bar", "reticle", "text".
std::string_view OverlayName(OverlayKind kind);
std::optional<OverlayKind> OverlayNamed(std::string_view name);

// Where the picture lies on the device and how it is shown.
struct OverlayFrame {
    QRectF picture;                 // the picture's rectangle on the device
    double scale = 1;               // device pixels per picture pixel
    bool mirrorHorizontal = false;  // the picture is shown mirrored (the chosen crosshair point follows)
    bool mirrorVertical = false;
    double decoration = 1;  // how much thicker lines and larger texts are than on screen
    // The part of the picture in view (zoomed in, the rest is scrolled away): the scale bar and the text
    // stand in its corners and the bar's length is chosen from its width. Empty: the whole picture.
    QRectF shown;
    QRectF View() const { return shown.isEmpty() ? picture : shown.intersected(picture); }
    bool operator==(const OverlayFrame&) const = default;
};

// The overlays that are switched on, over the picture.
void PaintOverlays(QPainter& painter, const Overlays& overlays, const OverlayFrame& frame,
                   const Calibration& calibration);

// The overlays drawn once into a transparent image and painted from it while nothing changes, so that a
// live frame pays only for blending the parts of the image that hold a line or a text.
class OverlayCache {
public:
    void Paint(QPainter& painter, const Overlays& overlays, const OverlayFrame& frame,
               const Calibration& calibration);

private:
    Overlays overlays;
    OverlayFrame frame;
    Calibration calibration;
    bool valid = false;
    SparseLayer drawing;
};

// How much thicker lines and larger texts are burnt into a picture `width` × `height` pixels than on the
// screen, so that they read at the picture's own resolution as they do on a screen-sized image.
double BurnInDecoration(int width, int height);

}  // namespace measurelib
