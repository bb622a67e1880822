// Encoders of captured stills into an output file: BMP, JPEG, TIFF (8 or 16 bits per sample) and raw frames.
// They are the writers of the capture file types' table (camera/CaptureFileTypes.h).
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include <opencv2/core.hpp>

#include "kit/PictureMetadata.h"
#include "kit/TiffCompression.h"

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

// One captured still on its way into its file.
struct StillPicture {
    cv::Mat pixels;           // the processed picture, or for raw files the sensor's frame when there is one
    std::string pixelFormat;  // raw files: "Mono8", "BayerRG16", ...
    std::chrono::system_clock::time_point taken;
    double timestampSec = 0;        // the camera's clock
    kit::PictureMetadata metadata;  // the scale and the capture record, for the types that carry them
    kit::TiffCompression compression = kit::TiffCompression::None;
};

// Bitmaps are 8 bits per sample: 16-bit pictures are scaled down. Grey pictures get a grey palette.
bool WriteBmp(platform::AtomicFile& file, const StillPicture& picture);
// JPEG and TIFF go through their libraries, in a module loaded with the first such picture
// (EncoderModules.h); without the module they fail, and a capture asks for it before it starts.
bool WriteJpeg(platform::AtomicFile& file, const StillPicture& picture);
// Keeps the picture's depth: 16-bit data give 16-bit samples. The scale goes into the resolution tags and
// ImageJ's description block, the capture record into the standard tags and Halvicap's keys of the block.
bool WriteTiff(platform::AtomicFile& file, const StillPicture& picture);
// A TIFF whose first description is OME-XML (pixel type, physical size, acquisition time, exposure, the
// camera as detector, the record as a map annotation), for OME readers.
bool WriteOmeTiff(platform::AtomicFile& file, const StillPicture& picture);
// A JPEG frame (a UVC camera's MJPEG) as blue-green-red pixels; empty when it does not decode.
cv::Mat DecodeJpeg(const std::uint8_t* bytes, std::size_t size);

// Continuous stills as the pages of one file (a series ImageJ opens as frames with their interval). Opened
// with the capture's plan, so that the first page keeps room for a description that names the pages and the
// interval actually taken, which Finish writes.
class StackWriter {
public:
    virtual ~StackWriter() = default;
    virtual bool Open(platform::AtomicFile& file, const StillPicture& first, int plannedPages,
                      double intervalSec) = 0;
    // Every picture, the first one too; each page keeps its own time and settings.
    virtual bool Add(const StillPicture& picture) = 0;
    virtual bool Finish() = 0;
    virtual int Pages() const = 0;
    virtual std::string Error() const = 0;
};
// The two kinds of stack, through the still codecs' module; nullptr when it cannot be loaded.
StackWriter* NewImageJStack();
StackWriter* NewOmeStack();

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
// The picture's frame behind a header made from it.
bool WriteRawStill(platform::AtomicFile& file, const StillPicture& picture);
// Parses a header written by WriteRaw; false when `bytes` does not start with one.
bool ReadRawHeader(const uint8_t* bytes, size_t size, RawHeader* header);

// The frame's pixel format name when none is known: "Mono8", "Mono16", "BGR8" or "BGR16".
std::string PixelFormatOf(const cv::Mat& frame);

}  // namespace zorizided
