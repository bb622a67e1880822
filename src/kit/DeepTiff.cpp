// libtiff used directly: the kit's TIFF writer and the layout reader.
#include "kit/DeepTiff.h"

#include <tiffio.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "TiffOptions.h"
#include "platform/AtomicFile.h"
#include "platform/Reason.h"

namespace kit {
namespace {

// Writes a picture as a one-page TIFF and reads the sample layout of an existing file.
// WriteDeepTiff settles the sample depth and channel count from the pixels and the recorded depth,
// then sends the page through a TiffWriter into an AtomicFile, which is committed last.
// ReadTiffLayout asks libtiff itself for two header tags. Failure is reported as false, with the
// text in error.
std::string CannotWrite(const std::string& path) {
    return platform::Reason(QT_TRANSLATE_NOOP("reasons", "Cannot write %1"), path);
}

}  // namespace

bool ReadTiffLayout(const std::string& path, TiffLayout& layout, std::string& error) {
    std::string messages;
    auto options = detail::QuietTiffOptions(&messages);
    TIFF* tif = TIFFOpenExt(path.c_str(), "r", options.get());
    if (tif == nullptr) {
        error = platform::Reason(QT_TRANSLATE_NOOP("reasons", "Cannot read the TIFF header of %1"), path) +
                (messages.empty() ? "" : ": " + messages);
        return false;
    }
    uint16_t bits = 0;
    uint16_t samples = 0;
    // TIFFGetField reports a tag as found when the file holds it; a missing one gives 24 here and
    // 1 sample on the next line.
    layout.bitsPerSample = TIFFGetField(tif, TIFFTAG_BITSPERSAMPLE, &bits) == 1 ? bits : 24;
    layout.samplesPerPixel = TIFFGetField(tif, TIFFTAG_SAMPLESPERPIXEL, &samples) == 1 ? samples : 1;
    TIFFClose(tif);
    return true;
}

bool WriteDeepTiff(const std::string& path, const cv::Mat& pixels, int recordedDepth, std::string& error,
                   const TiffSaveExtras& extras) {
    const int type = pixels.type();
    if (pixels.empty() || (type != CV_8UC1 && type != CV_8UC3 && type != CV_16UC1 && type != CV_16UC3)) {
        error = QT_TRANSLATE_NOOP("reasons", "There is no picture to write");
        return false;
    }
    const int depth = recordedDepth == 8 ? 24 : recordedDepth;
    const bool deepSource = pixels.depth() == CV_16U;
    // The recorded depth can widen samples but not narrow them: 8-bit pixels with 48 are written
    // as 16-bit, and 16-bit pixels with 24 stay 16-bit. Grey stays one channel for a recorded
    // depth of 0 or 16; with 8, 24 or 48 it becomes three.
    const bool sixteen = deepSource || depth == 16 || depth == 48 || depth == 64;
    const int outChannels = pixels.channels() == 1 && (depth == 16 || recordedDepth == 0) ? 1 : 3;

    platform::AtomicFile file;
    if (!file.Open(path)) {
        std::fputs("Cannot open file for output.\n", stderr);
        error = file.Error();
        return false;
    }
    const PictureMetadata& metadata = extras.metadata;
    TiffWriter writer(file);
    // Classic TIFF's 32-bit offsets end at 4 GB: a larger picture (a stitched mosaic) needs BigTIFF.
    const std::uint64_t fileBytes =
        std::uint64_t(pixels.total()) * std::uint64_t(outChannels) * (sixteen ? 2 : 1);
    // The pixel bytes are counted before compression. A colour picture of 40000 x 30000 at 8 bits
    // needs 3.6 billion bytes, more than the 3221225472 allowed here, and becomes a BigTIFF.
    const bool big = fileBytes > (std::uint64_t(3) << 30);
    if (!writer.Open({extras.compression, big})) {
        std::fputs("Cannot open file for output.\n", stderr);
        error = CannotWrite(path) + ": " + writer.Error();
        return false;
    }
    // The alpha plane as deep as the pixels; the writer widens both strip by strip when the file is deeper.
    cv::Mat alpha;
    if (!extras.alpha.empty() && outChannels == 3) {
        alpha = extras.alpha;
        if (alpha.depth() != pixels.depth()) {
            // 257 maps the full 8-bit range onto 16 bits, as 255 * 257 = 65535, so opaque stays
            // fully opaque.
            extras.alpha.convertTo(alpha, pixels.depth(), 257.0);
        }
    }
    const TiffPageTags tags{ImageJDescription(metadata), metadata.scale, &metadata.capture, sixteen,
                            outChannels == 3};
    // The order matters: the commit is reached after the page and the end of the TIFF structure
    // have both succeeded. A failure of the file itself takes precedence over the writer's
    // message.
    if (!writer.WritePage(pixels, tags, alpha) || !writer.Finish() || !file.Commit()) {
        std::fputs("scanline 0: Write error.\n", stderr);
        error = file.Failed() ? file.Error() : CannotWrite(path) + ": " + writer.Error();
        return false;
    }
    return true;
}

bool ReadTiffTags(const std::string& path, TiffFacts& facts, std::string& error) {
    return ReadTiffFacts(path, facts, error);
}

}  // namespace kit
