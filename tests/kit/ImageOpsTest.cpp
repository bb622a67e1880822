// The kit's pixel operations on small pictures where a fault would show.
#include <gtest/gtest.h>

#include <algorithm>

#include "KitFixtures.h"
#include "kit/CxImage.h"

namespace {

using kit::CxImage;
using namespace kit_test;

// 3 × 2 picture whose pixels are numbered: blue = 10·x + y.
cv::Mat Numbered(int width = 3, int height = 2) {
    // The tens give the column and the units the row a pixel came from, so 21 is column 2, row 1.
    // This holds up to 10 rows and 25 columns; beyond that the digits mix or the byte overflows.
    cv::Mat m(height, width, CV_8UC3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            m.at<cv::Vec3b>(y, x) = cv::Vec3b(static_cast<uchar>(10 * x + y), 0, 0);
        }
    }
    return m;
}

// Reads blue, the channel that carries the number. The picture must have three 8-bit channels, as
// at<> does not convert.
int At(const CxImage& image, int x, int y) {
    return image.Pixels().at<cv::Vec3b>(y, x)[0];
}

TEST(ImageOps, QuarterTurnsMovePixelsTheRightWay) {
    CxImage left(Numbered());
    ASSERT_TRUE(left.RotateLeft());
    ASSERT_EQ(left.GetWidth(), 2);
    ASSERT_EQ(left.GetHeight(), 3);
    // Counter-clockwise: the top-right pixel comes to the top-left.
    EXPECT_EQ(At(left, 0, 0), 20);
    // The bottom-left pixel, number 1, ends at the bottom-right.
    EXPECT_EQ(At(left, 1, 2), 1);

    CxImage right(Numbered());
    ASSERT_TRUE(right.RotateRight());
    EXPECT_EQ(At(right, 0, 0), 1);  // bottom-left to top-left
    // The top-right pixel, number 20, ends at the bottom-right.
    EXPECT_EQ(At(right, 1, 2), 20);

    // A picture that is not square, so each turn also swaps width and height; four turns must
    // restore both the size and every sample.
    CxImage full(Gradient(64, 48));
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(full.RotateRight());
    }
    EXPECT_TRUE(SameSamples(full.Pixels(), Gradient(64, 48)));
}

TEST(ImageOps, MirrorAndFlipMoveAlphaButNotTheSelection) {
    CxImage picture(Numbered());
    cv::Mat alpha = (cv::Mat_<uchar>(2, 3) << 1, 2, 3, 4, 5, 6);
    ASSERT_TRUE(picture.SetAlpha(alpha));
    // Both corners belong to the selection, so equal corners select one pixel.
    ASSERT_TRUE(picture.SelectionAddRect(0, 0, 0, 0));

    ASSERT_TRUE(picture.Mirror());
    EXPECT_EQ(At(picture, 0, 0), 20);
    // The top row of alpha is 1, 2, 3, so mirroring brings 3 to the left, together with pixel 20.
    EXPECT_EQ(picture.Alpha().at<uchar>(0, 0), 3);
    // The selection stays at its coordinates; had it moved with the pixels, it would now be at x =
    // 2.
    EXPECT_EQ(picture.SelectionBox(), cv::Rect(0, 0, 1, 1));

    ASSERT_TRUE(picture.Flip());
    // After both operations the former bottom-right pixel is at the top-left: number 21 with alpha
    // 6.
    EXPECT_EQ(At(picture, 0, 0), 21);
    EXPECT_EQ(picture.Alpha().at<uchar>(0, 0), 6);
    EXPECT_EQ(picture.SelectionBox(), cv::Rect(0, 0, 1, 1));
}

