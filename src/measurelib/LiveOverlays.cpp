/*
 * Draws the crosshair, grid, scale bar, reticle and text over a picture, and stores their settings
 * as a map. PaintOverlays draws the shown kinds into an OverlayFrame, whose `picture` is in device
 * pixels and whose `scale` turns picture pixels into device pixels. The path functions only build
 * lines; the colour and width come from the look of each kind when the path is stroked.
 * OverlayCache keeps the finished drawing and renders it again only when the settings, the frame
 * or the calibration differ. FromMap reads what ToMap writes, and replaces values it can't use
 * with defaults.
 */
#include "measurelib/LiveOverlays.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "UnitPainter.h"

namespace measurelib {

namespace {

// Indexed by OverlayKind, so the order has to follow the enum. These names differ from the
// settings keys below: "scale-bar" here, "scaleBar" there.
constexpr std::array<std::string_view, kOverlayKinds> kNames = {"crosshair", "grid", "scale-bar", "reticle",
                                                                "text"};
// Keys of the settings store, in the order of the kinds.
constexpr std::array<const char*, kOverlayKinds> kKeys = {"crosshair", "grid", "scaleBar", "reticle", "text"};
constexpr int kMaxGridLines = 200;  // a spacing finer than the screen shows no grid rather than a grey wash
constexpr double kMinGridStep = 4;  // device pixels
constexpr int kMaxRings = 20;
constexpr double kFontPixels = 14;
constexpr double kReferenceSide = 800;  // the screen-sized picture the burn-in's decoration is measured on

// The chosen point, in device pixels, where the picture shows it (mirrored with the picture).
QPointF CrosshairPoint(const Overlays& overlays, const OverlayFrame& frame) {
    // The point is stored as a fraction of the unmirrored picture. At 0.25 in a mirrored picture
    // 800 wide it becomes 0.75, which is 600 from the left edge.
    const double fx = frame.mirrorHorizontal ? 1 - overlays.crosshairAt.x() : overlays.crosshairAt.x();
    const double fy = frame.mirrorVertical ? 1 - overlays.crosshairAt.y() : overlays.crosshairAt.y();
    return {frame.picture.left() + fx * frame.picture.width(),
            frame.picture.top() + fy * frame.picture.height()};
}

QPainterPath CrosshairPath(const Overlays& overlays, const OverlayFrame& frame) {
    const QPointF at = CrosshairPoint(overlays, frame);
    QPainterPath path;
    path.moveTo(frame.picture.left(), at.y());
    path.lineTo(frame.picture.right(), at.y());
    path.moveTo(at.x(), frame.picture.top());
    path.lineTo(at.x(), frame.picture.bottom());
    return path;
}

// The positions of the lines across one axis: a spacing in picture pixels from the picture's edge, or
// `parts` equal parts.
std::vector<double> GridLines(double start, double length, double scale, double spacingPixels, int parts) {
    std::vector<double> lines;
    // A spacing of 50 picture pixels at scale 0.5 gives a step of 25 device pixels. Without a
    // spacing the length is split into equal parts, at least one, so a count of zero can't divide
    // by zero.
    const double step = spacingPixels > 0 ? spacingPixels * scale : length / std::max(1, parts);
    // Either limit drops the whole grid for this axis. It also keeps a step of zero out of the
    // loop below, which would then never end.
    if (step < kMinGridStep || length / step > kMaxGridLines) {
        return lines;
    }
    // Starts one step in and stops half a pixel short of the far edge, so neither border gets a
    // line: a length of 300 in three parts gives 100 and 200.
    for (double at = step; at < length - 0.5; at += step) {
        lines.push_back(start + at);
    }
    return lines;
}

QPainterPath GridPath(const Overlays& overlays, const OverlayFrame& frame, const Calibration& calibration) {
    // Converts the spacing from calibration units to picture pixels: 100 µm at 0.5 µm per pixel is
    // 200. Zero tells GridLines to use the rows and columns instead.
    const double spacingPixels = overlays.gridSpacing > 0 && calibration.unitsPerPixel > 0
                                     ? overlays.gridSpacing / calibration.unitsPerPixel
                                     : 0;
    const QRectF& p = frame.picture;
    QPainterPath path;
    for (double x : GridLines(p.left(), p.width(), frame.scale, spacingPixels, overlays.gridColumns)) {
        path.moveTo(x, p.top());
        path.lineTo(x, p.bottom());
    }
    for (double y : GridLines(p.top(), p.height(), frame.scale, spacingPixels, overlays.gridRows)) {
        path.moveTo(p.left(), y);
        path.lineTo(p.right(), y);
    }
    return path;
}

// Rings at equal steps around the picture's centre out to nearly its shorter side, and a small cross.
QPainterPath ReticlePath(const Overlays& overlays, const OverlayFrame& frame) {
    const QPointF centre = frame.picture.center();
    const double outer = 0.45 * std::min(frame.picture.width(), frame.picture.height());
    // At least one ring, since the count is a divisor below.
    const int rings = std::clamp(overlays.reticleRings, 1, kMaxRings);
    QPainterPath path;
    for (int ring = 1; ring <= rings; ++ring) {
        // In a picture of 800 by 600 `outer` is 270, so three rings get the radii 90, 180 and 270.
        const double r = outer * ring / rings;
        path.addEllipse(centre, r, r);
    }
    // A third of the innermost radius, so the cross stays inside the first ring however many there
    // are: 30 in the same example.
    const double arm = outer / rings / 3;
    path.moveTo(centre - QPointF(arm, 0));
    path.lineTo(centre + QPointF(arm, 0));
    path.moveTo(centre - QPointF(0, arm));
    path.lineTo(centre + QPointF(0, arm));
    return path;
}

// The text in the upper left corner in a dark box, in the overlay's colour.
void PaintText(QPainter& painter, const Overlays& overlays, const OverlayFrame& frame) {
    // Without this an empty text would still leave a small dark box.
    if (overlays.text.isEmpty()) {
        return;
    }
    QFont font = painter.font();
    // Qt needs a pixel size above zero. A decoration of 1.5 gives 21.
    font.setPixelSize(std::max(1, int(std::lround(kFontPixels * frame.decoration))));
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const double pad = 4 * frame.decoration;
    QRectF box(0, 0, metrics.horizontalAdvance(overlays.text) + 2 * pad, metrics.height() + 2 * pad);
    // Placed in the corner of the frame's view rather than of the picture; PaintOverlays gives the
    // scale bar the same view.
    box.moveTopLeft(frame.View().topLeft() + QPointF(2 * pad, 2 * pad));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 165));
    painter.drawRoundedRect(box, pad, pad);
    painter.setPen(overlays.Look(OverlayKind::Text).colour);
    painter.drawText(box.adjusted(pad, pad, -pad, -pad), Qt::AlignLeft | Qt::AlignVCenter, overlays.text);
}

