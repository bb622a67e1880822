// The drawing layer: the program's calls put units where the picture is, at its scale.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "measurelib/QVMeasure.h"

namespace measurelib {
namespace {

class Drawing : public ::testing::Test {
protected:
    QTemporaryDir folder;
    CQVMeasure measure{nullptr, folder.filePath("measure.ini").toStdString()};

    QImage Draw(float scale, const QRect& picture, QSize canvas = {400, 300}) {
        QImage image(canvas, QImage::Format_RGB32);
        image.fill(Qt::gray);
        QPainter painter(&image);
        measure.SetScale(scale);
        measure.DrawAllUnit(painter, picture);
        return image;
    }
    static bool Changed(const QImage& image, int x, int y) {
        return image.pixel(x, y) != QColor(Qt::gray).rgb();
    }
};

TEST_F(Drawing, UnitsFollowTheOffsetAndTheScale) {
    measure.Units().Add({Kind::Line, {{10, 50}, {60, 50}}}, nullptr);
    const QImage image = Draw(2.0f, QRect(100, 20, 200, 200));
    // The line runs from (120, 120) to (220, 120) on the device.
    EXPECT_TRUE(Changed(image, 170, 120));
    EXPECT_FALSE(Changed(image, 170, 60));
    EXPECT_FALSE(Changed(image, 60, 120));
}

// A cropped, mirrored live image: the units' point at the origin lands on the picture's corner, and the
// picture is shown mirrored about its middle. The mouse maps back to the same units' pixels.
TEST_F(Drawing, UnitsFollowThePartShownAndTheMirrors) {
    struct Case {
        bool horizontal;
        bool vertical;
        QPoint lineMiddle;  // on the device
    };
    // Picture at (100, 20), 200 × 200 device pixels at scale 2: units' pixels (50, 40) to (150, 140). The
    // line from (60, 50) to (110, 50) is 10 … 60 right of the origin and 10 down.
    const Case cases[] = {{false, false, {170, 40}}, {true, false, {230, 40}}, {false, true, {170, 200}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.horizontal).arg(c.vertical).toStdString());
        measure.Units().DeleteAll();
        measure.Units().Add({Kind::Line, {{60, 50}, {110, 50}}}, nullptr);
        measure.SetUnitsView({{50, 40}, c.horizontal, c.vertical});
        const QImage image = Draw(2.0f, QRect(100, 20, 200, 200));
        EXPECT_TRUE(Changed(image, c.lineMiddle.x(), c.lineMiddle.y()));
        EXPECT_FALSE(Changed(image, c.lineMiddle.x(), c.lineMiddle.y() + 30));

        measure.Units().DeleteAll();
        CQVMeasure::MenuItemEvent(2, &measure);
        const QPoint middle = c.lineMiddle - QPoint(100, 20);
        measure.OnLButtonDown(middle);
        measure.OnLButtonUp(middle + QPoint(c.horizontal ? -20 : 20, 0));
        ASSERT_EQ(measure.Units().Units().size(), 1u);
        EXPECT_EQ(measure.Units().Units()[0].points[0], (Point{85, 50}));
        EXPECT_EQ(measure.Units().Units()[0].points[1], (Point{95, 50}));
        CQVMeasure::MenuItemEvent(CQVMeasure::kSelect, &measure);
    }
}

// A measurement sharing another's settings measures with the same calibrations, whichever makes one.
TEST_F(Drawing, SharedSettingsAreOneTable) {
    CQVMeasure live(nullptr, measure);
    ASSERT_TRUE(live.Calibrations().Add({"live", 0.5, "µm"}, nullptr));
    EXPECT_EQ(measure.CurrentCalibration().name, "live");
    measure.SetPrecision(3);
    EXPECT_EQ(live.Precision(), 3);
    // Its own units and tool: the tool bar still reports the picture's.
    CQVMeasure::MenuItemEvent(2, &measure);
    CQVMeasure::MenuItemEvent(23, &live);
    EXPECT_EQ(CQVMeasure::GetCurSelItem(), 1);
}

TEST_F(Drawing, TheScaleBarShowsOnlyWhenAsked) {
    const QRect picture(0, 0, 400, 300);
    EXPECT_EQ(Draw(1.0f, picture), QImage(Draw(1.0f, picture)));
    const QImage without = Draw(1.0f, picture);
    measure.ScaleLine(1);
    const QImage with = Draw(1.0f, picture);
    EXPECT_NE(with, without);
    // In the lower right corner.
    EXPECT_EQ(with.copy(0, 0, 200, 150), without.copy(0, 0, 200, 150));
}

TEST_F(Drawing, MouseInDisplayPixelsBecomesPicturePixels) {
    // Nothing drawn yet: display pixels are picture pixels.
    CQVMeasure::MenuItemEvent(2, &measure);
    measure.OnLButtonDown(QPoint(20, 20));
    measure.OnLButtonUp(QPoint(60, 20));
    ASSERT_EQ(measure.Units().Units().size(), 1u);
    EXPECT_EQ(measure.Units().Units()[0].points[1], (Point{60, 20}));
}

TEST_F(Drawing, MenuCodesSwitchToolsAndLock) {
    EXPECT_EQ(CQVMeasure::MenuItemEvent(2, &measure), 1);
    EXPECT_EQ(CQVMeasure::GetCurSelItem(), 1);
    EXPECT_EQ(CQVMeasure::MenuItemEvent(23, &measure), 1);
    EXPECT_EQ(CQVMeasure::GetCurSelItem(), 14);
    EXPECT_EQ(CQVMeasure::MenuItemEvent(10, &measure), 1);
    EXPECT_EQ(CQVMeasure::GetCurSelItem(), 0);
    EXPECT_EQ(CQVMeasure::MenuItemEvent(14, &measure), 1);
    EXPECT_TRUE(measure.Units().Locked());
    EXPECT_EQ(CQVMeasure::MenuItemEvent(77, &measure), 0);
    EXPECT_EQ(CQVMeasure::MenuItemEvent(2, nullptr), 0);
}

TEST_F(Drawing, SettingsSurviveANewObject) {
    measure.Calibrations().Add({"10x", 0.5, "µm"}, nullptr);
    measure.SetPrecision(4);
    std::string error;
    ASSERT_TRUE(measure.SaveSettings(&error)) << error;
    CQVMeasure again(nullptr, folder.filePath("measure.ini").toStdString());
    EXPECT_EQ(again.CurrentCalibration().name, "10x");
    EXPECT_EQ(again.Precision(), 4);
}

}  // namespace
}  // namespace measurelib
