// Private codec layer of the kit: the table of format codes and the libraries behind them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <opencv2/core/mat.hpp>

namespace kit::detail {

enum class Backend { None, OpenCv, Magick, LibRaw, Pgx, LibTiff };

// A library that reads or writes a format, and what it calls the format.
struct Library {
    Backend backend = Backend::None;
    const char* coder = nullptr;  // Magick: coder name; OpenCV writer: extension to encode with
};

struct Codec {
    int code;
    const char* name;       // our name of the file type; the content sniffer answers with it
    const char* extension;  // extension choosing this row over the code's first row, or nullptr
    // Tried in turn until one reads the file, so a variant the first cannot read still opens.
    std::array<Library, 2> readers;
    Library writer;
    const char* refusal;  // what the row cannot do, for the error text
};

// The row for a format code; a row whose extension matches wins over the code's first row.
const Codec* FindCodec(int code, std::string_view extension);
const Codec* FindCodecByName(std::string_view name);

struct Decoded {
    cv::Mat pixels;  // CV_8UC1, CV_8UC3, CV_16UC1 or CV_16UC3
    cv::Mat alpha;   // empty or CV_8UC1
};

// Whether the row's reader or writer works on this system (ImageMagick is asked at run time).
bool CodecCanRead(const Codec& codec);
bool CodecCanWrite(const Codec& codec);
bool MagickCoderAvailable(const char* coder, bool forWriting);

// reduce (1, 2, 4 or 8) asks a JPEG decoder for a smaller picture; other decoders ignore it.
// When every reader fails, error holds the first specific reason one of them gave.
bool Decode(const Codec& codec, std::span<const std::uint8_t> bytes, int reduce, Decoded& out,
            std::string& error);
bool Encode(const Codec& codec, const cv::Mat& pixels, const cv::Mat& alpha, std::vector<std::uint8_t>& out,
            std::string& error);

// Backends. A reader that fails leaves error empty when it has nothing more to say than that the
// file is not one it reads.
bool DecodeWithOpenCv(std::span<const std::uint8_t> bytes, int reduce, Decoded& out, std::string& error);
bool EncodeWithOpenCv(const char* extension, const cv::Mat& pixels, const cv::Mat& alpha,
                      std::vector<std::uint8_t>& out, std::string& error);
bool DecodeWithMagick(const char* coder, std::span<const std::uint8_t> bytes, Decoded& out,
                      std::string& error);
bool EncodeWithMagick(const char* coder, int code, const cv::Mat& pixels, const cv::Mat& alpha,
                      std::vector<std::uint8_t>& out, std::string& error);
bool DecodeWithLibRaw(std::span<const std::uint8_t> bytes, Decoded& out, std::string& error);
// A plain TIFF (one picture of grey or red-green-blue samples side by side) read straight from the file
// into the picture, without loading the whole file. With a box (maxWidth and maxHeight above 0) only a
// reduced picture of an uncompressed file in strips: every 2nd, 4th or 8th row and column, still covering
// the box. False for any other file, which the ordinary decoders then read.
bool DecodeTiffFromFile(const std::string& path, int maxWidth, int maxHeight, Decoded& out);
// A TIFF of 32- or 64-bit floating-point grey or red-green-blue samples, scaled from their
// smallest to their largest value into 16 bits; or the first picture of a colour series in ImageJ's
// composite layout (three grey pages). False without an error for every other TIFF.
bool DecodeWithLibTiff(std::span<const std::uint8_t> bytes, Decoded& out, std::string& error);
bool DecodePgx(std::span<const std::uint8_t> bytes, Decoded& out, std::string& error);
bool EncodePgx(const cv::Mat& pixels, std::vector<std::uint8_t>& out, std::string& error);

// Names the file type from its signature; nullptr when none matches. Without signaturesOnly, the
// weaker layout checks of formats without a signature (PCX, TGA, icons, PNM) count too.
const char* SniffFormat(std::span<const std::uint8_t> bytes, bool signaturesOnly = false);

// Width, height and colour components of a JPEG from its frame header; false when there is none.
bool ReadJpegSize(std::span<const std::uint8_t> bytes, int& width, int& height, int& components);

// What a picture's header claims: its size and, where the header tells, the bytes each decoded pixel
// takes (1 when it does not).
struct ClaimedSize {
    long long width = 0;
    long long height = 0;
    long long bytesPerPixel = 1;
};

// The size a JPEG, PNG, BMP, TIFF (first directory), PNM/PAM, JPEG 2000 (JP2 or code stream) or JBIG
// header claims, for refusing oversized pictures before any decoder allocates; false for other files and
// headers cut short. A file without a signature is taken for `readAs` (our name of the format it is read
// as) when that format has no signature either (JBIG).
bool ReadHeaderSize(std::span<const std::uint8_t> bytes, ClaimedSize& claim, std::string_view readAs = {});

// The largest picture the kit decodes: its pixels (ImageMagick gets the same limit) and the bytes of its
// decoded samples, which a picture at the pixel limit reaches with four 8-bit samples. The byte limit keeps
// deep pictures (16-bit with alpha, floating point) from asking for buffers of several gigabytes.
inline constexpr long long kMaxPicturePixels = 256LL * 1024 * 1024;
inline constexpr long long kMaxPictureBytes = 4 * kMaxPicturePixels;
inline bool TooLarge(long long width, long long height, long long bytesPerPixel) {
    // Sides are at most 2^31 here, so the pixel count cannot overflow; past the pixel limit neither can
    // the byte count.
    const long long pixels = width * height;
    return pixels > kMaxPicturePixels || pixels * bytesPerPixel > kMaxPictureBytes;
}
// A TIFF pixel of `samples` samples of `bits` bits each, as the decoders hold it (whole bytes per sample).
inline long long TiffPixelBytes(long long samples, long long bits) {
    return samples * ((bits + 7) / 8);
}
inline std::string TooLargeReason(long long width, long long height) {
    return "The picture is too large (" + std::to_string(width) + " × " + std::to_string(height) + " pixels)";
}

// A JPEG whose end-of-image marker is missing was cut short.
bool JpegLooksComplete(std::span<const std::uint8_t> bytes);

}  // namespace kit::detail