// HexRgb writes no alpha, so a translucent colour comes back opaque.
QVariantMap LookToMap(const OverlayLook& look) {
    return {{QStringLiteral("shown"), look.shown},
            {QStringLiteral("colour"), look.colour.name(QColor::HexRgb)},
            {QStringLiteral("width"), look.width}};
}

// Each entry falls back separately, so one bad value doesn't cost the others. A value that is no
// map at all reads as an empty one and gives the fallback unchanged.
OverlayLook LookFromMap(const QVariant& value, const OverlayLook& fallback) {
    const QVariantMap map = value.toMap();
    OverlayLook look = fallback;
    look.shown = map.value(QStringLiteral("shown"), fallback.shown).toBool();
    if (const QColor colour = QColor::fromString(map.value(QStringLiteral("colour")).toString());
        colour.isValid()) {
        look.colour = colour;
    }
    bool ok = false;
    // `ok` is false for a missing or unreadable width. Zero, negative widths and those above 20
    // are refused as well.
    if (const double width = map.value(QStringLiteral("width")).toDouble(&ok);
        ok && width > 0 && width <= 20) {
        look.width = width;
    }
    return look;
}

}  // namespace

// Sets only what differs from OverlayLook's own defaults. FromMap starts from these values, so
// they are also what a missing setting falls back to.
Overlays::Overlays() {
    Look(OverlayKind::Crosshair).colour = QColor(255, 64, 64);
    Look(OverlayKind::Grid).colour = QColor(0, 229, 255);
    Look(OverlayKind::Grid).width = 1;
    Look(OverlayKind::ScaleBar).colour = Qt::white;
    Look(OverlayKind::Reticle).colour = QColor(255, 214, 0);
    Look(OverlayKind::Reticle).width = 1;
    Look(OverlayKind::Text).colour = Qt::white;
}

bool Overlays::AnyShown() const {
    return std::any_of(looks.begin(), looks.end(), [](const OverlayLook& look) { return look.shown; });
}

QVariantMap Overlays::ToMap() const {
    QVariantMap map;
    for (int i = 0; i < kOverlayKinds; ++i) {
        map.insert(QString::fromLatin1(kKeys[i]), LookToMap(looks[i]));
    }
    map.insert(QStringLiteral("crosshairX"), crosshairAt.x());
    map.insert(QStringLiteral("crosshairY"), crosshairAt.y());
    map.insert(QStringLiteral("gridRows"), gridRows);
    map.insert(QStringLiteral("gridColumns"), gridColumns);
    map.insert(QStringLiteral("gridSpacing"), gridSpacing);
    // Stored as the number of the Qt::Corner; FromMap accepts 0 to 3 before it casts back.
    map.insert(QStringLiteral("barCorner"), int(barCorner));
    map.insert(QStringLiteral("reticleRings"), reticleRings);
    map.insert(QStringLiteral("text"), text);
    return map;
}

