// TIFF files of floating-point samples, as analysis tools write them.
#include <gtest/gtest.h>
#include <tiffio.h>

#include <cmath>
#include <functional>
#include <limits>

#include "KitFixtures.h"
#include "RawTiff.h"
#include "kit/CxImage.h"
#include "kit/FormatCodes.h"

namespace {

using kit::CxImage;
using namespace kit_test;

// 72 × 56 is four times the 18 × 14 thumbnail asked for below, so a reduced thumbnail can take
// whole steps of 1, 2 or 4 pixels. The marked pixels at 0, 8, 16 and 24 lie on all of those steps.
constexpr int kWidth = 72;
constexpr int kHeight = 56;

// Where each sample lies between the smallest and the largest, channels in the file's order.
// (0, 0) holds the smallest and (8, 8) the largest, so that every reduced thumbnail keeps both.
cv::Mat Fractions(int channels) {
    cv::Mat t(kHeight, kWidth, CV_64FC(channels));
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            for (int c = 0; c < channels; ++c) {
                // The remainder runs from 0 to 100, so these samples stay between 0.1 and 0.9 and
                // the two planted below are the only extremes. For example x = 1, y = 0, c = 0
                // gives 0.1 + 0.8 · 0.07 = 0.156.
                t.ptr<double>(y)[x * channels + c] = 0.1 + 0.8 * ((x * 7 + y * 13 + c * 29) % 101) / 100.0;
            }
        }
    }
    // Only the first channel gets the smallest sample, and only the last channel the largest. A
    // colour picture therefore matches only if one range is taken over all its channels; a range
    // per channel would stretch them differently.
    t.ptr<double>(0)[0] = 0.0;
    t.ptr<double>(8)[8 * channels + channels - 1] = 1.0;
    return t;
}

struct FloatCase {
    const char* name;
    int depth;  // CV_32F or CV_64F
    int channels;
    Storage storage;
    // The sample values that fractions 0 and 1 stand for in the file.
    double lowest;
    double highest;
};

std::ostream& operator<<(std::ostream& os, const FloatCase& c) {
    return os << c.name;
}

class FloatTiff : public ::testing::TestWithParam<FloatCase> {};

// The samples the kit should show: fraction × 65535, in blue-green-red order.
uint16_t Expected(const cv::Mat& fractions, int x, int y, int kitChannel) {
    const int channels = fractions.channels();
    // The file stores red first and the kit blue first: kit channel 0 is file channel 2, and green
    // stays at 1.
    const int fileChannel = channels == 1 ? 0 : 2 - kitChannel;
    // A fraction of 0.156 gives 10223.46, which rounds to 10223.
    return static_cast<uint16_t>(std::lround(fractions.ptr<double>(y)[x * channels + fileChannel] * 65535.0));
}

TEST_P(FloatTiff, OpensScaledFromTheSmallestToTheLargestSample) {
    const FloatCase& c = GetParam();
    const cv::Mat fractions = Fractions(c.channels);
    cv::Mat samples;
    // The scale is the width of the range and the offset its lower end: with -3 and 250, a
    // fraction of 0.5 is stored as 123.5.
    fractions.convertTo(samples, c.depth, c.highest - c.lowest, c.lowest);
    ScratchFolder folder;
    const std::string path = folder.Path("science.tif");
    WriteRawTiff(path, samples, c.storage);

    CxImage picture;
    ASSERT_TRUE(picture.Load(path, kit::kFormatTiff)) << picture.GetLastError();
    EXPECT_EQ(picture.GetType(), kit::kFormatTiff);
    // Both depths must open as 16-bit samples with the file's channel count. The reads through
    // uint16_t pointers below rely on this, so the test stops here if it fails.
    ASSERT_EQ(picture.Pixels().type(), CV_MAKETYPE(CV_16U, c.channels));
    ASSERT_EQ(picture.Pixels().size(), cv::Size(kWidth, kHeight));
    int worst = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            for (int k = 0; k < c.channels; ++k) {
                const int got = picture.Pixels().ptr<uint16_t>(y)[x * c.channels + k];
                worst = std::max(worst, std::abs(got - Expected(fractions, x, y, k)));
            }
        }
    }
    // One step of 65535 is allowed, because the samples were already rounded to the file's depth
    // before the kit scales them.
    EXPECT_LE(worst, 1);

    // The thumbnail shows the same samples, of every n-th pixel when it is reduced.
    CxImage thumb;
    // Loading the thumbnail goes to the file again, so it has to find the range by itself, from
    // whatever pixels it reads.
    ASSERT_TRUE(thumb.LoadThumbnail(path, kit::kFormatTiff, 18, 14)) << thumb.GetLastError();
    ASSERT_GE(thumb.GetWidth(), 18);
    ASSERT_GE(thumb.GetHeight(), 14);
    // A thumbnail 18 wide gives a step of 4, one of 36 a step of 2, and an unreduced one a step of
    // 1.
    const int step = kWidth / thumb.GetWidth();
    // Built from the fully loaded picture rather than from the fractions, so the comparison can be
    // exact: both loads must arrive at the same range and the same rounding.
    cv::Mat everyNth(thumb.GetHeight(), thumb.GetWidth(), picture.Pixels().type());
    for (int y = 0; y < everyNth.rows; ++y) {
        for (int x = 0; x < everyNth.cols; ++x) {
            for (int k = 0; k < c.channels; ++k) {
                everyNth.ptr<uint16_t>(y)[x * c.channels + k] =
                    picture.Pixels().ptr<uint16_t>(y * step)[x * step * c.channels + k];
            }
        }
    }
    EXPECT_TRUE(SameSamples(thumb.Pixels(), everyNth));
}