TEST(ImageOps, CropKeepsTheSelectedPixelsBothCornersIncluded) {
    struct Case {
        const char* name;
        int x1, y1, x2, y2;
        // Given as x, y, width and height: columns 1 to 3 with both ends included make a width of
        // 3. The corners may come in either order, and the part outside the picture is cut off, so
        // -5 to 1 leaves columns 0 and 1.
        cv::Rect kept;
    };
    const Case cases[] = {
        {"forward", 1, 1, 3, 2, cv::Rect(1, 1, 3, 2)},
        {"dragged backwards", 3, 2, 1, 1, cv::Rect(1, 1, 3, 2)},
        {"partly outside", -5, -5, 1, 1, cv::Rect(0, 0, 2, 2)},
        {"one pixel", 4, 3, 4, 3, cv::Rect(4, 3, 1, 1)},
    };
    const cv::Mat source = Numbered(5, 4);
    for (const Case& c : cases) {
        CxImage picture(source);
        ASSERT_TRUE(picture.SelectionAddRect(c.x1, c.y1, c.x2, c.y2)) << c.name;
        ASSERT_TRUE(picture.CropToSelection()) << c.name;
        EXPECT_TRUE(SameSamples(picture.Pixels(), source(c.kept))) << c.name;
        // The selection's coordinates refer to the picture before the crop, so it must not outlive
        // it.
        EXPECT_FALSE(picture.SelectionIsValid()) << c.name;
    }
    CxImage picture(source);
    // A rectangle wholly outside selects nothing. The crop that follows must then fail and leave
    // the picture at its old size.
    EXPECT_FALSE(picture.SelectionAddRect(10, 10, 20, 20));
    EXPECT_FALSE(picture.CropToSelection());
    EXPECT_EQ(picture.GetWidth(), 5);
}

TEST(ImageOps, NearestResamplingPicksWholePixels) {
    CxImage up(Numbered(2, 1));
    ASSERT_TRUE(up.Resample(4, 1));
    EXPECT_EQ(At(up, 0, 0), 0);
    EXPECT_EQ(At(up, 1, 0), 0);
    EXPECT_EQ(At(up, 2, 0), 10);
    EXPECT_EQ(At(up, 3, 0), 10);
    CxImage down(Numbered(4, 4));
    ASSERT_TRUE(down.Resample(2, 2));
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) {
            const int v = At(down, x, y);
            EXPECT_TRUE(v % 10 < 4 && v / 10 < 4) << v;  // an original value, never a blend
            // Each result must come from its own 2 × 2 block of the source, whichever pixel of it
            // is picked: 31 is column 3, row 1, and belongs at (1, 0).
            EXPECT_EQ(v / 10 / 2, x);
            EXPECT_EQ(v % 10 / 2, y);
        }
    }
    // A width of zero is refused.
    EXPECT_FALSE(down.Resample(0, 5));
}

struct TableCase {
    const char* name;
    // The whole table is held by value, and each case looks up the single entry at in.
    std::array<std::uint8_t, 256> table;
    int in;
    int out;
};

// Contrast scales the distance from 128 and adds 128.5 before cutting off the fraction: at -80,
// sample 0 gives -25.6 + 128.5 = 102.9, hence 102. Gamma 2 is a square root, 255 · √(64 / 255) =
// 127.75, and the table holds 127.
TEST(ImageOps, TablesFollowTheKitFormulas) {
    // Levels spread black to white over 0 to 255 and round to the nearest: with 50 and 200, sample
    // 125 gives 75 / 150 · 255 = 127.5, hence 128. Black is held at 253 and white at 2 at the
    // least, so the width never becomes zero there. Black above white turns the table into a hard
    // step, here between 1 and 2.
    const TableCase cases[] = {
        {"brightness 255", kit::BrightnessContrastTable(255, 0), 0, 255},
        {"brightness -255", kit::BrightnessContrastTable(-255, 0), 255, 0},
        {"neutral", kit::BrightnessContrastTable(0, 0), 77, 77},
        {"contrast -80 low", kit::BrightnessContrastTable(0, -80), 0, 102},
        {"contrast -80 high", kit::BrightnessContrastTable(0, -80), 255, 153},
        {"gamma 1", kit::GammaTable(100 * 0.01f), 64, 64},
        {"gamma 2", kit::GammaTable(200 * 0.01f), 64, 127},
        {"levels neutral", kit::LevelsTable(0, 255), 77, 77},
        {"levels 50-200 low", kit::LevelsTable(50, 200), 50, 0},
        {"levels 50-200 mid", kit::LevelsTable(50, 200), 125, 128},
        {"levels 50-200 high", kit::LevelsTable(50, 200), 200, 255},
        {"black 254 acts as 253", kit::LevelsTable(254, 255), 253, 0},
        {"black 254 acts as 253 above", kit::LevelsTable(254, 255), 254, 128},
        {"white 1 acts as 2", kit::LevelsTable(0, 1), 2, 255},
        {"white 1 acts as 2 below", kit::LevelsTable(0, 1), 1, 128},
        {"threshold low", kit::LevelsTable(100, 0), 1, 0},
        {"threshold high", kit::LevelsTable(100, 0), 2, 255},
        {"low 16 bits only", kit::LevelsTable(0x10000 + 50, 0x10000 + 200), 125, 128},
    };
    for (const TableCase& c : cases) {
        EXPECT_EQ(c.table[c.in], c.out) << c.name;
    }
    // White stays white at every gamma the slider offers.
    for (int percent = 1; percent <= 200; ++percent) {
        // Tested at each slider position because the power is computed in floating point: a result
        // a hair below 255 would be cut to 254.
        ASSERT_EQ(kit::GammaTable(percent * 0.01f)[255], 255) << percent;
        ASSERT_EQ(kit::GammaTable(percent * 0.01f)[0], 0) << percent;
    }
}

