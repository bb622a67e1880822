// Reading and writing every format the kit claims, and the failures it must survive.
#include <gtest/gtest.h>
#include <tiffio.h>

#include <QDir>
#include <filesystem>
#include <opencv2/imgcodecs.hpp>

#include "KitFixtures.h"
#include "RawTiff.h"
#include "kit/CxImage.h"
#include "kit/DeepTiff.h"
#include "kit/FormatCodes.h"

namespace {

using kit::CxImage;
using namespace kit_test;

// The table of formats stores this value instead of an image, so a table row stays a set of plain
// constants and the picture is built when a test calls Make.
enum class Fixture { Gradient, Blocks, BlackAndWhite, Grey };

cv::Mat Make(Fixture f) {
    switch (f) {
        case Fixture::Gradient:
            return Gradient();
        case Fixture::Blocks:
            return Blocks();
        case Fixture::BlackAndWhite:
            return BlackAndWhite();
        case Fixture::Grey:
            return GreyRamp();
    }
    // Reached only for a value outside the enum. Leaving out a default label lets the compiler
    // warn when a new Fixture has no case here.
    return {};
}

struct RoundTrip {
    const char* name;
    const char* file;
    int code;
    Fixture fixture;
    double tolerance;  // mean absolute difference per sample; 0 for lossless formats
};

// GoogleTest finds this through the argument's namespace and uses it when it prints the parameter
// of a test; without it, it falls back to dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& os, const RoundTrip& r) {
    return os << r.name;
}

// Carries no state. Each TEST_P below runs once per row of kRoundTrips, so the 22 rows and two
// bodies make 44 tests.
class FormatRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(FormatRoundTrip, WritesAndReadsBackThePixels) {
    const RoundTrip& c = GetParam();
    ScratchFolder folder;
    const std::string path = folder.Path(c.file);
    CxImage original(Make(c.fixture));
    // A fatal check, because everything after it needs the file on disk.
    ASSERT_TRUE(original.Save(path, c.code)) << original.GetLastError();

    CxImage loaded;
    ASSERT_TRUE(loaded.Load(path, c.code)) << loaded.GetLastError();
    EXPECT_EQ(loaded.GetType(), c.code);
    EXPECT_FALSE(loaded.IsDeep());
    // The reference is what the saved CxImage holds, not a new fixture, so this measures what
    // saving and loading did to the samples.
    const double difference = MeanDifference(original.Pixels(), loaded.Pixels());
    // Must come before the tolerance check: a negative difference stands for pictures of different
    // size, and it would pass the "less or equal" test below.
    ASSERT_GE(difference, 0.0) << "size changed";
    EXPECT_LE(difference, c.tolerance);

    // The content decides as well when nothing hints at the format.
    CxImage unhinted;
    // The load without a hint is attempted for all formats, since it is the left operand; for WBMP
    // and JBIG its failure is accepted, so those two can depend on the hint.
    ASSERT_TRUE(unhinted.Load(path, kit::kFormatUnknown) || c.code == kit::kFormatWbmp ||
                c.code == kit::kFormatJbig)
        << unhinted.GetLastError();
}

// Overwrites random bytes of a sound file and loads the result. Damage may hit harmless bytes, so
// a successful load is accepted; a failed one must give a reason and leave no picture. A crash or
// a hang in a decoder shows up here too.
TEST_P(FormatRoundTrip, DamagedFilesLoadOrFailWithAReason) {
    const RoundTrip& c = GetParam();
    ScratchFolder folder;
    const std::string path = folder.Path(c.file);
    ASSERT_TRUE(CxImage(Make(c.fixture)).Save(path, c.code));
    const std::vector<unsigned char> sound = ReadBytes(path);
    // Seeded from the file's length, so a file of the same length gets the same damage positions
    // and values on the next run and a failure can be repeated.
    cv::RNG rng(static_cast<uint64_t>(sound.size()));
    for (int round = 0; round < 8; ++round) {
        // Each round starts again from the sound bytes, so damage doesn't add up over the eight
        // rounds.
        std::vector<unsigned char> damaged = sound;
        for (int i = 0; i < 12; ++i) {
            // The upper bounds of uniform are exclusive, which keeps the index inside the file and
            // the value within 0 to 255. Positions may repeat and a new value may equal the old
            // one, so at most 12 bytes differ.
            damaged[rng.uniform(0, static_cast<int>(damaged.size()))] =
                static_cast<unsigned char>(rng.uniform(0, 256));
        }
        WriteBytes(path, damaged);
        CxImage loaded;
        if (!loaded.Load(path, c.code)) {
            // The round number in the message, together with the fixed seed, tells which damaged
            // variant failed.
            EXPECT_FALSE(loaded.GetLastError().empty()) << round;
            EXPECT_FALSE(loaded.IsValid()) << round;
        }
    }
}