// Around 1e9 neighbouring 32-bit floats are 64 apart, so the whole range of the far-from-zero case
// would collapse into one value if the samples were narrowed before scaling.
const FloatCase kFloatCases[] = {
    {"Grey32", CV_32F, 1, Storage::Strips, -3.0, 250.0},
    {"Colour32", CV_32F, 3, Storage::Strips, -3.0, 250.0},
    // 32-bit samples cannot tell these values apart.
    {"Grey64FarFromZero", CV_64F, 1, Storage::Strips, 1e9, 1e9 + 1.0},
    {"Colour64", CV_64F, 3, Storage::Strips, -1e-3, 1e-3},
    {"Colour64Tiled", CV_64F, 3, Storage::Tiles, 0.0, 1.0},
    {"Colour32Tiled", CV_32F, 3, Storage::Tiles, 0.0, 1.0},
    {"Grey32Compressed", CV_32F, 1, Storage::Compressed, -1.0, 1.0},
    {"Colour64Compressed", CV_64F, 3, Storage::Compressed, 5.0, 6.0},
};

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Layouts, FloatTiff, ::testing::ValuesIn(kFloatCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FloatTiffEdges, NonFiniteAndFlatSamplesOpenWithoutARange) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        int depth;
        int channels;
        bool flat;  // every sample the same value
        // Used only when flat is set.
        double value;
    };
    const Case cases[] = {
        {"grey, NaN and infinities", CV_32F, 1, false, 0.0},
        {"colour, NaN and infinities", CV_64F, 3, false, 0.0},
        {"constant", CV_32F, 1, true, 7.25},
        {"constant colour", CV_64F, 3, true, -2.0},
        {"nothing finite", CV_32F, 1, true, nan},
    };
    ScratchFolder folder;
    const std::string path = folder.Path("edges.tif");
    for (const Case& c : cases) {
        cv::Mat samples;
        // The finite samples run from 0 to 10, with their extremes at (0, 0) and (8, 8), which the
        // values planted below leave alone.
        Fractions(c.channels).convertTo(samples, CV_64F, 10.0);
        if (c.flat) {
            samples.setTo(cv::Scalar::all(c.value));
        } else {  // at pixels every thumbnail keeps
            samples(cv::Rect(8, 0, 1, 1)).setTo(cv::Scalar::all(nan));
            samples(cv::Rect(16, 0, 1, 1)).setTo(cv::Scalar::all(inf));
            samples(cv::Rect(24, 0, 1, 1)).setTo(cv::Scalar::all(-inf));
        }
        // Narrowed last, so that the special values are planted the same way for both depths; NaN
        // and the infinities survive the conversion to float.
        samples.convertTo(samples, c.depth);
        WriteRawTiff(path, samples, Storage::Strips);
        for (const bool thumbnail : {false, true}) {
            CxImage picture;
            ASSERT_TRUE(thumbnail ? picture.LoadThumbnail(path, kit::kFormatTiff, 18, 14)
                                  : picture.Load(path, kit::kFormatTiff))
                << c.name << ": " << picture.GetLastError();
            const cv::Mat& shown = picture.Pixels();
            double lowest = 0.0;
            double highest = 0.0;
            // Seen as a single channel, so the extremes are taken over all channels together.
            cv::minMaxLoc(shown.reshape(1), &lowest, &highest);
            if (c.flat) {
                // The samples are unsigned, so a highest value of 0 means the whole picture is
                // black. That is the expected result when the range has no width or no finite
                // sample exists.
                EXPECT_EQ(highest, 0.0) << c.name;
                continue;
            }
            const int step = kWidth / picture.GetWidth();
            EXPECT_EQ(lowest, 0.0) << c.name;
            EXPECT_EQ(highest, 65535.0) << c.name;
            // The division comes first: with a step of 4 and three channels, column 16 is pixel 4
            // and its first sample is at index 12. One channel is enough, since the value was
            // planted in all of them.
            EXPECT_EQ(shown.ptr<uint16_t>(0)[8 / step * c.channels], 0) << c.name << ": NaN";
            EXPECT_EQ(shown.ptr<uint16_t>(0)[16 / step * c.channels], 65535) << c.name << ": +Inf";
            EXPECT_EQ(shown.ptr<uint16_t>(0)[24 / step * c.channels], 0) << c.name << ": -Inf";
        }
    }
}