// Where (i − 128) · (100 + c) / 100 + 128.5 is a whole number in exact arithmetic, the table holds that
// number: contrast 30 maps 133 to 135 and 143 to 148, where a product widened after rounding k lost one.
TEST(ImageOps, ContrastTableKeepsWholeResultsWhole) {
    // 5 · 1.3 = 6.5, and with 128.5 that is exactly 135; any error downwards would be cut to 134.
    EXPECT_EQ(kit::BrightnessContrastTable(0, 30)[133], 135);
    EXPECT_EQ(kit::BrightnessContrastTable(0, 30)[143], 148);
    for (int contrast = -100; contrast <= 100; ++contrast) {
        const auto table = kit::BrightnessContrastTable(0, contrast);
        for (int i = 0; i < 256; ++i) {
            // The exact value in hundredths.
            const int hundredths = (i - 128) * (100 + contrast) + 12850;
            // Only exact whole results are compared, since they are the ones a tiny rounding error
            // can push down by one. For contrast 30 and sample 133 this is 650 + 12850 = 13500, so
            // 135.
            if (hundredths % 100 == 0) {
                // Results outside a byte are clamped: contrast 50 and sample 1 give -6200
                // hundredths, or -62, which becomes 0.
                ASSERT_EQ(table[i], std::clamp(hundredths / 100, 0, 255))
                    << "contrast " << contrast << ", " << i;
            }
        }
    }
}

TEST(ImageOps, LookupTablesMapColourSamplesToTheLastPixelOfARow) {
    CxImage picture(Gradient());  // 37 wide
    // The table maps 9 to 0, so alpha sent through it by mistake would show.
    ASSERT_TRUE(picture.SetAlpha(cv::Mat(23, 37, CV_8UC1, cv::Scalar(9))));
    ASSERT_TRUE(picture.ApplyLut(kit::LevelsTable(50, 200)));
    const auto table = kit::LevelsTable(50, 200);
    // The last pixel of the last row. A row holds 37 · 3 = 111 bytes, which is not a multiple of
    // four, so a loop that miscounts row padding goes wrong here.
    const cv::Vec3b before = Gradient().at<cv::Vec3b>(22, 36);
    const cv::Vec3b after = picture.Pixels().at<cv::Vec3b>(22, 36);
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(after[s], table[before[s]]);
    }
    EXPECT_EQ(picture.Alpha().at<uchar>(0, 0), 9);  // alpha is not a colour sample

    cv::Mat deep(1, 3, CV_16UC1);
    deep.at<uint16_t>(0, 0) = 0;
    // Multiplying by 257 widens a byte to 16 bits, 255 becoming 65535. The 256-entry table must
    // act on deep samples in the same proportion: 125 maps to 128 in both depths.
    deep.at<uint16_t>(0, 1) = 125 * 257;
    deep.at<uint16_t>(0, 2) = 65535;
    CxImage deepPicture(deep);
    ASSERT_TRUE(deepPicture.ApplyLut(table));
    EXPECT_TRUE(deepPicture.IsDeep());
    EXPECT_EQ(deepPicture.Pixels().at<uint16_t>(0, 0), 0);
    EXPECT_EQ(deepPicture.Pixels().at<uint16_t>(0, 1), 128 * 257);
    EXPECT_EQ(deepPicture.Pixels().at<uint16_t>(0, 2), 65535);
}

TEST(ImageOps, SaturationGoesThroughTheKitsHueForm) {
    CxImage red(cv::Mat(1, 1, CV_8UC3, cv::Scalar(0, 0, 255)));
    ASSERT_TRUE(red.Saturate(-255));
    // Pure red loses its colour at the middle of its largest and smallest sample, (255 + 0) / 2 =
    // 127.5, hence 128. The grey weights would give 76 instead.
    EXPECT_EQ(red.Pixels().at<cv::Vec3b>(0, 0), cv::Vec3b(128, 128, 128));

    CxImage grey(GreyRamp());
    // Grey has no hue, so raising the saturation must not tint it.
    ASSERT_TRUE(grey.Saturate(100));
    EXPECT_TRUE(SameSamples(grey.Pixels(), GreyRamp()));

    CxImage colour(Gradient());
    ASSERT_TRUE(colour.Saturate(0));
    // A change of 0 may still convert to the hue form and back, so small rounding differences are
    // allowed.
    EXPECT_LE(MeanDifference(colour.Pixels(), Gradient()), 1.5);
}

