// The overlays' drawing: where each one lands for the picture's place, scale, mirror and calibration, and
// how their settings are kept.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "OverlayPixels.h"
#include "measurelib/LiveOverlays.h"

namespace measurelib {
namespace {

using testsupport::LongestColumn;
using testsupport::LongestRow;
using testsupport::Near;

const QColor kBackground(60, 60, 60);

QImage Paint(const Overlays& overlays, const OverlayFrame& frame, const Calibration& calibration,
             QSize canvas = {1000, 600}) {
    QImage image(canvas, QImage::Format_RGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    PaintOverlays(painter, overlays, frame, calibration);
    return image;
}

Overlays Only(OverlayKind kind) {
    Overlays overlays;
    overlays.Look(kind).shown = true;
    return overlays;
}

TEST(LiveOverlays, NothingIsDrawnWhileAllAreOff) {
    const QImage image = Paint(Overlays(), {QRectF(0, 0, 1000, 600), 1.0}, PixelCalibration());
    QImage blank(image.size(), QImage::Format_RGB32);
    blank.fill(kBackground);
    EXPECT_EQ(image, blank);
}

// The bar is 1, 2 or 5 units long, about a fifth of the picture, and its pixels match the calibration at
// every scale the picture is shown at.
TEST(LiveOverlays, TheScaleBarsLengthFollowsTheCalibrationAndTheScale) {
    struct Case {
        double unitsPerPixel;
        double scale;  // device pixels per picture pixel
    };
    const Case cases[] = {
        {0.5, 1.0},   // 1000 px at 0.5 µm: 100 µm = 200 px
        {0.5, 0.5},   // a 2000-pixel picture at half size: 200 µm = 400 px, 200 on the device
        {0.37, 1.0},  // a fifth is 74 µm: 50 µm = 135.1 px
        {2.0, 2.0},   // a 500-pixel picture enlarged: 200 µm = 100 px, 200 on the device
    };
    for (const Case& c : cases) {
        const Calibration calibration{"test", c.unitsPerPixel, "µm"};
        const double pictureWidth = 1000 / c.scale;
        const double length = RoundLength(pictureWidth / 5 * c.unitsPerPixel);
        const double expected = length / c.unitsPerPixel * c.scale;
        const QImage image =
            Paint(Only(OverlayKind::ScaleBar), {QRectF(0, 0, 1000, 600), c.scale}, calibration);
        const int measured = LongestRow(image, QRect(500, 450, 500, 150), testsupport::IsWhite);
        EXPECT_NEAR(measured, expected, 1.5) << c.unitsPerPixel << " at " << c.scale;
        // Nothing in the upper half: the bar stands in its corner.
        EXPECT_EQ(LongestRow(image, QRect(0, 0, 1000, 300), testsupport::IsWhite), 0);
    }
}

TEST(LiveOverlays, TheScaleBarTakesItsCornerAndColour) {
    Overlays overlays = Only(OverlayKind::ScaleBar);
    overlays.barCorner = Qt::TopLeftCorner;
    overlays.Look(OverlayKind::ScaleBar).colour = QColor(0, 255, 0);
    const QImage image = Paint(overlays, {QRectF(0, 0, 1000, 600), 1.0}, {"x", 1.0, "µm"});
    EXPECT_NEAR(LongestRow(image, QRect(0, 0, 500, 150), Near(QColor(0, 255, 0))), 200, 1.5);
    EXPECT_EQ(LongestRow(image, QRect(0, 300, 1000, 300), Near(QColor(0, 255, 0))), 0);
}

// Zoomed in, the picture is larger than what is in view: the bar stands in the corner of the part in view and
// is chosen from its width.
TEST(LiveOverlays, TheScaleBarStandsInThePartInView) {
    OverlayFrame frame{QRectF(-500, -300, 2000, 1200), 1.0};
    frame.shown = QRectF(0, 0, 1000, 600);
    const QImage image = Paint(Only(OverlayKind::ScaleBar), frame, {"x", 1.0, "µm"});
    EXPECT_NEAR(LongestRow(image, QRect(500, 450, 500, 150), testsupport::IsWhite), 200, 1.5);
}

// The crosshair crosses the picture where it was put, mirrored with the picture, offset with it.
TEST(LiveOverlays, TheCrosshairStandsAtItsPointOfThePicture) {
    struct Case {
        QPointF at;
        bool mirrorH;
        bool mirrorV;
        QPoint expected;  // device pixel of the crossing
    };
    const Case cases[] = {
        {{0.5, 0.5}, false, false, {100 + 200, 50 + 150}},
        {{0.25, 0.75}, false, false, {100 + 100, 50 + 225}},
        {{0.25, 0.75}, true, false, {100 + 300, 50 + 225}},
        {{0.25, 0.75}, false, true, {100 + 100, 50 + 75}},
    };
    for (const Case& c : cases) {
        Overlays overlays = Only(OverlayKind::Crosshair);
        overlays.crosshairAt = c.at;
        OverlayFrame frame{QRectF(100, 50, 400, 300), 0.5, c.mirrorH, c.mirrorV};
        const QImage image = Paint(overlays, frame, PixelCalibration(), {600, 400});
        // Antialiased lines between two pixel rows cover each by three quarters.
        const auto red = Near(overlays.Look(OverlayKind::Crosshair).colour, 80);
        EXPECT_TRUE(red(image.pixel(c.expected.x(), c.expected.y() + 40))) << c.at.x() << "," << c.at.y();
        EXPECT_TRUE(red(image.pixel(c.expected.x() + 40, c.expected.y()))) << c.at.x() << "," << c.at.y();
        // Across the whole picture, and not beyond it.
        EXPECT_EQ(LongestRow(image, QRect(0, c.expected.y(), 600, 1), red), 400);
        EXPECT_EQ(LongestColumn(image, QRect(c.expected.x(), 0, 1, 400), red), 300);
    }
}

TEST(LiveOverlays, TheGridDividesThePictureOrStepsInTheCalibrationsUnit) {
    const auto cyan = Near(Overlays().Look(OverlayKind::Grid).colour);
    Overlays overlays = Only(OverlayKind::Grid);
    overlays.Look(OverlayKind::Grid).width = 2;  // whole pixels either side of the line
    overlays.gridRows = 2;
    overlays.gridColumns = 4;
    QImage image = Paint(overlays, {QRectF(0, 0, 800, 600), 1.0}, PixelCalibration(), {800, 600});
    for (int x : {200, 400, 600}) {
        EXPECT_EQ(LongestColumn(image, QRect(x, 0, 1, 600), cyan), 600) << x;
    }
    EXPECT_LE(LongestColumn(image, QRect(300, 0, 1, 600), cyan), 2);  // only where the row line crosses
    EXPECT_EQ(LongestRow(image, QRect(0, 300, 800, 1), cyan), 800);
    // 50 µm at 0.5 µm per pixel, shown at half size: a line every 50 device pixels.
    overlays.gridSpacing = 50;
    image = Paint(overlays, {QRectF(0, 0, 800, 600), 0.5}, {"10x", 0.5, "µm"}, {800, 600});
    for (int x : {50, 100, 750}) {
        EXPECT_EQ(LongestColumn(image, QRect(x, 0, 1, 600), cyan), 600) << x;
    }
    EXPECT_LT(LongestColumn(image, QRect(75, 0, 1, 600), cyan), 600);
    // A spacing finer than the screen shows draws nothing rather than a wash.
    overlays.gridSpacing = 0.1;
    image = Paint(overlays, {QRectF(0, 0, 800, 600), 0.5}, {"10x", 0.5, "µm"}, {800, 600});
    EXPECT_EQ(LongestRow(image, image.rect(), cyan), 0);
}

TEST(LiveOverlays, TheReticleAndTheTextShowWhenSwitchedOn) {
    for (OverlayKind kind : {OverlayKind::Reticle, OverlayKind::Text}) {
        Overlays overlays = Only(kind);
        overlays.Look(kind).width = 2;
        overlays.text = QStringLiteral("Sample 7");
        const QImage image = Paint(overlays, {QRectF(0, 0, 800, 600), 1.0}, PixelCalibration());
        EXPECT_GT(LongestRow(image, image.rect(), Near(overlays.Look(kind).colour)), 2) << OverlayName(kind);
    }
}

TEST(LiveOverlays, SettingsComeBackFromTheStoreAndBadValuesFallBack) {
    Overlays overlays;
    overlays.Look(OverlayKind::Grid) = {true, QColor(1, 2, 3), 2.5};
    overlays.crosshairAt = {0.2, 0.9};
    overlays.gridRows = 5;
    overlays.gridSpacing = 12.5;
    overlays.barCorner = Qt::TopRightCorner;
    overlays.reticleRings = 6;
    overlays.text = QStringLiteral("B7");
    EXPECT_EQ(Overlays::FromMap(overlays.ToMap()), overlays);

    QVariantMap bad = overlays.ToMap();
    bad.insert(QStringLiteral("crosshairX"), 7);
    bad.insert(QStringLiteral("gridRows"), -2);
    bad.insert(QStringLiteral("barCorner"), QStringLiteral("left"));
    bad.insert(QStringLiteral("grid"), QVariantMap{{QStringLiteral("colour"), QStringLiteral("nonsense")},
                                                   {QStringLiteral("width"), 0}});
    const Overlays read = Overlays::FromMap(bad);
    const Overlays defaults;
    EXPECT_EQ(read.crosshairAt.x(), 0.5);
    EXPECT_EQ(read.gridRows, defaults.gridRows);
    EXPECT_EQ(read.barCorner, Qt::BottomRightCorner);
    EXPECT_EQ(read.Look(OverlayKind::Grid).colour, defaults.Look(OverlayKind::Grid).colour);
    EXPECT_EQ(read.Look(OverlayKind::Grid).width, defaults.Look(OverlayKind::Grid).width);
    EXPECT_EQ(Overlays::FromMap({}), defaults);
}

TEST(LiveOverlays, NamesOfTheCommandLine) {
    for (int i = 0; i < kOverlayKinds; ++i) {
        EXPECT_EQ(OverlayNamed(OverlayName(OverlayKind(i))), OverlayKind(i));
    }
    EXPECT_EQ(OverlayNamed("scale-bar"), OverlayKind::ScaleBar);
    EXPECT_FALSE(OverlayNamed("scalebar"));
    EXPECT_FALSE(OverlayNamed(""));
}

}  // namespace
}  // namespace measurelib
