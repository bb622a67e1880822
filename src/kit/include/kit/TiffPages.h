// TIFF files written page by page with their metadata, and what a TIFF file's tags say: libtiff called
// directly. Qt-free, so that the capture engine's still codecs and the kit's TIFF module share one writer.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <opencv2/core/mat.hpp>

#include "kit/PictureMetadata.h"
#include "kit/TiffCompression.h"

namespace platform {
class AtomicFile;
}

namespace kit {

// Whether this system's libtiff writes it.
bool TiffCompressionAvailable(TiffCompression compression);

struct TiffWriteOptions {
    TiffCompression compression = TiffCompression::None;
    bool bigTiff = false;  // 64-bit offsets: needed once the file may pass 4 GB
};

// The tags of one page besides its layout, and how its samples may differ from the picture's.
struct TiffPageTags {
    std::string description;  // ImageDescription; none when empty
    PictureScale scale;       // the resolution tags; "no absolute unit" for a picture without a scale
    const CaptureRecord* capture = nullptr;  // DateTime, Make, Model and Software when given
    // 8-bit pixels written as 16-bit samples (v × 256; an 8-bit alpha a × 257, so opaque stays opaque),
    // and grey pixels written as RGB. Done strip by strip: the picture is never copied whole.
    bool sixteenBits = false;
    bool colour = false;
};

// A TIFF file in the making inside an AtomicFile, which the caller opens before and commits after. Pages
// are blue-green-red (or grey) as OpenCV holds them, 8 or 16 bits per sample, with an optional alpha plane;
// they go to the file in strips of about 256 KB, compressed as asked.
class TiffWriter {
public:
    explicit TiffWriter(platform::AtomicFile& file);
    ~TiffWriter();
    TiffWriter(const TiffWriter&) = delete;
    TiffWriter& operator=(const TiffWriter&) = delete;

    bool Open(const TiffWriteOptions& options);
    // reserve > 0 keeps that many bytes for the first page's description, which Finish writes: a series
    // knows its length only at its end. The description given here must fit into them.
    bool WritePage(const cv::Mat& pixels, const TiffPageTags& tags, const cv::Mat& alpha = {},
                   size_t reserve = 0);
    // Completes the file; `firstDescription` replaces the reserved one (it must fit). The file's error, or
    // libtiff's, in Error() on failure.
    bool Finish(std::string_view firstDescription = {});
    const std::string& Error() const { return error; }
    int Pages() const { return pages; }

private:
    bool Fail(const std::string& why);
    bool PatchFirstDescription(std::string_view text);

    platform::AtomicFile& file;
    struct Tiff;
    std::unique_ptr<Tiff> tiff;
    TiffWriteOptions options;
    size_t reserved = 0;
    int pages = 0;
    std::string error;
};

// A file's layout and tags, as `halvicap-cli info` and the reader of its metadata need them.
struct TiffFacts {
    int pages = 0;
    int width = 0;
    int height = 0;
    int bitsPerSample = 0;
    int samplesPerPixel = 0;
    bool bigTiff = false;
    std::string compression;  // "none", "deflate", "zstd", "lzw", "packbits", "jpeg" or "other"
    std::uint32_t rowsPerStrip = 0;
    std::string description;  // of the first page
    double xResolution = 0;   // 0 when absent
    int resolutionUnit = 0;   // 1 none, 2 inch, 3 centimetre; 0 when absent
    std::string dateTime;     // "2026:03:01 14:30:05"
    std::string make;
    std::string model;
    std::string software;
};

// False with the file and the reason in `error` when it is no TIFF libtiff can read.
bool ReadTiffFacts(const std::string& path, TiffFacts& facts, std::string& error);

}  // namespace kit
