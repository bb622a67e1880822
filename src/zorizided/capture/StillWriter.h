// Encoders of captured stills into an output file: BMP, JPEG, TIFF (8 or 16 bits per sample) and raw frames.
#pragma once

#include <cstdint>
#include <string>

#include <opencv2/core.hpp>

namespace platform {
class AtomicFile;
}  // namespace platform

namespace zorizided {

// 16-bit pictures scaled down to 8 bits per sample; 8-bit ones as they are.
inline cv::Mat EightBit(const cv::Mat& picture) {
    if (picture.depth() == CV_8U) {
        return picture;
    }
    cv::Mat converted;
    picture.convertTo(converted, CV_8U, 255.0 / 65535.0);
    return converted;
}

// Bitmaps are 8 bits per sample: 16-bit pictures are scaled down. Grey pictures get a grey palette.
bool WriteBmp(platform::AtomicFile& file, const cv::Mat& picture);
// JPEG and TIFF go through their libraries, in a module loaded with the first such picture
// (EncoderModules.h); without the module they fail, and a capture asks for it before it starts.
bool WriteJpeg(platform::AtomicFile& file, const cv::Mat& picture);
// Keeps the picture's depth: 16-bit data give 16-bit samples.
bool WriteTiff(platform::AtomicFile& file, const cv::Mat& picture);
// A JPEG frame (a UVC camera's MJPEG) as blue-green-red pixels; empty when it does not decode.
cv::Mat DecodeJpeg(const std::uint8_t* bytes, std::size_t size);

// The header in front of a raw frame, little-endian, 64 bytes (docs/raw-format.md).
struct RawHeader {
    uint32_t width = 0;
    uint32_t height = 0;
    uint16_t channels = 1;
    uint16_t bitsPerSample = 8;
    std::string pixelFormat;     // at most 15 characters
    double timestampSec = 0;     // the camera's clock
    int64_t capturedUnixUs = 0;  // wall clock, microseconds since 1970
};
constexpr size_t kRawHeaderSize = 64;
bool WriteRaw(platform::AtomicFile& file, const cv::Mat& frame, const RawHeader& header);
// Parses a header written by WriteRaw; false when `bytes` does not start with one.
bool ReadRawHeader(const uint8_t* bytes, size_t size, RawHeader* header);

// The frame's pixel format name when none is known: "Mono8", "Mono16", "BGR8" or "BGR16".
std::string PixelFormatOf(const cv::Mat& frame);

}  // namespace zorizided
