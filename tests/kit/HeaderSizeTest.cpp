// Decompression bombs: a header that claims more pixels (or more bytes of samples) than the kit decodes is
// refused before any decoder allocates for it, in every format whose header gives the size; a picture of
// ordinary size still loads.
#include <gtest/gtest.h>

#include <opencv2/imgcodecs.hpp>
#include <string>
#include <vector>

#include "KitFixtures.h"
#include "kit/CxImage.h"
#include "kit/FormatCodes.h"

namespace {

using kit::CxImage;
using namespace kit_test;
using Bytes = std::vector<unsigned char>;

void Append(Bytes& out, unsigned long long value, int count, bool bigEndian) {
    for (int i = 0; i < count; ++i) {
        const int shift = 8 * (bigEndian ? count - 1 - i : i);
        out.push_back(static_cast<unsigned char>(value >> shift));
    }
}

// Byte by byte: GCC 12 warns falsely of vector::insert with short lists.
void Extend(Bytes& out, std::initializer_list<unsigned char> bytes) {
    for (const unsigned char byte : bytes) {
        out.push_back(byte);
    }
}

Bytes Text(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// A classic TIFF whose only directory gives width (as a SHORT) and length (as a LONG), and for a deep
// picture its samples per pixel and their bits (one value each, kept after the directory).
Bytes TiffHeader(bool bigEndian, unsigned width, unsigned length, unsigned samples = 0, unsigned bits = 0) {
    const bool deep = samples > 0;
    Bytes b = Text(bigEndian ? std::string("MM\0*", 4) : std::string("II*\0", 4));
    Append(b, 8, 4, bigEndian);
    const unsigned entries = deep ? 4 : 2;
    Append(b, entries, 2, bigEndian);
    const unsigned bitsAt = 8 + 2 + entries * 12 + 4;
    auto entry = [&](unsigned tag, unsigned type, unsigned count, unsigned long long value) {
        Append(b, tag, 2, bigEndian);
        Append(b, type, 2, bigEndian);
        Append(b, count, 4, bigEndian);
        // A single SHORT is left-justified in the value field.
        Append(b, type == 3 && count == 1 && bigEndian ? value << 16 : value, 4, bigEndian);
    };
    entry(256, 3, 1, width);
    entry(257, 4, 1, length);
    if (deep) {
        entry(258, 3, samples, samples > 2 ? bitsAt : bits);
        entry(277, 3, 1, samples);
    }
    Append(b, 0, 4, bigEndian);
    for (unsigned i = 0; deep && samples > 2 && i < samples; ++i) {
        Append(b, bits, 2, bigEndian);
    }
    return b;
}

// A BigTIFF with LONG8 width and length.
Bytes BigTiffHeader(unsigned long long width, unsigned long long length) {
    Bytes b = Text(std::string("II+\0", 4));
    Append(b, 8, 2, false);
    Append(b, 0, 2, false);
    Append(b, 16, 8, false);
    Append(b, 2, 8, false);
    for (const auto& [tag, value] : {std::pair{256, width}, std::pair{257, length}}) {
        Append(b, tag, 2, false);
        Append(b, 16, 2, false);
        Append(b, 1, 8, false);
        Append(b, value, 8, false);
    }
    Append(b, 0, 8, false);
    return b;
}

// A JPEG 2000 code stream's SOC and SIZ segment for `components` components of `bits` bits.
Bytes CodeStreamHeader(unsigned width, unsigned height, unsigned components = 1, unsigned bits = 8) {
    Bytes b = {0xff, 0x4f, 0xff, 0x51};
    Append(b, 38 + 3 * components, 2, true);  // Lsiz
    Append(b, 0, 2, true);                    // Rsiz
    for (unsigned value : {width, height, 0u, 0u, width, height, 0u, 0u}) {
        Append(b, value, 4, true);
    }
    Append(b, components, 2, true);
    for (unsigned i = 0; i < components; ++i) {
        Extend(b, {static_cast<unsigned char>(bits - 1), 1, 1});  // no subsampling
    }
    return b;
}

// A JP2 file: signature, file type, header box with its image header, and the code stream box.
Bytes Jp2Header(unsigned width, unsigned height, unsigned components = 1, unsigned bits = 8) {
    Bytes b = {0, 0, 0, 12, 'j', 'P', ' ', ' ', '\r', '\n', 0x87, '\n'};
    Extend(b, {0, 0, 0, 20, 'f', 't', 'y', 'p', 'j', 'p', '2', ' ', 0, 0, 0, 0, 'j', 'p', '2', ' '});
    Extend(b, {0, 0, 0, 30, 'j', 'p', '2', 'h', 0, 0, 0, 22, 'i', 'h', 'd', 'r'});
    Append(b, height, 4, true);
    Append(b, width, 4, true);
    Append(b, components, 2, true);
    Extend(b, {static_cast<unsigned char>(bits - 1), 7, 0, 0});
    const Bytes stream = CodeStreamHeader(width, height, components, bits);
    Append(b, 8 + stream.size(), 4, true);
    Extend(b, {'j', 'p', '2', 'c'});
    for (const unsigned char byte : stream) {
        b.push_back(byte);
    }
    return b;
}

// A PNG signature and image header (its checksum is not looked at before the size is).
Bytes PngHeader(unsigned width, unsigned height, unsigned char bitDepth, unsigned char colourType) {
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    Append(b, width, 4, true);
    Append(b, height, 4, true);
    Extend(b, {bitDepth, colourType, 0, 0, 0, 0, 0, 0, 0});
    return b;
}

// A JBIG bi-level image header of one plane in `layers` resolution layers, and a little of its data.
// libjbig allocated for the claimed size before ImageMagick looked at it (found by fuzzing, with one layer:
// such a header also looks like an icon's, so the load falls back to the icon reader).
Bytes JbigHeader(unsigned char layers, unsigned width, unsigned height) {
    Bytes b = {0, layers, 1, 0};
    Append(b, width, 4, true);
    Append(b, height, 4, true);
    Append(b, 0x17000000, 4, true);  // rows per stripe
    Extend(b, {2, 8, 0, 3, 0x1c, 0xf6, 0x40, 0xff, 0x02, 0x80, 0xff, 0, 0, 0});
    return b;
}

TEST(HeaderSize, HugeClaimsAreRefusedBeforeDecoding) {
    struct Case {
        const char* file;
        int hint;
        Bytes bytes;
    };
    const Case cases[] = {
        {"le.tif", kit::kFormatTiff, TiffHeader(false, 60000, 60000)},
        {"be.tif", kit::kFormatTiff, TiffHeader(true, 60000, 60000)},
        {"big.tif", kit::kFormatTiff, BigTiffHeader(1ULL << 40, 1ULL << 40)},
        {"grey.pgm", kit::kFormatPnm, Text("P5\n# made here\n70000 70000\n255\n\x01\x02")},
        {"colour.ppm", kit::kFormatPnm, Text("P6 40000 40000 255\n\x01\x02\x03")},
        {"text.pbm", kit::kFormatPnm, Text("P1\n100000 100000\n0 1 0 1\n")},
        {"tuples.pam", kit::kFormatPnm,
         Text("P7\nWIDTH 50000\nHEIGHT 50000\nDEPTH 3\nMAXVAL 255\nTUPLTYPE RGB\nENDHDR\n\x01\x02\x03")},
        {"stream.j2k", kit::kFormatJpc, CodeStreamHeader(100000, 100000)},
        {"file.jp2", kit::kFormatJp2, Jp2Header(100000, 100000)},
        {"layered.jbg", kit::kFormatJbig, JbigHeader(1, 0x1b000000, 0x25000000)},
        // Without a hint the content decides, and is refused all the same.
        {"nohint.tif", kit::kFormatUnknown, TiffHeader(false, 60000, 60000)},
        {"nohint.jp2", kit::kFormatUnknown, Jp2Header(100000, 100000)},
        // Within the pixel limit, but their samples would take more than a gigabyte. The 16-bit PAM with
        // alpha was found by fuzzing: OpenCV asked for 2 GB for a file of 90 bytes.
        {"deep.pam", kit::kFormatUnknown,
         Text("P7\nWIDTH 16384\nHEIGHT 16384\nDEPTH 4\nMAXVAL 65535\nTUPLTYPE RGB_ALPHA\nENDHDR\n\x01\x02")},
        {"deep.ppm", kit::kFormatPnm, Text("P6 16384 16384 65535\n\x01\x02")},
        {"deep.png", kit::kFormatPng, PngHeader(16384, 16384, 16, 6)},
        {"deep.tif", kit::kFormatTiff, TiffHeader(false, 16384, 16384, 4, 16)},
        {"float.tif", kit::kFormatTiff, TiffHeader(true, 16384, 16384, 1, 64)},
        {"deep.jp2", kit::kFormatJp2, Jp2Header(16384, 16384, 4, 16)},
        {"deep.j2k", kit::kFormatJpc, CodeStreamHeader(16384, 16384, 3, 16)},
    };
    ScratchFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = folder.Path(c.file);
        WriteBytes(path, c.bytes);
        CxImage picture;
        EXPECT_FALSE(picture.Load(path, c.hint));
        EXPECT_NE(picture.GetLastError().find("too large"), std::string::npos) << picture.GetLastError();
        EXPECT_NE(picture.GetLastError().find(path), std::string::npos) << picture.GetLastError();
    }
    const std::string found = folder.Path("found.jbg");
    WriteBytes(found, JbigHeader(0, 0x1b000000, 0x25000000));
    CxImage picture;
    EXPECT_FALSE(picture.Load(found, kit::kFormatJbig));
}

TEST(HeaderSize, PicturesOfOrdinarySizeStillLoad) {
    struct Case {
        const char* file;
        int code;
        int type;
    };
    const Case cases[] = {
        {"colour.tif", kit::kFormatTiff, CV_8UC3}, {"grey.pnm", kit::kFormatPnm, CV_8UC1},
        {"colour.pnm", kit::kFormatPnm, CV_8UC3},  {"colour.jp2", kit::kFormatJp2, CV_8UC3},
        {"colour.j2k", kit::kFormatJpc, CV_8UC3},  {"grey.png", kit::kFormatPng, CV_8UC1},
        {"colour.bmp", kit::kFormatBmp, CV_8UC3},  {"bilevel.jbg", kit::kFormatJbig, CV_8UC1},
        {"colour.jpg", kit::kFormatJpeg, CV_8UC3}, {"deep.png", kit::kFormatPng, CV_16UC3},
        {"deep.tif", kit::kFormatTiff, CV_16UC3},
    };
    ScratchFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = folder.Path(c.file);
        cv::Mat pixels = Gradient();
        if (c.type == CV_8UC1) {
            pixels = GreyRamp();
        } else if (c.type == CV_16UC3) {
            pixels.convertTo(pixels, CV_16U, 257);
        }
        CxImage written(pixels);
        ASSERT_TRUE(written.Save(path, c.code)) << written.GetLastError();
        CxImage picture;
        EXPECT_TRUE(picture.Load(path, c.code)) << picture.GetLastError();
        EXPECT_EQ(picture.GetWidth(), pixels.cols);
        EXPECT_EQ(picture.GetHeight(), pixels.rows);
    }
    // PAM, which OpenCV reads but the kit does not write.
    const std::string pam = folder.Path("tuples.pam");
    ASSERT_TRUE(cv::imwrite(pam, Gradient()));
    CxImage picture;
    EXPECT_TRUE(picture.Load(pam, kit::kFormatPnm)) << picture.GetLastError();
    EXPECT_EQ(picture.GetWidth(), Gradient().cols);
}

}  // namespace