// The fixture has to suit the format, or a tolerance of 0 can't hold. WBMP and JBIG store one bit
// per pixel and get the black and white picture. GIF holds at most 256 colours per palette, so
// Blocks must survive exactly while the gradient may drift by 4 on average. JPEG and JNG, which
// wraps JPEG data, are allowed 3.
const RoundTrip kRoundTrips[] = {
    {"Bmp", "a.bmp", kit::kFormatBmp, Fixture::Gradient, 0},
    {"Gif", "a.gif", kit::kFormatGif, Fixture::Blocks, 0},
    {"GifOfManyColours", "m.gif", kit::kFormatGif, Fixture::Gradient, 4},
    {"Jpeg", "a.jpg", kit::kFormatJpeg, Fixture::Gradient, 3},
    {"Png", "a.png", kit::kFormatPng, Fixture::Gradient, 0},
    {"PngGrey", "g.png", kit::kFormatPng, Fixture::Grey, 0},
    {"Ico", "a.ico", kit::kFormatIco, Fixture::Blocks, 0},
    {"Cur", "a.cur", kit::kFormatIco, Fixture::Blocks, 0},
    {"Tiff", "a.tif", kit::kFormatTiff, Fixture::Gradient, 0},
    {"Tga", "a.tga", kit::kFormatTga, Fixture::Gradient, 0},
    {"Pcx", "a.pcx", kit::kFormatPcx, Fixture::Gradient, 0},
    {"Wbmp", "a.wbmp", kit::kFormatWbmp, Fixture::BlackAndWhite, 0},
    {"Jp2", "a.jp2", kit::kFormatJp2, Fixture::Gradient, 1},
    {"Jpc", "a.jpc", kit::kFormatJpc, Fixture::Gradient, 1},
    {"Pgx", "a.pgx", kit::kFormatPgx, Fixture::Grey, 0},
    {"Ppm", "a.ppm", kit::kFormatPnm, Fixture::Gradient, 0},
    {"Pgm", "a.pgm", kit::kFormatPnm, Fixture::Grey, 0},
    {"Ras", "a.ras", kit::kFormatRas, Fixture::Gradient, 0},
    {"Jbig", "a.jbg", kit::kFormatJbig, Fixture::BlackAndWhite, 0},
    {"Mng", "a.mng", kit::kFormatMng, Fixture::Gradient, 0},
    {"Jng", "a.jng", kit::kFormatMng, Fixture::Gradient, 3},
    {"Psd", "a.psd", kit::kFormatPsd, Fixture::Gradient, 0},
};

// The lambda replaces the default numeric suffix with the row's name, giving for example
// Formats/FormatRoundTrip.WritesAndReadsBackThePixels/Png, which can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Formats, FormatRoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

// A save that must fail; mentions is a piece of text the error message has to contain.
struct Refusal {
    const char* file;
    int code;
    const char* mentions;
};

TEST(Codec, FormatsWithoutAWriterFailCleanly) {
    // The first two rows share a format code but expect different words, so the message must
    // follow the file's extension. For an unknown format it must name the file instead.
    const Refusal cases[] = {
        {"a.wmf", kit::kFormatWmf, "WMF"},       {"a.emf", kit::kFormatWmf, "EMF"},
        {"a.raw", kit::kFormatRaw, "raw"},       {"a.ska", kit::kFormatSka, "SKA"},
        {"a.txt", kit::kFormatUnknown, "a.txt"},
    };
    ScratchFolder folder;
    for (const Refusal& c : cases) {
        // A new picture per case, so an error text left by the previous case can't satisfy the
        // check on the message.
        CxImage picture(Gradient());
        EXPECT_FALSE(picture.Save(folder.Path(c.file), c.code)) << c.file;
        EXPECT_NE(picture.GetLastError().find(c.mentions), std::string::npos) << picture.GetLastError();
        // A refused save must not leave an empty or partial file under the requested name.
        EXPECT_FALSE(QFile::exists(QString::fromStdString(folder.Path(c.file)))) << c.file;
    }
    // PNG does have a writer, as the round trips show, so here the missing picture is the cause of
    // the failure.
    CxImage empty;
    EXPECT_FALSE(empty.Save(folder.Path("e.png"), kit::kFormatPng));
    EXPECT_FALSE(empty.GetLastError().empty());
}

TEST(Codec, ReportsWhichFormatsThisSystemHandles) {
    struct Case {
        int code;
        const char* extension;
        bool reads;
        bool writes;
    };
    // The extension refines a code that covers several kinds of file: under kFormatWmf, "wmf" can
    // be read and "emf" can't. Camera raw is read but not written, and the codes for "unknown" and
    // "all supported" name no single format, so both answers are false.
    const Case cases[] = {
        {kit::kFormatBmp, "", true, true},       {kit::kFormatGif, "", true, true},
        {kit::kFormatIco, "cur", true, true},    {kit::kFormatWmf, "wmf", true, false},
        {kit::kFormatWmf, "emf", false, false},  {kit::kFormatSka, "", false, false},
        {kit::kFormatRaw, "nef", true, false},   {kit::kFormatJbig, "", true, true},
        {kit::kFormatUnknown, "", false, false}, {kit::kFormatAllSupported, "", false, false},
    };
    for (const Case& c : cases) {
        // The code and extension are streamed because the rows have no names of their own and a
        // bare true/false mismatch wouldn't show which one failed.
        EXPECT_EQ(CxImage::CanRead(c.code, c.extension), c.reads) << c.code << " " << c.extension;
        EXPECT_EQ(CxImage::CanWrite(c.code, c.extension), c.writes) << c.code << " " << c.extension;
    }
}