TEST(ImageOps, GreyUsesTheKitWeights) {
    // The single colours give 76, 149 and 29, which add up to 254, yet white must give 255. The
    // fraction may therefore be dropped only once, after the weighted samples are added.
    const std::pair<cv::Vec3b, int> cases[] = {
        {{255, 255, 255}, 255}, {{0, 0, 255}, 76}, {{0, 255, 0}, 149}, {{255, 0, 0}, 29}, {{0, 0, 0}, 0}};
    for (const auto& [bgr, grey] : cases) {
        CxImage picture(cv::Mat(1, 1, CV_8UC3, cv::Scalar(bgr[0], bgr[1], bgr[2])));
        ASSERT_TRUE(picture.GrayScale());
        EXPECT_EQ(picture.GetBpp(), 8);
        EXPECT_EQ(picture.Pixels().at<uchar>(0, 0), grey) << bgr;
    }
}

TEST(ImageOps, ChannelsSplitAndCombine) {
    const cv::Mat source = Gradient();
    CxImage picture(source);
    CxImage channels[3];
    for (int c = 0; c < 3; ++c) {
        ASSERT_TRUE(picture.SplitChannel(c, channels[c]));
        EXPECT_EQ(channels[c].GetBpp(), 8);
        // Channel 0 is red, which is stored last in a pixel, hence 2 - c.
        EXPECT_EQ(channels[c].Pixels().at<uchar>(5, 7), source.at<cv::Vec3b>(5, 7)[2 - c]) << c;
    }
    CxImage combined;
    // A null alpha picture gives a result without alpha.
    ASSERT_TRUE(combined.Combine(channels[0], channels[1], channels[2], nullptr));
    EXPECT_TRUE(SameSamples(combined.Pixels(), source));
    EXPECT_FALSE(combined.HasAlpha());

    // Green, blue and alpha of other sizes are scaled to red's size.
    CxImage smallGreen(cv::Mat(2, 2, CV_8UC1, cv::Scalar(200)));
    CxImage black(cv::Mat(23, 37, CV_8UC3, cv::Scalar(0, 0, 0)));
    CxImage alpha(cv::Mat(4, 4, CV_8UC1, cv::Scalar(77)));
    ASSERT_TRUE(combined.Combine(channels[0], smallGreen, black, &alpha));
    EXPECT_EQ(combined.GetWidth(), 37);
    // In blue, green, red order: black supplies the 0, the enlarged 2 × 2 picture the 200, and red
    // keeps its own samples. The blue input here has three channels, so a colour picture is
    // accepted too.
    EXPECT_EQ(combined.Pixels().at<cv::Vec3b>(20, 30), cv::Vec3b(0, 200, source.at<cv::Vec3b>(20, 30)[2]));
    ASSERT_TRUE(combined.HasAlpha());
    EXPECT_EQ(combined.Alpha().at<uchar>(22, 36), 77);

    CxImage empty;
    // An empty picture cannot be scaled to red's size, so the call fails.
    EXPECT_FALSE(combined.Combine(channels[0], empty, channels[2], nullptr));
    EXPECT_FALSE(picture.SplitChannel(3, channels[0]));
}

TEST(ImageOps, CopyTakesSelectionAndAlphaAndTransferEmptiesTheSource) {
    CxImage source(Gradient());
    ASSERT_TRUE(source.SetAlpha(cv::Mat(23, 37, CV_8UC1, cv::Scalar(5))));
    ASSERT_TRUE(source.SelectionAddRect(1, 2, 3, 4));
    CxImage copy;
    copy.Copy(source);
    EXPECT_TRUE(SameSamples(copy.Pixels(), source.Pixels()));
    EXPECT_EQ(copy.SelectionBox(), source.SelectionBox());
    EXPECT_TRUE(copy.HasAlpha());
    // Changes the copy in place, so that samples shared with the source would show in the next
    // check.
    ASSERT_TRUE(copy.Mirror());
    EXPECT_TRUE(SameSamples(source.Pixels(), Gradient()));  // deep copy

    CxImage target;
    target.Transfer(source);
    // Transfer hands everything over, alpha and selection included, and leaves the source without
    // a picture.
    EXPECT_FALSE(source.IsValid());
    EXPECT_FALSE(source.HasAlpha());
    EXPECT_TRUE(SameSamples(target.Pixels(), Gradient()));
    EXPECT_EQ(target.SelectionBox(), cv::Rect(1, 2, 3, 3));
}

