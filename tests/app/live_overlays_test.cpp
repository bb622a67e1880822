// The live overlays through the real main frame: the capture tool bar's switches, the overlays drawn over
// the camera's picture where they belong after zoom and in full screen, the scale bar's length for the
// calibration, and the switches kept across a restart.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "CaptureFiles.h"
#include "OverlayPixels.h"
#include "WaitFor.h"
#include "appcore/CameraPanelRules.h"
#include "frame_fixture.h"
#include "live/LivePreviewDlg.h"
#include "live/OverlayPanel.h"
#include "live/OverlayState.h"
#include "measurelib/QVMeasure.h"
#include "pages/CaptureToolBar.h"
#include "res/ControlIds.h"
#include "saving/RecordDlg.h"

namespace {

using measurelib::OverlayKind;
using testsupport::LongestColumn;
using testsupport::LongestRow;
using testsupport::Near;
namespace tools = res::ids::capturetools;
namespace section = res::ids::overlays;

// Drawn in colours a microscope scene never has, so that the overlays are told from the picture.
const QColor kCrosshairInk(255, 0, 255);
const QColor kGridInk(0, 255, 0);
const QColor kBarInk(0, 0, 255);

class LiveOverlaysTest : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        shots = CaptureTiffsIntoTheTestsFolder();
        MakeFrame("sim");
        measurelib::Overlays overlays;
        overlays.Look(OverlayKind::Crosshair).colour = kCrosshairInk;
        overlays.Look(OverlayKind::Grid).colour = kGridInk;
        overlays.Look(OverlayKind::ScaleBar).colour = kBarInk;
        for (OverlayKind kind : {OverlayKind::Crosshair, OverlayKind::Grid}) {
            overlays.Look(kind).width = 2;  // whole pixels either side of a line
        }
        frame->Overlays().SetOverlays(overlays);
        frame->Preview().Toggle();
        ASSERT_TRUE(appcore::CameraPreviewing());
        frame->FitLive();
    }
    QString shots;

    void TearDown() override {
        // The settings store outlives the test: the next one starts with the overlays off.
        if (frame) {
            frame->Overlays().SetOverlays(measurelib::Overlays());
            frame->Overlays().SetBurnIn(false);
        }
        FrameTest::TearDown();
    }

    void Click(int id) { static_cast<QAbstractButton*>(frame->CaptureToolBar()->Item(id))->click(); }
    live::COverlayPanel& Section() const { return *CapturePage().OverlayPanel(); }
    void Tick(int id) { static_cast<QAbstractButton*>(Section().Item(id))->click(); }

    // The record panel's capture: the path of the one new picture once the capture has ended.
    QString CaptureOne() {
        const QStringList before = QDir(shots).entryList(QDir::Files);
        CapturePage().RecordPanel()->Command(res::ids::record::kCapture);
        QString taken;
        EXPECT_TRUE(testsupport::WaitFor(
            [&] {
                const QStringList now = QDir(shots).entryList(QDir::Files);
                for (const QString& name : now) {
                    if (!before.contains(name) && !name.startsWith(u'.')) {
                        taken = shots + name;
                    }
                }
                return !taken.isEmpty() && appcore::ReadMgr().capturing == 0;
            },
            20000));
        return taken;
    }
    live::CLivePreviewDlg& Live() const { return *frame->LivePreview(); }
    // The image control's rectangle in the live panel.
    QRect Image() const { return Live().ImageControl()->geometry(); }
    QImage Shown() const { return Live().grab().toImage(); }

    // Waits until a painted frame shows `found` (the camera paints on its own threads' time).
    template <class Found>
    bool ShowsSoon(Found found) {
        return testsupport::WaitFor([&] { return found(Shown()); });
    }

    // The crosshair crosses the image control's centre across what the panel shows of it (in full screen the
    // exit button may cover a part of a line).
    bool CrosshairAtCentre(const QImage& shown) const {
        const QRect image = Image() & Live().ClientRect();
        const QPoint centre = Image().center();
        if (!image.contains(centre)) {
            return false;
        }
        const auto ink = Near(kCrosshairInk, 60);
        return LongestRow(shown, QRect(image.left(), centre.y() - 1, image.width(), 3), ink) >=
                   image.width() * 3 / 4 &&
               LongestColumn(shown, QRect(centre.x() - 1, image.top(), 3, image.height()), ink) >=
                   image.height() * 3 / 4;
    }
};

