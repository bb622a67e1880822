// The deep TIFF writer's tags and samples, and the layout reader.
#include <gtest/gtest.h>
#include <tiffio.h>

#include <QDir>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "KitFixtures.h"
#include "kit/DeepTiff.h"

namespace {

using namespace kit_test;

// What libtiff finds in a file, with the rows as raw bytes. The fields start at zero, so a tag
// that can't be read stays distinguishable from a value that was written.
struct WrittenTiff {
    uint32_t width = 0, height = 0;
    uint16_t bits = 0, samples = 0, sampleFormat = 0, photometric = 0, compression = 0;
    std::vector<std::vector<uint8_t>> rows;
};

// Reads with libtiff directly and not through the kit, so the writer is judged by an independent
// reader. A file that can't be opened gives a struct of zeros with no rows.
WrittenTiff ReadBack(const std::string& path) {
    WrittenTiff t;
    TIFF* tif = TIFFOpen(path.c_str(), "r");
    if (tif == nullptr) {
        return t;
    }
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &t.width);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &t.height);
    TIFFGetField(tif, TIFFTAG_BITSPERSAMPLE, &t.bits);
    TIFFGetField(tif, TIFFTAG_SAMPLESPERPIXEL, &t.samples);
    // TIFFGetField leaves its target alone when the tag is absent, where TIFFGetFieldDefaulted
    // would fill in the default. The tests that expect SAMPLEFORMAT_UINT thus require the writer
    // to store the tag.
    TIFFGetField(tif, TIFFTAG_SAMPLEFORMAT, &t.sampleFormat);
    TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &t.photometric);
    TIFFGetField(tif, TIFFTAG_COMPRESSION, &t.compression);
    for (uint32_t y = 0; y < t.height; ++y) {
        // The scanline size covers all interleaved samples of a row, whatever the depth. Rows are
        // read from the top down, as compressed strips require.
        std::vector<uint8_t> row(TIFFScanlineSize(tif));
        TIFFReadScanline(tif, row.data(), y);
        t.rows.push_back(row);
    }
    TIFFClose(tif);
    return t;
}

// Valid for 16-bit files with interleaved samples. For three samples per pixel, x = 3 and s = 2
// give index 3 × 3 + 2 = 11.
uint16_t Sample16(const WrittenTiff& t, int x, int y, int s) {
    const auto* row = reinterpret_cast<const uint16_t*>(t.rows[y].data());
    return row[x * t.samples + s];
}

TEST(DeepTiff, EightBitPictureWithDepth48IsWidenedTo16BitUnsignedRgb) {
    ScratchFolder folder;
    const std::string path = folder.Path("deep.tif");
    // 37 wide: rows must stay straight; 100 rows make several strips, the last one shorter.
    const cv::Mat bgr = Gradient(37, 100);
    std::string error;
    ASSERT_TRUE(kit::WriteDeepTiff(path, bgr, 48, error)) << error;

    const WrittenTiff t = ReadBack(path);
    EXPECT_EQ(t.width, 37u);
    EXPECT_EQ(t.height, 100u);
    EXPECT_EQ(t.bits, 16);
    EXPECT_EQ(t.samples, 3);
    EXPECT_EQ(t.sampleFormat, SAMPLEFORMAT_UINT);
    EXPECT_EQ(t.photometric, PHOTOMETRIC_RGB);
    EXPECT_EQ(t.compression, COMPRESSION_NONE);
    for (int y = 0; y < bgr.rows; ++y) {
        for (int x = 0; x < bgr.cols; ++x) {
            const cv::Vec3b v = bgr.at<cv::Vec3b>(y, x);
            // Widening multiplies by 256, so 255 becomes 65280 and the low byte is always 0. The
            // file is red first and the picture blue first, hence sample 0 against v[2].
            ASSERT_EQ(Sample16(t, x, y, 0), v[2] * 256) << x << "," << y;
            ASSERT_EQ(Sample16(t, x, y, 1), v[1] * 256) << x << "," << y;
            ASSERT_EQ(Sample16(t, x, y, 2), v[0] * 256) << x << "," << y;
        }
    }
}