TEST(Codec, UnreadableFilesFailWithAReasonAndKeepThePicture) {
    ScratchFolder folder;
    std::vector<unsigned char> emf(64, 0);
    // An enhanced metafile begins with a record of type 1 and has the signature " EMF" at byte 40.
    // Setting just these in 64 zero bytes makes the file recognisable as one without giving it
    // anything to draw.
    emf[0] = 1;
    std::copy_n(" EMF", 4, emf.begin() + 40);
    WriteBytes(folder.Path("drawing.emf"), emf);
    WriteBytes(folder.Path("empty.png"), {});
    // 500 equal bytes hold no PNG signature, so neither the extension nor the content leads to a
    // usable decoder.
    WriteBytes(folder.Path("noise.png"), std::vector<unsigned char>(500, 0x5a));
    // ImageMagick's drawing language must never run from a picture file.
    const std::string mvg =
        "push graphic-context\nviewbox 0 0 10 10\nfill red\nrectangle 0,0 9,9\npop graphic-context\n";
    // The drawing commands sit under a .gif name, so the content fallback that rescues wrongly
    // named pictures must not pick them up as a script.
    WriteBytes(folder.Path("draw.gif"), std::vector<unsigned char>(mvg.begin(), mvg.end()));

    // Pairs a file with text its error must contain. missing.bmp is deliberately not written
    // above, which covers a file that can't be opened at all.
    const std::pair<const char*, const char*> cases[] = {
        {"drawing.emf", "EMF"},     {"missing.bmp", "missing.bmp"}, {"empty.png", "empty"},
        {"noise.png", "noise.png"}, {"draw.gif", "draw.gif"},
    };
    for (const auto& [file, mentions] : cases) {
        // The object holds a valid picture before the load. A failed Load must leave that picture
        // in place, whereas the damage test above starts from an empty object and expects it to
        // stay empty.
        CxImage picture(Blocks());
        EXPECT_FALSE(picture.Load(folder.Path(file), kit::FormatFromPath(file))) << file;
        EXPECT_NE(picture.GetLastError().find(mentions), std::string::npos) << picture.GetLastError();
        // Compares with a newly made Blocks(), so even a partly overwritten pixel buffer is
        // noticed, not just a changed size.
        EXPECT_TRUE(SameSamples(picture.Pixels(), Blocks())) << file;
    }
}

TEST(Codec, HostileOrOversizedPicturesAreRefused) {
    ScratchFolder folder;
    // A GIF whose header claims 65535 × 65535 pixels: the resource limits refuse it up front.
    const std::vector<unsigned char> hugeGif = {
        'G', 'I',  'F', '8', '9', 'a', 0xff, 0xff, 0xff, 0xff, 0x80, 0, 0, 0,    0,    0, 255, 255,
        255, 0x2c, 0,   0,   0,   0,   0xff, 0xff, 0xff, 0xff, 0,    2, 2, 0x44, 0x01, 0, 0x3b};
    // 65535 × 65535 is about 4.29 billion pixels claimed by a file of a few dozen bytes. The
    // refusal has to come from the claimed size, before memory for the pixels is requested.
    WriteBytes(folder.Path("huge.gif"), hugeGif);
    CxImage picture;
    EXPECT_FALSE(picture.Load(folder.Path("huge.gif"), kit::kFormatGif));
    EXPECT_NE(picture.GetLastError().find("huge.gif"), std::string::npos) << picture.GetLastError();

    // A PNG whose header claims 30000 × 30000 pixels.
    std::vector<unsigned char> hugePng = ReadBytes([&] {
        // Lets OpenCV write a small sound PNG, whose bytes are then altered in memory; small.png
        // itself stays as it is.
        const std::string path = folder.Path("small.png");
        cv::imwrite(path, Blocks());
        return path;
    }());
    // In a PNG the width starts at byte 16 and the height at byte 20, after the 8-byte signature
    // and the length and type of the first chunk. The four bytes 00 00 75 30 give 0x7530, which is
    // 30000. The chunk's checksum isn't updated, so the "too large" reason checked below has to
    // win over a checksum complaint.
    for (int i : {16, 20}) {  // width and height, big-endian
        hugePng[i] = 0;
        hugePng[i + 1] = 0;
        hugePng[i + 2] = 0x75;
        hugePng[i + 3] = 0x30;
    }
    WriteBytes(folder.Path("huge.png"), hugePng);
    // The same object was used for the GIF, so this also shows that a second failure replaces the
    // earlier error text.
    EXPECT_FALSE(picture.Load(folder.Path("huge.png"), kit::kFormatPng));
    EXPECT_NE(picture.GetLastError().find("too large"), std::string::npos) << picture.GetLastError();

    // An icon's directory stores each side in one byte, with 0 meaning 256, so 300 can't be
    // expressed. The message must state that limit, so the user knows what size would work.
    CxImage large(cv::Mat(300, 300, CV_8UC3, cv::Scalar(1, 2, 3)));
    EXPECT_FALSE(large.Save(folder.Path("large.ico"), kit::kFormatIco));
    EXPECT_NE(large.GetLastError().find("256"), std::string::npos) << large.GetLastError();
}

