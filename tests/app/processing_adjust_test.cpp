// Picture adjustments: the formulas of the preview recomputation on small pictures, the histogram's
// automatic points, and the adjustment panel, its levels dialog and the preview worker in the real frame.
#include <gtest/gtest.h>

#include <QDialog>
#include <QFocusEvent>
#include <QTest>
#include <QThread>
#include <functional>

#include "WaitFor.h"
#include "frame_fixture.h"
#include "pictureview/QVCaptureDoc.h"
#include "pictureview/QVCaptureView.h"
#include "processing/AdjustDlg.h"
#include "processing/ImageToolBar.h"
#include "processing/LevelsDlg.h"
#include "res/ControlIds.h"
#include "ui/SkinRangeSlider.h"
#include "ui/SkinSlider.h"

namespace {

using picture::CImageProcessor;
using namespace librarytest;

// A grey row holding the given samples: five pixels, so the row is not a multiple of 4 wide.
cv::Mat GreyRow(std::initializer_list<int> samples) {
    cv::Mat row(1, static_cast<int>(samples.size()), CV_8UC1);
    int x = 0;
    for (int v : samples) {
        row.at<uchar>(0, x++) = static_cast<uchar>(v);
    }
    return row;
}

class Recompute : public AppEnvironment {
protected:
    void SetUp() override {
        AppEnvironment::SetUp();
        p.Files().SetNoteFolder(Folder());
    }
    void Open(const cv::Mat& pixels) {
        ASSERT_TRUE(p.OpenPicture(WritePicture(Folder() + QStringLiteral("a.png"), pixels), true));
    }
    cv::Mat Current() {
        std::lock_guard guard(p.Picture().Lock());
        return p.Picture().Current()->Pixels().clone();
    }
    CImageProcessor p;
};

// Values worked out from the definitions: T[i] = clamp(trunc((i − 128)·k + b + 128.5)), gamma
// T[i] = trunc(i^e / (255^e / 255)), levels floor((i − lo)/(hi − lo)·255 + 0.5).
TEST_F(Recompute, EachMappingGivesTheDefinedValues) {
    struct Case {
        const char* what;
        int brightness, contrast, gamma, black, white;
        std::initializer_list<int> in, out;
    };
    const Case cases[] = {
        {"brightness 255", 255, 0, 100, 0, 255, {0, 1, 128, 200, 255}, {255, 255, 255, 255, 255}},
        {"brightness -255", -255, 0, 100, 0, 255, {0, 1, 128, 200, 255}, {0, 0, 0, 0, 0}},
        {"contrast -80", 0, -80, 100, 0, 255, {0, 128, 255, 10, 250}, {102, 128, 153, 104, 152}},
        {"gamma 1.00", 0, 0, 100, 0, 255, {0, 64, 128, 200, 255}, {0, 64, 128, 200, 255}},
        {"gamma 2.00", 0, 0, 200, 0, 255, {0, 64, 1, 128, 255}, {0, 127, 15, 180, 255}},
        {"levels 0,255", 0, 0, 100, 0, 255, {0, 50, 125, 200, 255}, {0, 50, 125, 200, 255}},
        {"levels 50,200", 0, 0, 100, 50, 200, {0, 50, 125, 200, 255}, {0, 0, 128, 255, 255}},
        {"levels black 254 as 253", 0, 0, 100, 254, 255, {253, 254, 255, 0, 100}, {0, 128, 255, 0, 0}},
        {"levels white 1 as 2", 0, 0, 100, 0, 1, {0, 1, 2, 3, 255}, {0, 128, 255, 255, 255}},
        {"levels 100,0 threshold at 2", 0, 0, 100, 100, 0, {0, 1, 2, 150, 255}, {0, 0, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        Open(GreyRow(c.in));
        p.SetBrightness(c.brightness);
        p.SetContrast(c.contrast);
        p.SetGammaPercent(c.gamma);
        p.SetLevels(c.black, c.white);
        ASSERT_TRUE(p.RecomputePreview()) << c.what;
        EXPECT_TRUE(SamePixels(Current(), GreyRow(c.out)))
            << c.what << ": " << cv::format(Current(), cv::Formatter::FMT_CSV);
        EXPECT_FALSE(p.AdjustmentPending()) << c.what;
    }
}

TEST_F(Recompute, SaturationGoesThroughHueSaturationLightness) {
    // Pure red: L 128, S 255, H 0; S − 180 = 75 comes back as m2 = 0.648 for red, m1 = 0.355 for the others.
    cv::Mat pixels(1, 3, CV_8UC3);
    pixels.at<cv::Vec3b>(0, 0) = cv::Vec3b(0, 0, 255);
    pixels.at<cv::Vec3b>(0, 1) = cv::Vec3b(90, 90, 90);  // grey has no saturation to lose
    pixels.at<cv::Vec3b>(0, 2) = cv::Vec3b(0, 0, 255);
    Open(pixels);
    p.SetSaturation(-180);
    ASSERT_TRUE(p.RecomputePreview());
    const cv::Mat out = Current();
    EXPECT_EQ(out.at<cv::Vec3b>(0, 0), cv::Vec3b(90, 90, 165));
    EXPECT_EQ(out.at<cv::Vec3b>(0, 1), cv::Vec3b(90, 90, 90));
}

TEST_F(Recompute, StepsRunInTheirOrderFromTheUnadjustedPicture) {
    Open(GreyRow({10, 60, 128, 190, 240}));
    // Brightness before contrast: (v + 40) then (· 0.5 around 128), never the other way round.
    p.SetBrightness(40);
    p.SetContrast(-50);
    ASSERT_TRUE(p.RecomputePreview());
    EXPECT_TRUE(SamePixels(Current(), GreyRow({89, 114, 148, 179, 192})));
    // Back to neutral shows the picture as it was: nothing accumulates.
    p.SetBrightness(0);
    p.SetContrast(0);
    ASSERT_TRUE(p.RecomputePreview());
    EXPECT_TRUE(SamePixels(Current(), GreyRow({10, 60, 128, 190, 240})));
}

TEST_F(Recompute, WithoutAPictureNothingIsRequestedOrRecomputed) {
    p.SetBrightness(50);
    p.SetLevels(10, 20);
    EXPECT_EQ(p.Adjust().Brightness(), 0);
    EXPECT_EQ(p.Adjust().LevelsBlack(), 10);  // the levels always store
    EXPECT_FALSE(p.RecomputePreview());
    p.ComputeHistogram();
    EXPECT_EQ(p.Adjust().AutoBlack(), 0);
    EXPECT_EQ(p.Adjust().AutoWhite(), 255);
}

TEST_F(Recompute, HistogramThresholdIsAFractionOfThePixels) {
    // 100 × 100: the threshold is 0 (just below one), so the points stay at the ends.
    cv::Mat small(100, 100, CV_8UC1, cv::Scalar(120));
    Open(small);
    p.ComputeHistogram();
    EXPECT_EQ(p.Adjust().Histogram()[120], 10000);
    EXPECT_EQ(p.Adjust().AutoBlack(), 0);
    EXPECT_EQ(p.Adjust().AutoWhite(), 255);
    // 200 × 100: threshold 1, so the first and last bins holding a pixel after the division by 3.
    cv::Mat wide(100, 200, CV_8UC3, cv::Scalar(120, 120, 120));
    wide.at<cv::Vec3b>(0, 0) = cv::Vec3b(30, 30, 30);     // three samples: one count
    wide.at<cv::Vec3b>(0, 1) = cv::Vec3b(20, 40, 40);     // 20 alone: 0 after the division
    wide.at<cv::Vec3b>(0, 2) = cv::Vec3b(230, 230, 230);  // one count
    Open(wide);
    p.ComputeHistogram();
    EXPECT_EQ(p.Adjust().Histogram()[20], 0);
    EXPECT_EQ(p.Adjust().Histogram()[30], 1);
    EXPECT_EQ(p.Adjust().AutoBlack(), 30);
    EXPECT_EQ(p.Adjust().AutoWhite(), 230);
}

// The adjustment panel of the real frame on a picture opened in the picture view.
class AdjustPanel : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        MakeFrame();
        pixels = Pattern(40, 30);
        ASSERT_TRUE(
            frame->Document().OnOpenDocument(WritePicture(Folder() + QStringLiteral("a.png"), pixels)));
        panel = ProcessPage().AdjustPanel();
    }
    // The slider reports the move as a posted message, as a key press on it does.
    void Slide(int id, int value) {
        panel->ItemAs<ui::CSkinSlider>(id)->StepTo(value);
        QCoreApplication::sendPostedEvents();
    }
    cv::Mat Current() {
        std::lock_guard guard(Processor().Picture().Lock());
        return Processor().Picture().Current()->Pixels().clone();
    }
    // The pattern with one table applied, as the kit's own mapping gives it.
    cv::Mat Mapped(const std::array<std::uint8_t, 256>& table) {
        kit::CxImage image(pixels.clone());
        image.ApplyLut(table);
        return image.Pixels().clone();
    }
    bool PreviewShows(const cv::Mat& expected) {
        return testsupport::WaitFor(
            [&] { return !Processor().AdjustmentPending() && SamePixels(Current(), expected); });
    }

    cv::Mat pixels;
    processing::CAdjustDlg* panel = nullptr;
};

using namespace res::ids::adjust;

TEST_F(AdjustPanel, TheWorkerShowsTheLastSliderValue) {
    EXPECT_TRUE(frame->PictureView()->PreviewWorkerRunning());
    for (int value = -100; value <= 60; value += 8) {
        Slide(kBrightness, value);
    }
    EXPECT_EQ(panel->ItemText(kBrightnessText), QStringLiteral("60"));
    EXPECT_TRUE(PreviewShows(Mapped(kit::BrightnessContrastTable(60, 0))));
    Slide(kGamma, 150);
    EXPECT_EQ(panel->ItemText(kGammaText), QStringLiteral("1.50"));
    EXPECT_TRUE(
        PreviewShows(Mapped(kit::ChainTables(kit::BrightnessContrastTable(60, 0), kit::GammaTable(1.5f)))));
}

// What the picture view paints where the picture lies, against the picture `expected` at 1:1.
TEST_F(AdjustPanel, ABurstOfSliderMovesEndsWithTheLastValueOnTheScreen) {
    pictureview::CQVCaptureView& view = *frame->PictureView();
    ASSERT_TRUE(view.isVisible());
    for (int value = -120; value <= 90; value += 6) {
        Slide(kBrightness, value);
    }
    const QImage expected = kit::CxImage(Mapped(kit::BrightnessContrastTable(90, 0)))
                                .ToQImage()
                                .convertToFormat(QImage::Format_RGB888);
    const auto shown = [&] {
        const QImage screen = view.grab().toImage();
        return screen.copy(Processor().View().ImageRect()).convertToFormat(QImage::Format_RGB888);
    };
    EXPECT_TRUE(
        testsupport::WaitFor([&] { return !Processor().AdjustmentPending() && shown() == expected; }));
}

// A view that is not shown gets no paint; the worker goes on without waiting for one.
TEST_F(AdjustPanel, WhileThePictureViewIsHiddenThePreviewStillFollowsTheSlider) {
    frame->PictureView()->hide();
    for (int value : {20, -35, 70}) {
        Slide(kBrightness, value);
        EXPECT_TRUE(PreviewShows(Mapped(kit::BrightnessContrastTable(value, 0)))) << value;
    }
}

TEST_F(AdjustPanel, ApplyKeepsDefaultAndUndoReturnToTheLastApplied) {
    Slide(kBrightness, 50);
    panel->Command(kApply);
    const cv::Mat applied = Mapped(kit::BrightnessContrastTable(50, 0));
    EXPECT_TRUE(SamePixels(Current(), applied));
    EXPECT_EQ(panel->ItemText(kBrightnessText), QStringLiteral("0"));
    EXPECT_EQ(Processor().Adjust().Brightness(), 0);

    Slide(kContrast, -40);
    kit::CxImage contrasted(applied.clone());
    contrasted.Light(0, -40);
    EXPECT_TRUE(PreviewShows(contrasted.Pixels()));
    panel->Command(kDefault);
    EXPECT_TRUE(SamePixels(Current(), applied));
    EXPECT_EQ(panel->ItemText(kContrastText), QStringLiteral("0"));

    // The picture tool bar's undo resets the sliders through the page.
    Slide(kSaturation, 90);
    frame->PictureToolBar()->Command(res::ids::imagetools::kUndo);
    EXPECT_TRUE(SamePixels(Current(), applied));
    EXPECT_EQ(panel->ItemText(kSaturationText), QStringLiteral("0"));
}

TEST_F(AdjustPanel, LevelsDialogFollowsLiveAndCancelRestores) {
    prompts->QueueModal([&](QDialog& dialog) {
        processing::CLevelsDlg* levels = processing::CLevelsDlg::Of(dialog);
        EXPECT_NE(levels, nullptr);
        levels->RangeSlider()->MoveThumb(ui::RangeThumb::kLower, 50);
        levels->RangeSlider()->MoveThumb(ui::RangeThumb::kUpper, 200);
        EXPECT_TRUE(PreviewShows(Mapped(kit::LevelsTable(50, 200))));
        EXPECT_EQ(levels->GetItemInt(res::ids::levels::kBlack), 50);
        EXPECT_EQ(levels->GetItemInt(res::ids::levels::kWhite), 200);
        levels->Command(res::ids::levels::kCancel);
        return dialog.result();
    });
    panel->Command(kLevels);
    EXPECT_EQ(Processor().Adjust().LevelsBlack(), 0);
    EXPECT_EQ(Processor().Adjust().LevelsWhite(), 255);
    EXPECT_TRUE(PreviewShows(pixels));

    prompts->QueueModal([&](QDialog& dialog) {
        processing::CLevelsDlg* levels = processing::CLevelsDlg::Of(dialog);
        levels->Command(res::ids::levels::kAuto);
        EXPECT_EQ(Processor().Adjust().LevelsBlack(), Processor().Adjust().AutoBlack());
        levels->Command(res::ids::levels::kOk);
        return dialog.result();
    });
    panel->Command(kLevels);
    EXPECT_EQ(Processor().Adjust().LevelsWhite(), Processor().Adjust().AutoWhite());
    EXPECT_TRUE(PreviewShows(
        Mapped(kit::LevelsTable(Processor().Adjust().AutoBlack(), Processor().Adjust().AutoWhite()))));
}

// Escape (which a QDialog answers by itself) and the window's close are Cancel: the levels go back. Black
// typed above white is refused: the levels and the thumbs stay where they were, never sorted into a pair
// nobody typed, and the edit shows the levels in force once it loses the focus.
TEST_F(AdjustPanel, LevelsDialogEscapeRestoresAndCrossedPointsAreRefused) {
    using namespace res::ids::levels;
    prompts->QueueModal([&](QDialog& dialog) {
        processing::CLevelsDlg* levels = processing::CLevelsDlg::Of(dialog);
        levels->RangeSlider()->MoveThumb(ui::RangeThumb::kLower, 40);
        EXPECT_TRUE(PreviewShows(Mapped(kit::LevelsTable(40, 255))));
        QTest::keyClick(levels->Item(kBlack), Qt::Key_Escape);
        return dialog.result();
    });
    panel->Command(kLevels);
    EXPECT_EQ(Processor().Adjust().LevelsBlack(), 0);
    EXPECT_EQ(Processor().Adjust().LevelsWhite(), 255);
    EXPECT_TRUE(PreviewShows(pixels));

    prompts->QueueModal([&](QDialog& dialog) {
        processing::CLevelsDlg* levels = processing::CLevelsDlg::Of(dialog);
        levels->SetItemInt(kWhite, 100);
        levels->SetItemInt(kBlack, 30);
        EXPECT_EQ(Processor().Adjust().LevelsBlack(), 30);
        levels->SetItemInt(kBlack, 200);
        EXPECT_EQ(Processor().Adjust().LevelsBlack(), 30) << "black above white is not taken";
        EXPECT_EQ(Processor().Adjust().LevelsWhite(), 100);
        EXPECT_EQ(levels->RangeSlider()->GetLower(), 30);
        EXPECT_EQ(levels->RangeSlider()->GetUpper(), 100);
        QFocusEvent leave(QEvent::FocusOut);
        QCoreApplication::sendEvent(levels->Item(kBlack), &leave);
        EXPECT_EQ(levels->GetItemInt(kBlack), 30) << "the edit shows the levels in force again";
        levels->Command(kOk);
        return dialog.result();
    });
    panel->Command(kLevels);
    EXPECT_TRUE(PreviewShows(Mapped(kit::LevelsTable(30, 100))));
}

// Brightness +50, then a rotation or a crop, then another slider: the picture shows +50 once on the turned
// or cut picture, as the user saw it before the edit.
TEST_F(AdjustPanel, GeometricEditsKeepTheAdjustmentsAppliedOnce) {
    struct Case {
        const char* what;
        std::function<void()> edit;
        std::function<void(kit::CxImage&)> same;
    };
    const cv::Rect cut(5, 4, 20, 15);
    const Case cases[] = {
        {"rotate right", [&] { frame->PictureToolBar()->Command(res::ids::imagetools::kRotateRight); },
         [](kit::CxImage& image) { image.RotateRight(); }},
        {"rotate left", [&] { frame->PictureToolBar()->Command(res::ids::imagetools::kRotateLeft); },
         [](kit::CxImage& image) { image.RotateLeft(); }},
        {"crop",
         [&] {
             {
                 std::lock_guard guard(Processor().Picture().Lock());
                 Processor().Picture().Current()->SelectionAddRect(cut.x, cut.y, cut.x + cut.width - 1,
                                                                   cut.y + cut.height - 1);
             }
             frame->PictureView()->Command(pictureview::CQVCaptureView::kCropCommand);
         },
         [&](kit::CxImage& image) { image.Crop(cut); }},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(frame->Document().OnOpenDocument(Folder() + QStringLiteral("a.png"))) << c.what;
        Slide(kBrightness, 50);
        ASSERT_TRUE(PreviewShows(Mapped(kit::BrightnessContrastTable(50, 0)))) << c.what;
        c.edit();
        auto expected = [&](const std::array<std::uint8_t, 256>& table) {
            kit::CxImage image(Mapped(table));
            c.same(image);
            return image.Pixels().clone();
        };
        Slide(kContrast, 10);
        EXPECT_TRUE(PreviewShows(expected(
            kit::ChainTables(kit::BrightnessContrastTable(50, 0), kit::BrightnessContrastTable(0, 10)))))
            << c.what;
        Slide(kContrast, 0);
        EXPECT_TRUE(PreviewShows(expected(kit::BrightnessContrastTable(50, 0)))) << c.what;
        Slide(kBrightness, 0);
    }
}

TEST_F(Recompute, TheWorkerEndsWithItsViewEvenWhileItWaitsForIt) {
    Open(Pattern(64, 48));
    for (int round = 0; round < 20; ++round) {
        pictureview::CQVCaptureDoc document(p);
        auto view = std::make_unique<pictureview::CQVCaptureView>(document);
        ASSERT_TRUE(view->PreviewWorkerRunning());
        // A request the worker takes up at once; its repaint message is never delivered, as no events run.
        p.SetBrightness(round % 2 == 0 ? 30 : -30);
        for (int wait = 0; wait < 1000 && p.AdjustmentPending(); ++wait) {
            QThread::msleep(1);
        }
        view.reset();
    }
    EXPECT_FALSE(p.AdjustmentPending());
}

TEST(LevelsDialog, BarsAndMarkersScaleAsDefined) {
    // Bars reach the full 110 pixels at four times the average count; markers spread 256 values over the
    // width.
    EXPECT_EQ(processing::CLevelsDlg::BarHeight(0, 10), 0);
    EXPECT_EQ(processing::CLevelsDlg::BarHeight(20, 10), 55);
    EXPECT_EQ(processing::CLevelsDlg::BarHeight(39, 10), 107);
    EXPECT_EQ(processing::CLevelsDlg::BarHeight(400, 10), 110);
    EXPECT_EQ(processing::CLevelsDlg::MarkerX(10, 258, 0), 11);
    EXPECT_EQ(processing::CLevelsDlg::MarkerX(10, 258, 255), 11 + 255 * 257 / 256);
}

}  // namespace