TEST_F(LiveOverlaysTest, TheCrosshairFollowsZoomAndFullScreen) {
    EXPECT_FALSE(frame->CaptureToolBar()->IsChecked(tools::kCrosshair));
    EXPECT_FALSE(CrosshairAtCentre(Shown()));
    Click(tools::kCrosshair);
    EXPECT_TRUE(frame->Overlays().Overlays().Shown(OverlayKind::Crosshair));
    EXPECT_TRUE(ShowsSoon([&](const QImage& shown) { return CrosshairAtCentre(shown); }));

    const QSize fitted = Image().size();
    Click(tools::kZoomIn);
    ASSERT_NE(Image().size(), fitted);
    EXPECT_TRUE(ShowsSoon([&](const QImage& shown) { return CrosshairAtCentre(shown); })) << "after zoom";

    Click(tools::kFullScreen);
    ASSERT_TRUE(frame->IsFullScreen());
    EXPECT_TRUE(ShowsSoon([&](const QImage& shown) { return CrosshairAtCentre(shown); })) << "full screen";

    Click(tools::kFullScreen);

    Click(tools::kCrosshair);
    EXPECT_TRUE(ShowsSoon([&](const QImage& shown) { return !CrosshairAtCentre(shown); }));
}

// Three rows and three columns: lines a third and two thirds across the image, none in the middle.
TEST_F(LiveOverlaysTest, TheGridDividesTheLiveImage) {
    Click(tools::kGrid);
    const auto ink = Near(kGridInk, 60);
    const auto lineAt = [&](const QImage& shown, int x) {
        return LongestColumn(shown, QRect(x - 1, Image().top(), 3, Image().height()), ink) >=
               Image().height() - 2;
    };
    EXPECT_TRUE(ShowsSoon([&](const QImage& shown) {
        const QRect image = Image();
        return lineAt(shown, image.left() + image.width() / 3) &&
               lineAt(shown, image.left() + 2 * image.width() / 3) && !lineAt(shown, image.center().x());
    }));
}

// The bar stands for a round length in the calibration's unit: its pixels on the screen are that length
// over the calibration, at the scale the captured picture is shown at.
TEST_F(LiveOverlaysTest, TheScaleBarMeasuresWithTheCurrentCalibration) {
    ASSERT_TRUE(Processor().Measure().Object());
    ASSERT_TRUE(Processor().Measure().Object()->Calibrations().Add({"40x", 0.25, "µm"}, nullptr));
    int width = 0;
    int height = 0;
    ASSERT_EQ(ZORIzidedGetCaptureImageSize(&width, &height), 1);
    Click(tools::kScaleBar);
    const double scale = double(Image().width()) / width;
    const double length = measurelib::RoundLength(width / 5.0 * 0.25);
    const double expected = length / 0.25 * scale;
    const QRect corner(Image().center(), Image().bottomRight());
    EXPECT_TRUE(ShowsSoon([&](const QImage& shown) {
        return std::abs(LongestRow(shown, corner, Near(kBarInk, 60)) - expected) <= 1.5;
    })) << "expected "
        << expected << " pixels, found " << LongestRow(Shown(), corner, Near(kBarInk, 60));

    // Zoomed in beyond the panel, the bar stands in the corner of what is in view, a fifth of it at most.
    Click(tools::kZoomIn);
    Click(tools::kZoomIn);
    ASSERT_GT(Image().width(), Live().ClientRect().width());
    const QRect view = Image() & Live().ClientRect();
    const QRect viewCorner(view.center(), view.bottomRight());
    EXPECT_TRUE(ShowsSoon([&](const QImage& shown) {
        const int bar = LongestRow(shown, viewCorner, Near(kBarInk, 60));
        return bar >= view.width() / 5 * 2 / 5 && bar <= view.width() / 5 + 1;
    })) << "found "
        << LongestRow(Shown(), viewCorner, Near(kBarInk, 60)) << " in a view " << view.width() << " wide";
    Processor().Measure().Object()->Calibrations().Remove(1, nullptr);
}

TEST_F(LiveOverlaysTest, TheSwitchesAreKeptAcrossARestart) {
    Click(tools::kGrid);
    Click(tools::kReticle);
    frame->Preview().Toggle();
    frame.reset();
    MakeFrame("sim");
    const pages::CCaptureToolBar& toolBar = *frame->CaptureToolBar();
    EXPECT_TRUE(toolBar.IsChecked(tools::kGrid));
    EXPECT_TRUE(toolBar.IsChecked(tools::kReticle));
    EXPECT_FALSE(toolBar.IsChecked(tools::kCrosshair));
    EXPECT_EQ(frame->Overlays().Overlays().Look(OverlayKind::Grid).colour, kGridInk);
}

}  // namespace