TEST(Codec, TruncatedFilesFailCleanly) {
    // Stricter than the random damage test: a load of half a file may not succeed. Some decoders
    // fill the missing rows and merely warn, so a picture that is partly filler must be reported
    // as a failure.
    const std::pair<const char*, int> cases[] = {
        {"t.bmp", kit::kFormatBmp},  {"t.jpg", kit::kFormatJpeg}, {"t.png", kit::kFormatPng},
        {"t.tif", kit::kFormatTiff}, {"t.gif", kit::kFormatGif},  {"t.psd", kit::kFormatPsd},
        {"t.jp2", kit::kFormatJp2},  {"t.ras", kit::kFormatRas},  {"t.tga", kit::kFormatTga},
    };
    ScratchFolder folder;
    for (const auto& [file, code] : cases) {
        const std::string path = folder.Path(file);
        // 200 × 150 pixels are 90000 bytes at 24 bits, so in a format that stores them raw the cut
        // falls in the middle of the pixel rows, well past the header.
        CxImage written(Gradient(200, 150));
        ASSERT_TRUE(written.Save(path, code)) << written.GetLastError();
        std::vector<unsigned char> bytes = ReadBytes(path);
        bytes.resize(bytes.size() / 2);
        WriteBytes(path, bytes);
        CxImage loaded;
        EXPECT_FALSE(loaded.Load(path, code)) << file;
        EXPECT_FALSE(loaded.GetLastError().empty()) << file;
        EXPECT_FALSE(loaded.IsValid()) << file;
    }
}

TEST(Codec, AWrongHintFallsBackToTheContent) {
    ScratchFolder folder;
    const std::string path = folder.Path("really-a-png.jpg");
    CxImage written(Gradient());
    ASSERT_TRUE(written.Save(path, kit::kFormatPng));
    // The hints fail in different ways: a TGA has no signature at its start to compare with, raw
    // goes to the camera decoder, and unknown gives no help at all. The same PNG must come out of
    // all four.
    for (int hint : {kit::kFormatJpeg, kit::kFormatTga, kit::kFormatRaw, kit::kFormatUnknown}) {
        CxImage loaded;
        ASSERT_TRUE(loaded.Load(path, hint)) << hint << ": " << loaded.GetLastError();
        // The type reported is the one found in the content, not the hint, and PNG is lossless, so
        // the samples can be compared exactly.
        EXPECT_EQ(loaded.GetType(), kit::kFormatPng);
        EXPECT_TRUE(SameSamples(loaded.Pixels(), Gradient()));
    }
}

// A minimal uncompressed DNG: 16-bit samples behind an RGGB colour filter, bright on the left
// half and dark on the right.
void WriteSyntheticDng(const std::string& path, int width, int height) {
    // The fatal check on the next line returns from this helper alone, which is why the helper
    // returns void; the calling test goes on and then fails at its load. All tags must be set
    // before the first scanline, because libtiff lays out the strips from them.
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    ASSERT_NE(tif, nullptr);
    TIFFSetField(tif, TIFFTAG_SUBFILETYPE, 0);
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 16);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
    // With a colour filter layout each pixel stores a single sample, and its colour follows from
    // its position in the pattern set below.
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_CFA);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, height);
    TIFFSetField(tif, TIFFTAG_MAKE, "Halvicap");
    TIFFSetField(tif, TIFFTAG_MODEL, "Synthetic");
    const uint16_t repeat[2] = {2, 2};
    TIFFSetField(tif, TIFFTAG_CFAREPEATPATTERNDIM, repeat);
    // Codes 0, 1 and 2 are red, green and blue. Read row by row over the 2 × 2 cell this gives R
    // G, then G B.
    const uint8_t pattern[4] = {0, 1, 1, 2};
    TIFFSetField(tif, TIFFTAG_CFAPATTERN, 4, pattern);
    const uint8_t version[4] = {1, 4, 0, 0};
    // TIFFSetField takes variable arguments, so the compiler can't check them. This tag takes just
    // a pointer, while the pattern above and the matrix below also pass a count; mixing up the two
    // forms would make libtiff read garbage.
    TIFFSetField(tif, TIFFTAG_DNGVERSION, version);
    TIFFSetField(tif, TIFFTAG_UNIQUECAMERAMODEL, "Halvicap Synthetic");
    const float identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    TIFFSetField(tif, TIFFTAG_COLORMATRIX1, 9, identity);
    TIFFSetField(tif, TIFFTAG_CALIBRATIONILLUMINANT1, 21);
    // Equal values mean that neutral grey has the same level in all three channels, so white
    // balance doesn't favour one of them.
    const float neutral[3] = {1, 1, 1};
    TIFFSetField(tif, TIFFTAG_ASSHOTNEUTRAL, 3, neutral);
    std::vector<uint16_t> row(width);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // For a width of 64, columns 0 to 31 get 60000 and columns 32 to 63 get 2000. All
            // filter colours within a half get the same level.
            row[x] = x < width / 2 ? 60000 : 2000;
        }
        TIFFWriteScanline(tif, row.data(), y, 0);
    }
    // Closing writes the tag directory and frees the handle; before that the file isn't complete.
    TIFFClose(tif);
}

