// The effect of each camera control, measured on the frames the library delivers.
#include <QImage>
#include <QPainter>
#include <QRect>
#include <opencv2/imgproc.hpp>

#include "CameraFixture.h"

namespace zoritest {
namespace {

using Controls = CameraFixture;

// Brightness of the bright background in a block: the 80th percentile ignores the cells.
double Background(const cv::Mat& image, cv::Rect block) {
    // Sorts the block's grey values and takes the one four fifths of the way up. A block of 20 ×
    // 16 has 320 samples, so the value at index 256 is returned. The image must have 8-bit samples
    // and the block must lie inside it.
    cv::Mat grey;
    if (image.channels() == 3) {
        cv::cvtColor(image(block), grey, cv::COLOR_BGR2GRAY);
    } else {
        // A block cut from a larger image is not contiguous in memory, and reshape to a single row
        // needs contiguous data; the clone provides it. cvtColor writes a new matrix, so the
        // colour branch needs no copy.
        grey = image(block).clone();
    }
    cv::Mat sorted = grey.reshape(1, 1).clone();
    cv::sort(sorted, sorted, cv::SORT_ASCENDING);
    return sorted.at<std::uint8_t>(int(sorted.total() * 0.8));
}

// Corner background relative to the centre's: 1 means no vignetting.
double CornerToCentre(const cv::Mat& image) {
    // Each block is an eighth of the image wide and high. Two opposite corners are averaged so
    // that an even slope of brightness across the image cancels out and only the fall-off towards
    // the corners remains.
    const int w = image.cols / 8, h = image.rows / 8;
    const double centre = Background(image, cv::Rect(image.cols / 2 - w / 2, image.rows / 2 - h / 2, w, h));
    const double corners = (Background(image, cv::Rect(0, 0, w, h)) +
                            Background(image, cv::Rect(image.cols - w, image.rows - h, w, h))) /
                           2;
    return corners / centre;
}

TEST_F(Controls, LongerExposureAndMoreGainBrighten) {
    StartPreview();
    ASSERT_EQ(1, ZORIzidedSetGammaValue(100));
    ASSERT_EQ(1, ZORIzidedSetExposureTimeMS(8, 1));
    const double dim = Brightness(NextDisplay());
    ASSERT_EQ(1, ZORIzidedSetExposureTimeMS(16, 1));
    const double bright = Brightness(NextDisplay());
    // Twice the exposure time should come close to twice the brightness; the factor 1.6 leaves
    // room for noise and for samples that saturate.
    EXPECT_GT(bright, dim * 1.6);
    EXPECT_EQ(16, Cur().exposureTimeMs);
    ASSERT_EQ(1, ZORIzidedSetGainValue(200));
    EXPECT_GT(Brightness(NextDisplay()), bright * 1.4);
}

TEST_F(Controls, BlackLevelDarkensTheShadows) {
    StartPreview();
    ASSERT_EQ(1, ZORIzidedSetBlackLevel(0));
    const double lifted = Brightness(NextDisplay());
    ASSERT_EQ(1, ZORIzidedSetBlackLevel(60));
    // A higher black level takes more off the samples, so the mean has to drop by more than 10
    // grey levels.
    EXPECT_LT(Brightness(NextDisplay()), lifted - 10);
    EXPECT_EQ(60, Cur().blackLevel);
}

TEST_F(Controls, AutomaticExposureConvergesToTheTarget) {
    StartPreview();
    ASSERT_EQ(1, ZORIzidedSetExposureTimeMS(2, 1));
    ASSERT_EQ(1, ZORIzidedSetAeTarget(90));
    ASSERT_EQ(1, ZORIzidedSetAeState(1));
    double brightness = 0;
    // The regulation needs several frames. The loop ends as soon as the mean is within 8 of the
    // target, or after 60 frames, in which case the check below fails. Starting at 0 makes sure
    // that at least one frame is measured.
    for (int i = 0; i < 60 && std::abs(brightness - 90) > 8; ++i) {
        brightness = Brightness(NextDisplay());
    }
    EXPECT_NEAR(90, brightness, 8);
    // The lock freezes the exposure the loop found.
    ASSERT_EQ(1, ZORIzidedSetAELock(1));
    const int locked = Cur().exposureTimeMs;
    // A target of 200 would call for a longer exposure, so an unchanged time after another frame
    // shows that the lock holds.
    ASSERT_EQ(1, ZORIzidedSetAeTarget(200));
    NextDisplay();
    EXPECT_EQ(locked, Cur().exposureTimeMs);
}

TEST_F(Controls, WhiteBalanceEqualisesTheChannels) {
    StartPreview();
    ASSERT_EQ(1, ZORIzidedSetExposureTimeMS(12, 1));
    // The channels are in OpenCV's order: 0 is blue, 1 green and 2 red. Without a clear cast at
    // the start, the balanced result below would prove nothing.
    cv::Scalar before = cv::mean(NextDisplay());
    EXPECT_GT(std::abs(before[0] - before[2]), 15) << "the raw sensor should show a colour cast";
    ASSERT_EQ(1, ZORIzidedSetAWBState(1));
    const CameraCurParameter cur = Cur();
    // 64 is the gain the colour defaults restore, so any other value shows that the balance was
    // computed and stored by the time the call returned.
    EXPECT_NE(64, cur.gainRed);
    EXPECT_NE(64, cur.gainBlue);
    const cv::Scalar after = cv::mean(NextDisplay());
    // Blue and red are compared with green, with a tolerance of 6 percent: a green mean of 150
    // allows 9 either way.
    EXPECT_NEAR(after[0], after[1], after[1] * 0.06);
    EXPECT_NEAR(after[2], after[1], after[1] * 0.06);
}

TEST_F(Controls, WhiteBalanceRefusesAnOverExposedImage) {
    StartPreview();
    // Gains that differ from the default of 64 make it visible if the refused balance resets or
    // overwrites them.
    ASSERT_EQ(1, ZORIzidedSetGain(80, 64, 90));
    ASSERT_EQ(1, ZORIzidedSetExposureTimeMS(60, 1));
    // Takes a frame at the new exposure first, so that the balance has an over-exposed image to
    // judge.
    NextDisplay();
    EXPECT_EQ(0, ZORIzidedSetAWBState(1));
    const CameraCurParameter cur = Cur();
    EXPECT_EQ(80, cur.gainRed);
    EXPECT_EQ(90, cur.gainBlue);
}

TEST_F(Controls, AreaWhiteBalanceMeasuresOnlyTheRectangle) {
    StartPreview();
    ASSERT_EQ(1, ZORIzidedSetExposureTimeMS(12, 1));
    NextDisplay();
    // The rectangle is in the coordinates of the display image, so the same numbers cut the
    // measured part out of the next frame.
    const QRect area(60, 50, 40, 30);
    ASSERT_EQ(1, ZORIzidedSetAreaWBState(&area));
    const cv::Mat display = NextDisplay();
    const cv::Scalar inside = cv::mean(display(cv::Rect(60, 50, 40, 30)));
    EXPECT_NEAR(inside[0], inside[1], inside[1] * 0.08);
    EXPECT_NEAR(inside[2], inside[1], inside[1] * 0.08);
    // A rectangle wholly outside the image leaves nothing to measure and is refused.
    const QRect outside(5000, 5000, 10, 10);
    EXPECT_EQ(0, ZORIzidedSetAreaWBState(&outside));
}

TEST_F(Controls, FlatFieldRemovesTheVignetting) {
    StartPreview();
    ASSERT_EQ(1, ZORIzidedSetMonochrome(1));
    ASSERT_EQ(1, ZORIzidedSetExposureTimeMS(14, 1));
    const double vignetted = CornerToCentre(NextDisplay());
    // The uncorrected image must show clear vignetting, or the ratio above 0.93 after the
    // calibration would say nothing about the correction.
    EXPECT_LT(vignetted, 0.8);
    EXPECT_EQ(0, Info().flatFieldingValid);
    ASSERT_EQ(1, ZORIzidedCalcFlatFielding());
    EXPECT_EQ(1, Info().flatFieldingValid);
    // A successful calibration also switches the correction on, so the next frame is corrected
    // without a further call.
    EXPECT_EQ(1, Cur().flatFieldingState);
    EXPECT_GT(CornerToCentre(NextDisplay()), 0.93);
    // Switching off brings the vignetting back: the correction is applied to frames as they come
    // and can be turned off without losing the calibration.
    ASSERT_EQ(1, ZORIzidedSetFlatFieldingState(0));
    EXPECT_LT(CornerToCentre(NextDisplay()), 0.8);
}

TEST_F(Controls, FlatFieldCalibrationIsKeptForTheModel) {
    StartPreview();
    ASSERT_EQ(1, ZORIzidedSetExposureTimeMS(14, 1));
    NextDisplay();
    ASSERT_EQ(1, ZORIzidedCalcFlatFielding());
    StopPreview();
    // The calibration has to outlast the end of the preview and the choice of the model, and the
    // correction can be switched on before a new preview starts.
    UseModel(2);
    EXPECT_EQ(1, Info().flatFieldingValid);
    EXPECT_EQ(1, ZORIzidedSetFlatFieldingState(1));
}

TEST_F(Controls, RefusedOrOverExposedFlatFieldChangesNothing) {
    StartPreview();
    zorizided::testseam::RefuseFlatField(true);
    NextDisplay();
    EXPECT_EQ(0, ZORIzidedCalcFlatFielding());
    // Lifted before the second attempt, so that over-exposure alone is left as the reason for that
    // refusal.
    zorizided::testseam::RefuseFlatField(false);
    ASSERT_EQ(1, ZORIzidedSetExposureTimeMS(80, 1));
    NextDisplay();
    EXPECT_EQ(0, ZORIzidedCalcFlatFielding());
    EXPECT_EQ(0, Info().flatFieldingValid);
    // Without a valid calibration there is nothing to apply, so the correction cannot be switched
    // on.
    EXPECT_EQ(0, ZORIzidedSetFlatFieldingState(1));
}

TEST_F(Controls, MirrorFlipsTheImage) {
    StartPreview();
    cv::Mat plain, blurredPlain, blurredMirrored;
    // The mirrored picture comes from another frame with noise of its own; blurring both with a
    // sigma of 2 leaves the structures to compare.
    cv::GaussianBlur(NextDisplay(), blurredPlain, cv::Size(), 2);
    for (const int axis : {0, 1}) {
        ASSERT_EQ(1, ZORIzidedSetMirror(axis, 1));
        cv::GaussianBlur(NextDisplay(), blurredMirrored, cv::Size(), 2);
        // Turned off again before the second axis, so that only one flip is in effect at a time.
        ASSERT_EQ(1, ZORIzidedSetMirror(axis, 0));
        cv::Mat flipped;
        // Axis 0 of the library swaps left and right, which is flip code 1 in OpenCV; axis 1 swaps
        // top and bottom, which is code 0.
        cv::flip(blurredPlain, flipped, axis == 0 ? 1 : 0);
        // The difference from the flipped reference must be less than a quarter of the difference
        // from the unflipped one.
        EXPECT_LT(cv::norm(blurredMirrored, flipped, cv::NORM_L1) * 4,
                  cv::norm(blurredMirrored, blurredPlain, cv::NORM_L1))
            << "axis " << axis;
    }
}

TEST_F(Controls, CropShowsAndCapturesThePartChosen) {
    StartPreview();
    int width = 0, height = 0;
    ASSERT_EQ(1, ZORIzidedGetImageSize(&width, &height));
    // The show rectangle is a quarter of the image: a client rectangle of 40 × 32 is 160 × 128 pixels.
    const QRect rect(20, 16, 40, 32);
    ASSERT_EQ(1, ZORIzidedCropImage(&rect));
    int croppedWidth = 0, croppedHeight = 0;
    ASSERT_EQ(1, ZORIzidedGetImageSize(&croppedWidth, &croppedHeight));
    EXPECT_EQ(160, croppedWidth);
    EXPECT_EQ(128, croppedHeight);
    QRect shown;
    ASSERT_EQ(1, ZORIzidedGetShowRect(&shown));
    // The position scales by the same factor of 4 as the size: (20, 16) becomes (80, 64).
    EXPECT_EQ(QRect(80, 64, 160, 128), shown);
    const cv::Mat full = NextFull();
    EXPECT_EQ(160, full.cols);
    EXPECT_EQ(128, full.rows);
    ASSERT_EQ(1, ZORIzidedRestoreImage());
    ASSERT_EQ(1, ZORIzidedGetImageSize(&croppedWidth, &croppedHeight));
    EXPECT_EQ(width, croppedWidth);
    // 2 × 2 in the client area is 8 × 8 pixels of the image, below the smallest crop of 16 × 16.
    const QRect tiny(0, 0, 2, 2);
    EXPECT_EQ(0, ZORIzidedCropImage(&tiny));
    EXPECT_EQ(ZORIzidedGetLastError(), "the region chosen is too small for a crop: 8 × 8 < 16 × 16");
}

TEST_F(Controls, ZoomedInTheDisplayImageStopsAtTheSensorsPixels) {
    StartPreview();
    int width = 0, height = 0;
    ASSERT_EQ(1, ZORIzidedGetImageSize(&width, &height));
    const QRect huge(0, 0, width * 4, height * 4);
    ASSERT_EQ(1, ZORIzidedSetShowRect(&huge));
    const cv::Mat display = NextDisplay();
    // The rectangle asks for four times the width and height, but the display image is not
    // enlarged beyond the image's own size.
    EXPECT_EQ(width, display.cols);
    EXPECT_EQ(height, display.rows);
}

TEST_F(Controls, SixteenBitDataIsReallySixteenBit) {
    UseModel(9);
    StartPreview();
    ASSERT_EQ(1, ZORIzidedSetDataWide(1));
    const cv::Mat full = NextFull();
    ASSERT_EQ(CV_16U, full.depth());
    double highest = 0;
    cv::minMaxLoc(full, nullptr, &highest);
    // 255 × 4 = 1020 is out of reach for 8-bit samples, so the data must use the wider range.
    EXPECT_GT(highest, 255 * 4);
    // Samples use the low byte too: not an 8-bit image shifted up.
    cv::Mat lowByte;
    cv::bitwise_and(full, cv::Scalar(0xFF), lowByte);
    // An 8-bit image shifted up by 8 bits would have a zero low byte in every sample; here more
    // than half must be non-zero.
    EXPECT_GT(cv::countNonZero(lowByte), int(full.total() / 2));
    EXPECT_EQ(1, Cur().dataWide16);
}

TEST_F(Controls, MonochromeAndSaturation) {
    StartPreview();
    ASSERT_EQ(1, ZORIzidedSetMonochrome(1));
    std::vector<cv::Mat> planes;
    cv::split(NextDisplay(), planes);
    // NORM_INF is the largest difference at any pixel, so blue and red may differ by 1 at most
    // anywhere in the image.
    EXPECT_LE(cv::norm(planes[0], planes[2], cv::NORM_INF), 1);
    // Monochrome goes off first, so that the second check depends on the saturation of 0 alone.
    ASSERT_EQ(1, ZORIzidedSetMonochrome(0));
    ASSERT_EQ(1, ZORIzidedSetColorEnhancement(1));
    ASSERT_EQ(1, ZORIzidedSetSaturationValue(0));
    cv::split(NextDisplay(), planes);
    EXPECT_LE(cv::norm(planes[0], planes[2], cv::NORM_INF), 1);
}

TEST_F(Controls, DefaultsRestoreTheColourSettings) {
    StartPreview();
    ASSERT_EQ(1, ZORIzidedSetGain(10, 20, 30));
    ASSERT_EQ(1, ZORIzidedSetGammaValue(150));
    ASSERT_EQ(1, ZORIzidedSetExposureTimeMS(33, 1));
    ASSERT_EQ(1, ZORIzidedParameterDefault(2));
    CameraCurParameter cur = Cur();
    EXPECT_EQ(64, cur.gainRed);
    EXPECT_EQ(100, cur.gammaValue);
    EXPECT_EQ(33, cur.exposureTimeMs) << "the colour defaults leave the exposure alone";
    ASSERT_EQ(1, ZORIzidedParameterDefault(0));
    EXPECT_EQ(20, Cur().exposureTimeMs);
}

TEST_F(Controls, AutomaticLevelsFollowTheHistogram) {
    StartPreview();
    ASSERT_EQ(1, ZORIzidedSetExposureTimeMS(6, 1));
    ASSERT_EQ(1, ZORIzidedSetAutoLevelsState(1));
    // The levels follow the frames as they arrive, so ten are let through before they are read.
    for (int i = 0; i < 10; ++i) {
        NextDisplay();
    }
    int low = 0, high = 255;
    ASSERT_EQ(1, ZORIzidedGetLevelsValues(&low, &high));
    EXPECT_LT(high, 200) << "a dim image stretches to its brightest samples";
    // The automatic levels are switched off before values are set by hand, since the next frame
    // could otherwise replace them.
    ASSERT_EQ(1, ZORIzidedSetAutoLevelsState(0));
    ASSERT_EQ(1, ZORIzidedSetLevelsValues(10, 100));
    ASSERT_EQ(1, ZORIzidedGetLevelsValues(&low, &high));
    EXPECT_EQ(10, low);
    EXPECT_EQ(100, high);
    // The low level must lie below the high one; a pair the wrong way round is refused.
    EXPECT_EQ(0, ZORIzidedSetLevelsValues(100, 10));
}

TEST_F(Controls, LongExposureTakesTimesBeyondTheNormalRange) {
    UseModel(7);
    StartPreview();
    EXPECT_EQ(0, ZORIzidedSetExposureValue(500)) << "only in long-exposure mode";
    ASSERT_EQ(1, ZORIzidedSetLongExposureState(1));
    EXPECT_EQ(1, Mgr().longExposureState);
    ASSERT_EQ(1, ZORIzidedSetExposureValue(500));
    // The value of 500 comes out as 5000 ms, so one unit is 10 ms in this mode.
    EXPECT_EQ(5000, Cur().exposureTimeMs);
    EXPECT_EQ(1, ZORIzidedReStartLongExpTime());
    ASSERT_EQ(1, ZORIzidedSetLongExposureState(0));
    // Back in the normal mode the time is limited to the longest the sensor's rows allow.
    float rowTime = 0;
    ASSERT_EQ(1, ZORIzidedGetRowTime(&rowTime));
    // Rows times row time gives microseconds and 0.001 turns them into milliseconds, cut to a
    // whole number: 1000 rows of 50.5 µs would give 50 ms.
    EXPECT_EQ(int(Info().exposureMaxRows * rowTime * 0.001f), Cur().exposureTimeMs);
}

TEST_F(Controls, HistogramIsDrawnIntoTheRectangle) {
    QImage canvas(200, 100, QImage::Format_RGB32);
    canvas.fill(QColor(191, 191, 191));
    QPainter painter(&canvas);
    const QRect area(10, 10, 180, 80);
    // The painter and the rectangle are valid here, so the refusal is due to the missing frame
    // alone.
    EXPECT_EQ(0, QVCDrawHistogramData(&painter, area)) << "no frame yet";
    StartPreview();
    NextDisplay();
    EXPECT_EQ(1, QVCDrawHistogramData(&painter, area));
    EXPECT_EQ(1, QVCDrawHistogramFram(&painter, area));
    painter.end();
    int changed = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const bool inside = area.contains(x, y);
            // The canvas is filled with one known grey, so any pixel of another colour has been
            // drawn on; none may lie outside the rectangle.
            const bool touched = canvas.pixelColor(x, y) != QColor(191, 191, 191);
            EXPECT_FALSE(touched && !inside) << x << "," << y;
            changed += touched ? 1 : 0;
        }
    }
    // At least a tenth of the rectangle, more than 1440 of its 14400 pixels, must have changed, so
    // a mere outline would not pass.
    EXPECT_GT(changed, area.width() * area.height() / 10);
}