TEST(ImageOps, InPlaceChangesNeverReachTheCallersMat) {
    const cv::Mat source = Gradient();
    const cv::Mat alpha(23, 37, CV_8UC1, cv::Scalar(1));
    // Copying a cv::Mat shares its samples, so only a clone can serve as the reference.
    const cv::Mat untouched = source.clone();
    CxImage picture(source);
    ASSERT_TRUE(picture.SetAlpha(alpha));
    ASSERT_TRUE(picture.Mirror());
    ASSERT_TRUE(picture.Flip());
    ASSERT_TRUE(picture.Light(50, 20));
    ASSERT_TRUE(picture.Saturate(30));
    EXPECT_TRUE(SameSamples(source, untouched));
    EXPECT_EQ(alpha.at<uchar>(0, 0), 1);
    // Makes sure the operations did change the picture; otherwise the checks above would pass
    // without proving anything.
    EXPECT_FALSE(SameSamples(picture.Pixels(), untouched));
}

TEST(ImageOps, SquareQuarterTurnsNeverReachTheCallersMat) {
    // A square picture rotates into a buffer of the same size, which OpenCV would reuse in place.
    for (bool left : {true, false}) {
        const cv::Mat source = Gradient(16, 16);
        // Seen as one channel the picture is 16 rows of 48 bytes; the first 16 columns make a
        // varied square alpha. The clone gives it samples of its own, apart from the colour
        // picture's.
        const cv::Mat alpha = Gradient(16, 16).reshape(1, 16).colRange(0, 16).clone();
        const cv::Mat untouched = source.clone();
        const cv::Mat alphaUntouched = alpha.clone();
        CxImage picture(source);
        ASSERT_TRUE(picture.SetAlpha(alpha));
        ASSERT_TRUE(left ? picture.RotateLeft() : picture.RotateRight());
        EXPECT_TRUE(SameSamples(source, untouched)) << left;
        EXPECT_TRUE(SameSamples(alpha, alphaUntouched)) << left;
        EXPECT_FALSE(SameSamples(picture.Pixels(), untouched)) << left;
    }
}

TEST(ImageOps, ChainedTablesMapAsTheTablesOneAfterAnother) {
    const auto first = kit::BrightnessContrastTable(40, -30);
    const auto second = kit::GammaTable(1.7f);
    const auto third = kit::LevelsTable(20, 210);
    CxImage stepwise(Gradient());
    ASSERT_TRUE(stepwise.ApplyLut(first));
    ASSERT_TRUE(stepwise.ApplyLut(second));
    ASSERT_TRUE(stepwise.ApplyLut(third));

    const CxImage source(Gradient());
    CxImage chained;
    // The inner chain applies first and then second, and the outer one adds third. Each table
    // already rounds to a byte, so looking up table after table matches the stepwise result
    // exactly, with no tolerance.
    ASSERT_TRUE(chained.CopyMapped(source, kit::ChainTables(kit::ChainTables(first, second), third)));
    EXPECT_TRUE(SameSamples(chained.Pixels(), stepwise.Pixels()));
    // The mapped copy must leave its source as it was.
    EXPECT_TRUE(SameSamples(source.Pixels(), Gradient()));
}

TEST(ImageOps, OperationsOnAnEmptyPictureFailWithAReason) {
    CxImage empty;
    EXPECT_FALSE(empty.RotateLeft());
    EXPECT_FALSE(empty.Mirror());
    EXPECT_FALSE(empty.Flip());
    EXPECT_FALSE(empty.GrayScale());
    EXPECT_FALSE(empty.Light(10, 0));
    // Shows the reason left by the last failed call.
    EXPECT_FALSE(empty.GetLastError().empty());

    CxImage floating(cv::Mat(2, 2, CV_32FC1, cv::Scalar(0.5)));
    // A constructor cannot return failure, so a picture of floating-point samples is left invalid,
    // with the reason in its last error.
    EXPECT_FALSE(floating.IsValid());
    EXPECT_FALSE(floating.GetLastError().empty());
}

}  // namespace