TEST(Codec, CameraRawFilesAreDeveloped) {
    ScratchFolder folder;
    const std::string path = folder.Path("shot.dng");
    WriteSyntheticDng(path, 64, 48);
    CxImage raw;
    ASSERT_TRUE(raw.Load(path, kit::FormatFromPath(path))) << raw.GetLastError();
    // A DNG is a TIFF container, so this makes sure it is developed as camera raw and not reported
    // as a plain TIFF.
    EXPECT_EQ(raw.GetType(), kit::kFormatRaw);
    EXPECT_EQ(raw.GetWidth(), 64);
    EXPECT_EQ(raw.GetHeight(), 48);
    // The 16-bit sensor samples become an ordinary picture with 8 bits in each of three channels.
    EXPECT_EQ(raw.GetBpp(), 24);
    // Compares the mean green of columns 0 to 23 with columns 40 to 63. The 16 columns around the
    // edge at 32 are left out, since rebuilding colours mixes neighbouring pixels. Exact levels
    // depend on the developing, so only the order is checked.
    EXPECT_GT(cv::mean(raw.Pixels()(cv::Rect(0, 0, 24, 48)))[1],
              cv::mean(raw.Pixels()(cv::Rect(40, 0, 24, 48)))[1]);

    // A "raw" file that is really a JPEG is read as what it is; noise fails.
    const std::string disguised = folder.Path("disguised.nef");
    ASSERT_TRUE(cv::imwrite(folder.Path("plain.jpg"), Gradient()));
    WriteBytes(disguised, ReadBytes(folder.Path("plain.jpg")));
    ASSERT_TRUE(raw.Load(disguised, kit::kFormatRaw)) << raw.GetLastError();
    EXPECT_EQ(raw.GetType(), kit::kFormatJpeg);
    WriteBytes(folder.Path("noise.cr2"), std::vector<unsigned char>(4096, 0x33));
    EXPECT_FALSE(raw.Load(folder.Path("noise.cr2"), kit::kFormatRaw));
    EXPECT_FALSE(raw.GetLastError().empty());
}

// A placeable Windows metafile of 60 × 40 units whose left half is a red rectangle.
std::vector<unsigned char> RedHalfMetafile() {
    std::vector<unsigned char> out;
    // Metafile numbers are little-endian 16-bit words. The other two helpers build on this one, so
    // the byte order is settled here.
    auto word = [&out](int v) {
        out.push_back(static_cast<unsigned char>(v & 0xff));
        out.push_back(static_cast<unsigned char>((v >> 8) & 0xff));
    };
    auto dword = [&word](unsigned v) {
        word(static_cast<int>(v & 0xffff));
        word(static_cast<int>(v >> 16));
    };
    // A record starts with its own length in words, counting the two words of the length and one
    // for the function. Two parameters therefore give 3 + 2 = 5.
    auto record = [&](int function, std::initializer_list<int> params) {
        dword(static_cast<unsigned>(3 + params.size()));
        word(function);
        for (int p : params) {
            word(p);
        }
    };
    dword(0x9AC6CDD7u);  // placeable header: key, handle, bounds, units per inch, reserved
    for (int v : {0, 0, 0, 60, 40, 96, 0, 0}) {
        word(v);
    }
    int checksum = 0;
    // The checksum is the XOR of the ten words written so far, so it must be computed before
    // anything else is appended. With these bounds it comes to 0x5765: the key's halves give
    // 0x5711, then 60, 40 and 96 are mixed in.
    for (size_t i = 0; i < out.size(); i += 2) {
        checksum ^= out[i] | (out[i + 1] << 8);
    }
    word(checksum);
    // The lengths of the six records below, in the same order, 31 words together. The header comes
    // first and states the total, 9 + 31 = 40, so adding or changing a record means changing this
    // sum too.
    const size_t recordWords = 5 + 5 + 7 + 4 + 7 + 3;
    word(1);  // memory metafile, header of 9 words, version 3
    word(9);
    word(0x0300);
    dword(static_cast<unsigned>(9 + recordWords));
    word(1);  // one object
    // The length in words of the largest record, here the brush and the rectangle with 7 each.
    dword(7);
    word(0);
    record(0x020B, {0, 0});             // window origin
    // Parameters are stored in reverse, height before width, to match the 60 × 40 bounds in the
    // placeable header.
    record(0x020C, {40, 60});           // window extent
    // Style, then the colour as two words, then the hatch. Red is the lowest byte of the colour,
    // so 0x00FF in its low word is pure red.
    record(0x02FC, {0, 0x00FF, 0, 0});  // solid red brush
    // Objects are numbered in the order they are created, so 0 is the brush above.
    record(0x012D, {0});                // select it
    // The right edge at 30 out of 60 units is what makes the red cover the left half.
    record(0x041B, {40, 30, 0, 0});     // rectangle: bottom, right, top, left
    record(0x0000, {});                 // end
    return out;
}