TEST_F(Controls, ResolutionLockMovesBothResolutions) {
    UseModel(4);
    ASSERT_EQ(1, ZORIzidedSetResLockState(1));
    // While locked, setting either resolution moves the other: preview 2 takes the capture to 2,
    // then capture 1 takes the preview to 1. Unlocked, capture 0 leaves the preview at 1.
    ASSERT_EQ(1, ZORIzidedSetResPreview(2));
    CameraMgrParameter mgr = Mgr();
    EXPECT_EQ(2, mgr.resCaptureIndex);
    EXPECT_EQ(1, mgr.resLockState);
    ASSERT_EQ(1, ZORIzidedSetResCapture(1));
    EXPECT_EQ(1, Mgr().resPreviewIndex);
    ASSERT_EQ(1, ZORIzidedSetResLockState(0));
    ASSERT_EQ(1, ZORIzidedSetResCapture(0));
    EXPECT_EQ(1, Mgr().resPreviewIndex);
}

TEST(ExposureUnits, TimeAndValueAreInverse) {
    // The neighbours 100 and 101 show that the time keeps enough precision to tell single steps
    // apart.
    for (const int value : {100, 101, 5000, 360000}) {
        int ms = 0, back = 0;
        ASSERT_EQ(1, ZORIzidedValueToTime(&ms, value));
        ASSERT_EQ(1, ZORIzidedTimeToValue(&back, ms));
        EXPECT_EQ(value, back);
    }
}

}  // namespace
}  // namespace zoritest