TEST(FloatTiffEdges, UnreadableFilesSayWhyAndNeverThatTheyAreMissing) {
    using Damage = std::function<void(std::vector<unsigned char>&)>;
    struct Case {
        const char* name;
        int type;
        Storage storage;
        Damage damage;  // may be null
        // Text that the error message must contain.
        const char* reason;
    };
    // libtiff writes the directory after the samples: cutting the file loses it.
    const Damage cutShort = [](std::vector<unsigned char>& bytes) { bytes.resize(bytes.size() / 2); };
    const Damage scrambled = [](std::vector<unsigned char>& bytes) {
        // Starting at byte 16 leaves the file header intact, so the file is still recognised as a
        // TIFF. The file must be at least 2000 bytes long.
        std::fill(bytes.begin() + 16, bytes.begin() + 2000, 0xa5);  // inside the first strips
    };
    // The scrambled case needs compressed storage: in plain strips the overwritten bytes would
    // merely read as other numbers, and nothing would fail.
    const Case cases[] = {
        {"cut short", CV_64FC3, Storage::Strips, cutShort, "damaged"},
        {"scrambled samples", CV_64FC3, Storage::Compressed, scrambled, "damaged"},
        {"16-bit samples", CV_16FC1, Storage::Strips, nullptr, "32- or 64-bit"},
        {"transparency", CV_32FC4, Storage::Strips, nullptr, ": 4 × 32 bit"},
    };
    ScratchFolder folder;
    // The error must quote this path, so the file name holds none of the reasons searched for;
    // otherwise the path alone would satisfy the check.
    const std::string path = folder.Path("unreadable.tif");
    for (const Case& c : cases) {
        cv::Mat samples;
        Fractions(CV_MAT_CN(c.type)).convertTo(samples, CV_MAT_DEPTH(c.type));
        WriteRawTiff(path, samples, c.storage);
        // An empty function tests as false, and the file then stays as written: intact, but of a
        // kind the kit refuses.
        if (c.damage) {
            std::vector<unsigned char> bytes = ReadBytes(path);
            c.damage(bytes);
            WriteBytes(path, bytes);
        }
        for (const bool thumbnail : {false, true}) {
            CxImage picture;
            EXPECT_FALSE(thumbnail ? picture.LoadThumbnail(path, kit::kFormatTiff, 18, 14)
                                   : picture.Load(path, kit::kFormatTiff))
                << c.name;
            const std::string& error = picture.GetLastError();
            EXPECT_NE(error.find(path), std::string::npos) << c.name << ": " << error;
            EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
            EXPECT_EQ(error.find("No such file"), std::string::npos) << c.name << ": " << error;
        }
    }
}

}  // namespace