namespace {

// A Shift+click on the live image puts the crosshair there; the section's button brings it back.
TEST_F(LiveOverlaysTest, AShiftClickPutsTheCrosshairWhereItWasClicked) {
    Click(tools::kCrosshair);
    const QRect image = Image();
    const QPoint at(image.width() / 4, image.height() * 3 / 4);
    QTest::mouseClick(Live().ImageControl(), Qt::LeftButton, Qt::ShiftModifier, at);
    const QPointF chosen = frame->Overlays().Overlays().crosshairAt;
    EXPECT_NEAR(chosen.x(), 0.25, 0.01);
    EXPECT_NEAR(chosen.y(), 0.75, 0.01);
    const auto ink = Near(kCrosshairInk, 60);
    EXPECT_TRUE(ShowsSoon([&](const QImage& shown) {
        return LongestColumn(shown, QRect(image.left() + at.x() - 1, image.top(), 3, image.height()), ink) >=
               image.height() - 2;
    }));
    Section().Command(section::kCentre);
    EXPECT_EQ(frame->Overlays().Overlays().crosshairAt, QPointF(0.5, 0.5));
}

// The section and the tool bar show one setting: a grid switched on in the section is on in the tool bar,
// and the columns typed there divide the live image.
TEST_F(LiveOverlaysTest, TheSectionSetsTheGridTheToolBarShows) {
    Tick(section::kGridShown);
    EXPECT_TRUE(frame->CaptureToolBar()->IsChecked(tools::kGrid));
    QLineEdit* columns = qobject_cast<QLineEdit*>(Section().Item(section::kGridColumns));
    ASSERT_NE(columns, nullptr);
    columns->selectAll();
    QTest::keyClicks(columns, QStringLiteral("4"));
    EXPECT_EQ(frame->Overlays().Overlays().gridColumns, 4);
    const auto ink = Near(kGridInk, 60);
    const auto lineAt = [&](const QImage& shown, int x) {
        return LongestColumn(shown, QRect(x - 1, Image().top(), 3, Image().height()), ink) >=
               Image().height() - 2;
    };
    EXPECT_TRUE(ShowsSoon([&](const QImage& shown) {
        const QRect image = Image();
        return lineAt(shown, image.left() + image.width() / 4) && lineAt(shown, image.center().x());
    }));
    Click(tools::kGrid);
    EXPECT_FALSE(Section().IsChecked(section::kGridShown));
}

// Off by default: a capture holds the camera's picture. With burn-in the scale bar is in the picture at
// the length the calibration gives at the picture's own resolution, and the calibration is in its tags.
TEST_F(LiveOverlaysTest, ACaptureCarriesTheScaleBarOnlyWhenBurnInIsOn) {
    ASSERT_TRUE(Processor().Measure().Object());
    ASSERT_TRUE(Processor().Measure().Object()->Calibrations().Add({"40x", 0.25, "µm"}, nullptr));
    Click(tools::kScaleBar);
    EXPECT_FALSE(Section().IsChecked(section::kBurnIn));
    const auto barIn = [](const QString& path) {
        const QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
        EXPECT_FALSE(image.isNull()) << path.toStdString();
        return std::pair{
            LongestRow(image,
                       QRect(image.width() / 2, image.height() / 2, image.width() / 2, image.height() / 2),
                       Near(kBarInk, 60)),
            image.width()};
    };
    const QString raw = CaptureOne();
    ASSERT_FALSE(raw.isEmpty());
    EXPECT_LT(barIn(raw).first, 5) << "no bar without burn-in";

    Tick(section::kBurnIn);
    ASSERT_TRUE(frame->Overlays().BurnIn());
    const QString burnt = CaptureOne();
    ASSERT_FALSE(burnt.isEmpty());
    const auto [length, width] = barIn(burnt);
    const double expected = measurelib::RoundLength(width / 5.0 * 0.25) / 0.25;
    EXPECT_NEAR(length, expected, 1.5) << "picture " << width << " pixels wide";
    EXPECT_FLOAT_EQ(capturetest::ReadTiffTags(burnt.toStdString()).xResolution, 4.0f);
    Processor().Measure().Object()->Calibrations().Remove(1, nullptr);
}

}  // namespace