TEST(DeepTiff, DepthDecidesTheSampleLayout) {
    struct Case {
        const char* name;
        cv::Mat pixels;
        int depth;
        int bits;
        int samples;
    };
    cv::Mat deep(5, 7, CV_16UC3);
    cv::randu(deep, 0, 65536);
    cv::Mat deepGrey(5, 7, CV_16UC1);
    cv::randu(deepGrey, 0, 65536);
    // Depth 8 doesn't mean a grey file: the grey ramp comes out with three 8-bit samples, just as
    // for 24. Among these cases one sample per pixel appears with depth 16 alone.
    const Case cases[] = {
        {"8-bit as 24", Gradient(), 24, 8, 3},   {"8 counts as 24", GreyRamp(), 8, 8, 3},
        {"16-bit colour", deep, 48, 16, 3},      {"16-bit grey", deepGrey, 16, 16, 1},
        {"grey widened", GreyRamp(), 16, 16, 1},
    };
    ScratchFolder folder;
    for (const Case& c : cases) {
        const std::string path = folder.Path("layout.tif");
        std::string error;
        ASSERT_TRUE(kit::WriteDeepTiff(path, c.pixels, c.depth, error)) << c.name << ": " << error;
        kit::TiffLayout layout;
        // The kit's layout reader is checked against fixed numbers here, while the sample format
        // is read through libtiff.
        ASSERT_TRUE(kit::ReadTiffLayout(path, layout, error)) << error;
        EXPECT_EQ(layout.bitsPerSample, c.bits) << c.name;
        EXPECT_EQ(layout.samplesPerPixel, c.samples) << c.name;
        EXPECT_EQ(ReadBack(path).sampleFormat, SAMPLEFORMAT_UINT) << c.name;
    }
    // 16-bit samples are written as they are.
    std::string error;
    const std::string path = folder.Path("kept.tif");
    ASSERT_TRUE(kit::WriteDeepTiff(path, deep, 48, error));
    const WrittenTiff t = ReadBack(path);
    // Sample16 takes x before y and at takes the row first, so both address column 3 of row 2.
    // Samples 0 and 2 swap places between file and picture.
    EXPECT_EQ(Sample16(t, 3, 2, 0), deep.at<cv::Vec3w>(2, 3)[2]);
    EXPECT_EQ(Sample16(t, 3, 2, 2), deep.at<cv::Vec3w>(2, 3)[0]);
}

// The writer widens and colours strip by strip; the file must hold what widening the whole picture gives.
// 1001 pixels wide: strips of 43 or 65 rows, so 150 rows end in a shorter strip.
TEST(DeepTiff, StripsHoldTheWholePictureWidened) {
    struct Case {
        const char* name;
        int type;
        int depth;
        bool withAlpha;
        kit::TiffCompression compression;
    };
    const Case cases[] = {
        {"grey widened to 16", CV_8UC1, 16, false, kit::TiffCompression::None},
        {"grey widened to colour", CV_8UC1, 48, false, kit::TiffCompression::None},
        {"colour widened", CV_8UC3, 48, false, kit::TiffCompression::None},
        {"colour widened, deflated", CV_8UC3, 48, false, kit::TiffCompression::Deflate},
        {"deep grey made colour", CV_16UC1, 48, false, kit::TiffCompression::None},
        {"colour and alpha widened", CV_8UC3, 48, true, kit::TiffCompression::None},
        {"grey and alpha widened to colour", CV_8UC1, 48, true, kit::TiffCompression::None},
    };
    ScratchFolder folder;
    for (const Case& c : cases) {
        // Random samples make a strip that is repeated, shifted or misplaced visible, which a
        // smooth picture might hide.
        cv::Mat pixels(150, 1001, c.type);
        cv::randu(pixels, 0, CV_MAT_DEPTH(c.type) == CV_8U ? 256 : 65536);
        cv::Mat alpha;
        if (c.withAlpha) {
            alpha.create(pixels.size(), CV_8UC1);
            cv::randu(alpha, 0, 256);
        }
        // The whole picture as the file should hold it: colour, 16 bits, alpha at full scale.
        cv::Mat expected = pixels;
        // Depth 48 turns grey into three equal channels; depth 16 keeps it as one.
        if (c.depth == 48 && pixels.channels() == 1) {
            cv::cvtColor(pixels, expected, cv::COLOR_GRAY2BGR);
        }
        // For 8-bit input the sample type changes, so convertTo allocates new memory and pixels,
        // which may share its data with expected, is still intact when it is written below. 16-bit
        // input is kept as it is with a factor of 1.
        expected.convertTo(expected, CV_16U, pixels.depth() == CV_8U ? 256.0 : 1.0);
        cv::Mat wideAlpha;
        // Alpha is scaled by 257 and not 256, so that an opaque 255 becomes 65535, the full 16-bit
        // scale, while a colour of 255 becomes 65280. Without alpha the matrix is empty and the
        // result stays empty.
        alpha.convertTo(wideAlpha, CV_16U, 257.0);

        const std::string path = folder.Path("strips.tif");
        std::string error;
        kit::TiffSaveExtras extras;
        extras.compression = c.compression;
        extras.alpha = alpha;
        ASSERT_TRUE(kit::WriteDeepTiff(path, pixels, c.depth, error, extras)) << c.name << ": " << error;
        const WrittenTiff t = ReadBack(path);
        const int channels = expected.channels();
        ASSERT_EQ(t.bits, 16) << c.name;
        // An empty alpha in the extras must not add a sample to the file.
        ASSERT_EQ(t.samples, channels + (c.withAlpha ? 1 : 0)) << c.name;
        ASSERT_EQ(t.height, 150u) << c.name;
        for (int y = 0; y < expected.rows; ++y) {
            const auto* row = expected.ptr<uint16_t>(y);
            for (int x = 0; x < expected.cols; ++x) {
                for (int s = 0; s < channels; ++s) {
                    // The file is red first, the picture blue first.
                    const int from = channels == 3 ? 2 - s : s;
                    // A fatal check inside the loop, because one misplaced strip could otherwise
                    // report up to 150 × 1001 × 3 = 450450 failures.
                    ASSERT_EQ(Sample16(t, x, y, s), row[x * channels + from])
                        << c.name << " " << x << "," << y;
                }
                if (c.withAlpha) {
                    // Alpha follows the three colours as sample 3; both cases that carry it are
                    // written with depth 48.
                    ASSERT_EQ(Sample16(t, x, y, 3), wideAlpha.at<uint16_t>(y, x))
                        << c.name << " " << x << "," << y;
                }
            }
        }
    }
}