TEST(Codec, WindowsMetafilesAreRendered) {
    ScratchFolder folder;
    const std::string path = folder.Path("drawing.wmf");
    WriteBytes(path, RedHalfMetafile());
    CxImage drawing;
    ASSERT_TRUE(drawing.Load(path, kit::kFormatWmf)) << drawing.GetLastError();
    EXPECT_EQ(drawing.GetType(), kit::kFormatWmf);
    // The renderer chooses the pixel size, so the test asks just for enough pixels to make the
    // sampling points below meaningful.
    ASSERT_GT(drawing.GetWidth(), 8);
    ASSERT_GT(drawing.GetHeight(), 4);
    const int y = drawing.GetHeight() / 2;
    // A quarter of the width lies well inside the red half, away from any outline. Pixels are blue
    // first, so red is (0, 0, 255).
    EXPECT_EQ(drawing.Pixels().at<cv::Vec3b>(y, drawing.GetWidth() / 4), cv::Vec3b(0, 0, 255));
    // Near the right edge nothing was drawn; without this check a picture filled with red all over
    // would pass.
    EXPECT_NE(drawing.Pixels().at<cv::Vec3b>(y, drawing.GetWidth() - 2), cv::Vec3b(0, 0, 255));
}

TEST(Codec, SixteenBitFilesKeepTheirSamples) {
    cv::Mat deepColour(9, 11, CV_16UC3);
    cv::Mat deepGrey(9, 11, CV_16UC1);
    // The upper bound is exclusive, so samples span 0 to 65535. Random low bytes reveal any detour
    // through 8 bits.
    cv::randu(deepColour, 0, 65536);
    cv::randu(deepGrey, 0, 65536);
    ScratchFolder folder;
    const std::pair<const char*, cv::Mat> cases[] = {
        {"c.png", deepColour}, {"g.png", deepGrey}, {"c.tif", deepColour}, {"g.tif", deepGrey}};
    for (const auto& [file, samples] : cases) {
        const std::string path = folder.Path(file);
        // OpenCV writes the input and later reads the copy, so a mistake shared by the kit's own
        // reader and writer can't cancel out.
        ASSERT_TRUE(cv::imwrite(path, samples));
        CxImage loaded;
        ASSERT_TRUE(loaded.Load(path, kit::FormatFromPath(file))) << loaded.GetLastError();
        EXPECT_TRUE(SameSamples(loaded.Pixels(), samples)) << file;
        EXPECT_EQ(loaded.GetBpp(), samples.channels() * 16) << file;

        // And writing them keeps them too.
        const std::string copy = folder.Path(std::string("copy-") + file);
        ASSERT_TRUE(loaded.Save(copy, kit::FormatFromPath(file))) << loaded.GetLastError();
        EXPECT_TRUE(SameSamples(cv::imread(copy, cv::IMREAD_UNCHANGED), samples)) << file;
    }
}

TEST(Codec, DeepFormatsWriteSixteenBitSamples) {
    cv::Mat colour;
    // Multiplying by 257 repeats the byte, so 100 becomes 25700 or 0x6464 and 255 becomes 65535.
    // Such values would survive being cut to 8 bits and widened again, so the odd values set at
    // one pixel are what catch a loss of depth.
    Gradient().convertTo(colour, CV_16U, 257.0);
    colour.at<cv::Vec3w>(3, 4) = cv::Vec3w(1, 32768, 65535);  // values only 16 bits can hold
    cv::Mat grey;
    GreyRamp().convertTo(grey, CV_16U, 257.0);
    // 257 × 155 + 166, so it isn't a repeated byte and can't come from an 8-bit sample.
    grey.at<uint16_t>(3, 4) = 40001;
    const std::pair<const char*, cv::Mat> cases[] = {
        {"d.png", colour}, {"d.tif", colour}, {"d.ppm", colour}, {"d.pgx", grey},
        {"d.psd", colour}, {"d.jp2", colour}, {"d.jpc", colour}, {"d.mng", colour},
    };
    ScratchFolder folder;
    for (const auto& [file, samples] : cases) {
        const std::string path = folder.Path(file);
        CxImage deep(samples);
        ASSERT_TRUE(deep.Save(path, kit::FormatFromPath(file))) << file << ": " << deep.GetLastError();
        CxImage loaded;
        ASSERT_TRUE(loaded.Load(path, kit::FormatFromPath(file))) << file << ": " << loaded.GetLastError();
        // The match must be exact for .jp2 and .jpc as well, although their 8-bit round trips
        // above are allowed a mean difference of 1.
        EXPECT_TRUE(SameSamples(loaded.Pixels(), samples)) << file;
    }
}

TEST(Codec, AlphaSurvivesFormatsThatCarryIt) {
    ScratchFolder folder;
    // cv::Mat takes rows first, so this is 37 pixels wide and 23 high.
    cv::Mat alpha(23, 37, CV_8UC1);
    cv::randu(alpha, 0, 256);
    for (const char* file : {"a.png", "a.tif"}) {
        CxImage picture(Gradient());
        ASSERT_TRUE(picture.SetAlpha(alpha));
        ASSERT_TRUE(picture.Save(folder.Path(file), kit::FormatFromPath(file)));
        CxImage loaded;
        ASSERT_TRUE(loaded.Load(folder.Path(file), kit::FormatFromPath(file)));
        ASSERT_TRUE(loaded.HasAlpha()) << file;
        EXPECT_TRUE(SameSamples(loaded.Alpha(), alpha)) << file;
        // The colour is checked along with the alpha, because multiplying one into the other on
        // the way would change these samples.
        EXPECT_TRUE(SameSamples(loaded.Pixels(), Gradient())) << file;
    }
}