// Takes any map, even an empty one, and always returns usable overlays, since each value is
// checked separately.
Overlays Overlays::FromMap(const QVariantMap& map) {
    Overlays overlays;
    for (int i = 0; i < kOverlayKinds; ++i) {
        overlays.looks[i] = LookFromMap(map.value(QString::fromLatin1(kKeys[i])), overlays.looks[i]);
    }
    // Missing, unreadable, out-of-range and NaN values all give the fallback. The range is checked
    // before the callers cast to int, so the cast can't overflow; a fraction is cut off, 2.7 rows
    // becoming 2.
    const auto number = [&](const char* key, double low, double high, double fallback) {
        bool ok = false;
        const double value = map.value(QString::fromLatin1(key)).toDouble(&ok);
        return ok && value >= low && value <= high ? value : fallback;
    };
    overlays.crosshairAt = {number("crosshairX", 0, 1, 0.5), number("crosshairY", 0, 1, 0.5)};
    overlays.gridRows = int(number("gridRows", 1, 100, overlays.gridRows));
    overlays.gridColumns = int(number("gridColumns", 1, 100, overlays.gridColumns));
    overlays.gridSpacing = number("gridSpacing", 0, 1e9, 0);
    overlays.barCorner = Qt::Corner(int(number("barCorner", 0, 3, int(Qt::BottomRightCorner))));
    overlays.reticleRings = int(number("reticleRings", 1, kMaxRings, overlays.reticleRings));
    overlays.text = map.value(QStringLiteral("text")).toString();
    return overlays;
}

// No range check: `kind` has to be one of the enum's kinds. OverlayNamed is the inverse and
// matches the exact spelling only.
std::string_view OverlayName(OverlayKind kind) {
    return kNames[size_t(kind)];
}

std::optional<OverlayKind> OverlayNamed(std::string_view name) {
    for (int i = 0; i < kOverlayKinds; ++i) {
        if (kNames[i] == name) {
            return OverlayKind(i);
        }
    }
    return std::nullopt;
}

// Later overlays cover earlier ones: the grid lies at the bottom, the text on top.
void PaintOverlays(QPainter& painter, const Overlays& overlays, const OverlayFrame& frame,
                   const Calibration& calibration) {
    if (frame.picture.isEmpty() || frame.scale <= 0 || !overlays.AnyShown()) {
        return;
    }
    // Paired with the restore at the end, so the clip, pen, brush and font set here don't leak
    // into the caller's painting. An early return between the two would break that.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Intersecting keeps the caller's own clip in force; the default operation would replace it.
    painter.setClipRect(frame.picture, Qt::IntersectClip);
    const auto stroke = [&](OverlayKind kind, const QPainterPath& path) {
        const OverlayLook& look = overlays.Look(kind);
        StrokeWithHalo(painter, path, look.colour, look.width, frame.decoration);
    };
    if (overlays.Shown(OverlayKind::Grid)) {
        stroke(OverlayKind::Grid, GridPath(overlays, frame, calibration));
    }
    if (overlays.Shown(OverlayKind::Reticle)) {
        stroke(OverlayKind::Reticle, ReticlePath(overlays, frame));
    }
    if (overlays.Shown(OverlayKind::Crosshair)) {
        stroke(OverlayKind::Crosshair, CrosshairPath(overlays, frame));
    }
    if (overlays.Shown(OverlayKind::ScaleBar)) {
        const PaintFrame bar{frame.View().toAlignedRect(), frame.scale, frame.decoration};
        PaintScaleBar(painter, bar, calibration,
                      {overlays.barCorner, overlays.Look(OverlayKind::ScaleBar).colour});
    }
    if (overlays.Shown(OverlayKind::Text)) {
        PaintText(painter, overlays, frame);
    }
    painter.restore();
}

void OverlayCache::Paint(QPainter& painter, const Overlays& now, const OverlayFrame& where,
                         const Calibration& scale) {
    // `valid` covers the first call, when the stored values could happen to equal the new ones
    // although nothing has been rendered.
    if (!valid || !(now == overlays) || !(where == frame) || !(scale == calibration)) {
        overlays = now;
        frame = where;
        calibration = scale;
        valid = true;
        const QRect area = frame.picture.toAlignedRect();
        // With nothing shown the size is empty, so no full-sized image is asked for.
        drawing.Render(overlays.AnyShown() ? area.size() : QSize(), 1.0, [&](QPainter& onDrawing) {
            // The drawing starts at its own origin while the overlays use the frame's coordinates.
            // A picture at (30, 20) is shifted back by that much here and put in place again when
            // the drawing is painted below.
            onDrawing.translate(-area.topLeft());
            PaintOverlays(onDrawing, overlays, frame, calibration);
        });
    }
    drawing.Paint(painter, frame.picture.toAlignedRect().topLeft());
}

// Grows with the shorter side but never falls below 1: 1600 by 1200 gives 1.5, while 400 by 300
// gives 1. The divisor is a double, so the fraction survives.
double BurnInDecoration(int width, int height) {
    return std::max(1.0, std::min(width, height) / kReferenceSide);
}

}  // namespace measurelib