TEST(DeepTiff, FailuresSayWhyAndKeepTheEarlierFile) {
    ScratchFolder folder;
    std::string error;
    const std::string earlier = folder.Path("earlier.tif");
    ASSERT_TRUE(kit::WriteDeepTiff(earlier, GreyRamp(), 24, error)) << error;
    const std::vector<unsigned char> before = ReadBytes(earlier);
    {
        FileSizeLimit full(before.size() + 100);
        // 400 × 300 pixels of 6 bytes are 720000 bytes uncompressed, so the limit is reached while
        // the file is being written.
        EXPECT_FALSE(kit::WriteDeepTiff(earlier, Gradient(400, 300), 48, error));
    }
    EXPECT_NE(error.find("earlier.tif"), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(earlier), before);
    // Just the earlier file may remain; hidden files count, so a leftover temporary file is
    // noticed.
    EXPECT_EQ(QDir(QString::fromStdString(folder.Folder())).entryList(QDir::Files | QDir::Hidden).size(), 1);

    EXPECT_FALSE(kit::WriteDeepTiff(folder.Path("missing/x.tif"), Gradient(), 48, error));
    EXPECT_NE(error.find("missing/x.tif"), std::string::npos) << error;

    // Cleared because the text of the previous failure would otherwise satisfy the check after the
    // next call.
    error.clear();
    EXPECT_FALSE(kit::WriteDeepTiff(folder.Path("x.tif"), cv::Mat(), 48, error));
    EXPECT_FALSE(error.empty());

    kit::TiffLayout layout;
    // A correct little-endian TIFF start whose directory offset, 0x7fffffff, points far beyond
    // these eight bytes.
    WriteBytes(folder.Path("bad.tif"), {'I', 'I', '*', 0, 0xff, 0xff, 0xff, 0x7f});
    EXPECT_FALSE(kit::ReadTiffLayout(folder.Path("bad.tif"), layout, error));
    EXPECT_FALSE(kit::ReadTiffLayout(folder.Path("absent.tif"), layout, error));
    // The error isn't cleared between the two reads, so the check looks for absent.tif, the name
    // of the second file.
    EXPECT_NE(error.find("absent.tif"), std::string::npos) << error;
}

}  // namespace