TEST(Codec, AFailedSaveKeepsTheEarlierFile) {
    ScratchFolder folder;
    const std::string path = folder.Path("keep.png");
    CxImage earlier(Blocks(8, 8));
    ASSERT_TRUE(earlier.Save(path, kit::kFormatPng));
    const std::vector<unsigned char> before = ReadBytes(path);

    CxImage larger(Gradient(300, 300));
    {
        // The limit holds until the closing brace, so it covers the save and nothing after it. The
        // allowance sits just above the earlier file's size, so the larger picture runs out of
        // room.
        FileSizeLimit full(before.size() + 100);
        EXPECT_FALSE(larger.Save(path, kit::kFormatPng));
    }
    EXPECT_NE(larger.GetLastError().find(path), std::string::npos) << larger.GetLastError();
    // Byte equality means a save may not write straight into the target; the old content has to
    // stay until the new one is complete.
    EXPECT_EQ(ReadBytes(path), before);
    // Counts hidden files too, so a temporary file left by the failed save would make this 2.
    EXPECT_EQ(QDir(QString::fromStdString(folder.Folder())).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // Missing folders aren't created on the way; the save fails and the message names the path.
    EXPECT_FALSE(larger.Save(folder.Path("no/such/folder/x.png"), kit::kFormatPng));
    EXPECT_NE(larger.GetLastError().find("no/such/folder"), std::string::npos) << larger.GetLastError();
}

TEST(Codec, SavingOverAnExistingFileReplacesItAndKeepsItsPermissions) {
    ScratchFolder folder;
    const std::string path = folder.Path("over.bmp");
    ASSERT_TRUE(CxImage(Blocks()).Save(path, kit::kFormatBmp));
    namespace fs = std::filesystem;
    const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(path, ownerOnly);
    ASSERT_TRUE(CxImage(Gradient()).Save(path, kit::kFormatBmp));
    // A file that is swapped in for the old one starts with permissions of its own, so Save has to
    // carry over the owner-only access or a private picture would become readable to others.
    EXPECT_EQ(fs::status(path).permissions(), ownerOnly);
    CxImage loaded;
    ASSERT_TRUE(loaded.Load(path, kit::kFormatBmp));
    EXPECT_TRUE(SameSamples(loaded.Pixels(), Gradient()));
}

TEST(Codec, EncodesBmpIntoMemory) {
    CxImage picture(Gradient());
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(picture.EncodeBmp(bytes));
    // A fatal check, since the next two lines index the first two bytes.
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    // Decoded by OpenCV, not by the kit, so the bytes must form a BMP that another reader accepts.
    EXPECT_TRUE(SameSamples(cv::imdecode(bytes, cv::IMREAD_UNCHANGED), Gradient()));
}

TEST(Codec, ThumbnailsOfLargeJpegsDecodeAtReducedScale) {
    ScratchFolder folder;
    cv::Mat large;
    cv::resize(Blocks(), large, cv::Size(1600, 1200), 0, 0, cv::INTER_NEAREST);
    const std::string path = folder.Path("large.jpg");
    ASSERT_TRUE(cv::imwrite(path, large));

    CxImage thumb;
    ASSERT_TRUE(thumb.LoadThumbnail(path, kit::kFormatJpeg, 100, 80)) << thumb.GetLastError();
    // Dividing by 8 gives 200 × 150. Dividing by 16 would give 100 × 75, fewer than the 80 rows
    // asked for. The result covers the box and isn't fitted to it, so scaling to the final size is
    // left to the caller.
    EXPECT_EQ(thumb.GetWidth(), 200);
    EXPECT_EQ(thumb.GetHeight(), 150);
    cv::Mat expected;
    // The reference averages the full picture down to the same size. The allowance of 8 leaves
    // room for the difference between that and a reduced JPEG decode.
    cv::resize(large, expected, thumb.Pixels().size(), 0, 0, cv::INTER_AREA);
    EXPECT_LE(MeanDifference(thumb.Pixels(), expected), 8.0);

    // A picture barely larger than the box is not reduced below it.
    const std::string small = folder.Path("small.jpg");
    ASSERT_TRUE(cv::imwrite(small, Gradient(150, 100)));
    ASSERT_TRUE(thumb.LoadThumbnail(small, kit::kFormatJpeg, 100, 80));
    // Halving would give 75 × 50, smaller than the 100 × 80 box, so the picture keeps its full
    // width.
    EXPECT_EQ(thumb.GetWidth(), 150);
}

TEST(Codec, ThumbnailsOfUncompressedTiffsReadEveryNthPixel) {
    ScratchFolder folder;
    cv::Mat deep(300, 400, CV_16UC3);
    cv::randu(deep, 0, 65536);
    const std::string plain = folder.Path("plain.tif");
    std::string error;
    ASSERT_TRUE(kit::WriteDeepTiff(plain, deep, 48, error)) << error;

    CxImage thumb;
    ASSERT_TRUE(thumb.LoadThumbnail(plain, kit::kFormatTiff, 100, 80)) << thumb.GetLastError();
    EXPECT_EQ(thumb.GetType(), kit::kFormatTiff);
    ASSERT_EQ(thumb.GetWidth(), 200);  // every 4th would leave 75 rows, fewer than 80
    ASSERT_EQ(thumb.GetHeight(), 150);
    EXPECT_TRUE(thumb.IsDeep());
    // Thumbnail pixel (57, 91) must equal source pixel (114, 182), and the last one, (199, 149),
    // must equal (398, 298). Neighbours in the source are random, so averaging them instead of
    // picking one would fail.
    for (const cv::Point p : {cv::Point(0, 0), cv::Point(199, 149), cv::Point(57, 91)}) {
        EXPECT_EQ(thumb.Pixels().at<cv::Vec3w>(p), deep.at<cv::Vec3w>(p * 2)) << p;
    }

    // Compressed files go the ordinary way and come back whole.
    const std::string compressed = folder.Path("compressed.tif");
    ASSERT_TRUE(cv::imwrite(compressed, deep));
    ASSERT_TRUE(thumb.LoadThumbnail(compressed, kit::kFormatTiff, 100, 80)) << thumb.GetLastError();
    // 400 is the full width: the requested box is a lower bound for a thumbnail, not a promise to
    // shrink.
    EXPECT_EQ(thumb.GetWidth(), 400);
}

// Plain TIFFs are read straight from the file into the picture: the pixels must be those OpenCV decodes,
// whatever the depth, the compression or the number of rows in the last strip, and the metadata is kept.
TEST(Codec, PlainTiffsReadFromTheFileMatchOpenCv) {
    struct Case {
        const char* name;
        int type;
        int depth;
        kit::TiffCompression compression;
    };
    const Case cases[] = {
        {"grey", CV_8UC1, 0, kit::TiffCompression::None},
        {"colour", CV_8UC3, 24, kit::TiffCompression::None},
        {"deep grey, deflated", CV_16UC1, 16, kit::TiffCompression::Deflate},
        {"deep colour", CV_16UC3, 48, kit::TiffCompression::None},
        {"colour, deflated", CV_8UC3, 24, kit::TiffCompression::Deflate},
    };
    ScratchFolder folder;
    for (const Case& c : cases) {
        cv::Mat pixels(150, 1001, c.type);
        // The bound follows the sample depth, so that both 8-bit and 16-bit cases use their whole
        // range.
        cv::randu(pixels, 0, CV_MAT_DEPTH(c.type) == CV_8U ? 256 : 65536);
        const std::string path = folder.Path("plain.tif");
        kit::TiffSaveExtras extras;
        extras.compression = c.compression;
        extras.metadata.scale = {0.5, "µm", ""};
        std::string error;
        ASSERT_TRUE(kit::WriteDeepTiff(path, pixels, c.depth, error, extras)) << c.name << ": " << error;
        CxImage picture;
        ASSERT_TRUE(picture.Load(path, kit::kFormatTiff)) << c.name << ": " << picture.GetLastError();
        // Two references: OpenCV's decode checks the reading, and the source pixels on the next
        // line check that writing and reading together lose nothing.
        EXPECT_TRUE(SameSamples(picture.Pixels(), cv::imread(path, cv::IMREAD_UNCHANGED))) << c.name;
        EXPECT_TRUE(SameSamples(picture.Pixels(), pixels)) << c.name;
        EXPECT_EQ(picture.GetType(), kit::kFormatTiff) << c.name;
        EXPECT_DOUBLE_EQ(picture.Metadata().scale.unitsPerPixel, 0.5) << c.name;
    }
    // Other programs' layouts: tiles, a predictor, OpenCV's own LZW files.
    cv::Mat bgr = Gradient(301, 203);
    cv::Mat rgb;
    // The raw writer stores samples as given and RGB TIFFs are red first, so the blue-first
    // picture is swapped beforehand.
    cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
    cv::Mat deepRgb;
    rgb.convertTo(deepRgb, CV_16U, 257.0);
    for (const Storage storage : {Storage::Tiles, Storage::Compressed}) {
        // Two storage kinds with two depths make four files, each written over the previous one.
        for (const cv::Mat& samples : {rgb, deepRgb}) {
            const std::string path = folder.Path("other.tif");
            WriteRawTiff(path, samples, storage);
            CxImage picture;
            ASSERT_TRUE(picture.Load(path, kit::kFormatTiff)) << picture.GetLastError();
            EXPECT_TRUE(SameSamples(picture.Pixels(), cv::imread(path, cv::IMREAD_UNCHANGED)));
        }
    }
    const std::string lzw = folder.Path("lzw.tif");
    ASSERT_TRUE(cv::imwrite(lzw, bgr));
    CxImage picture;
    ASSERT_TRUE(picture.Load(lzw, kit::kFormatTiff)) << picture.GetLastError();
    EXPECT_TRUE(SameSamples(picture.Pixels(), bgr));
}

}  // namespace
