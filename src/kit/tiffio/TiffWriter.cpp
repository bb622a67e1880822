// The TIFF writer on libtiff: strips of a fixed size, optional lossless compression, the metadata tags, and
// a first-page description written last.
#include <tiffio.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "TiffMessages.h"
#include "kit/TiffPages.h"
#include "platform/AtomicFile.h"
#include "platform/Reason.h"

namespace kit {
namespace {

// Strips of this size: big enough that a strip is one efficient write, small enough that a reader showing
// part of the picture, or decompressing it, touches little more than it needs.
constexpr size_t kStripBytes = 256 * 1024;
constexpr std::uint16_t kDescriptionTag = 270;

platform::AtomicFile& FileOf(thandle_t handle) {
    return *static_cast<platform::AtomicFile*>(handle);
}
tmsize_t FileRead(thandle_t handle, void* data, tmsize_t size) {
    platform::AtomicFile& file = FileOf(handle);
    const int64_t at = file.Position();
    if (!file.ReadAt(at, data, size_t(size)) || !file.Seek(at + size)) {
        return -1;
    }
    return size;
}
tmsize_t FileWrite(thandle_t handle, void* data, tmsize_t size) {
    return FileOf(handle).Write(data, size_t(size)) ? size : -1;
}
toff_t FileSeek(thandle_t handle, toff_t offset, int whence) {
    platform::AtomicFile& file = FileOf(handle);
    const int64_t base = whence == SEEK_CUR ? file.Position() : whence == SEEK_END ? file.Size() : 0;
    const int64_t target = base + int64_t(offset);
    return file.Seek(target) ? toff_t(target) : toff_t(-1);
}
int FileClose(thandle_t) {
    return 0;  // the caller commits or discards
}
toff_t FileSize(thandle_t handle) {
    return toff_t(FileOf(handle).Size());
}
int NoMap(thandle_t, void**, toff_t*) {
    return 0;
}
void NoUnmap(thandle_t, void*, toff_t) {}

std::uint16_t CompressionTag(TiffCompression compression) {
    switch (compression) {
        case TiffCompression::Deflate:
            return COMPRESSION_ADOBE_DEFLATE;
        case TiffCompression::Zstd:
            return COMPRESSION_ZSTD;
        case TiffCompression::None:
            break;
    }
    return COMPRESSION_NONE;
}

// ImageJ's convention, which tifffile and Bio-Formats share: pixels per the description's unit, with no
// absolute unit named, except for the two units TIFF has. A picture without a scale says just that.
void SetResolution(TIFF* tif, const PictureScale& scale) {
    const bool known = scale.Known();
    const double perUnit = known ? 1.0 / scale.unitsPerPixel : 1.0;
    const std::uint16_t unit = !known               ? RESUNIT_NONE
                               : scale.unit == "cm" ? RESUNIT_CENTIMETER
                               : scale.unit == "in" ? RESUNIT_INCH
                                                    : RESUNIT_NONE;
    TIFFSetField(tif, TIFFTAG_XRESOLUTION, perUnit);
    TIFFSetField(tif, TIFFTAG_YRESOLUTION, perUnit);
    TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, unit);
}

void SetCaptureTags(TIFF* tif, const CaptureRecord* capture) {
    const std::string software =
        capture != nullptr && !capture->software.empty() ? capture->software : SoftwareName();
    TIFFSetField(tif, TIFFTAG_SOFTWARE, software.c_str());
    if (capture == nullptr) {
        return;
    }
    if (capture->Known()) {
        TIFFSetField(tif, TIFFTAG_DATETIME, TiffDateTime(*capture).c_str());
    }
    if (!capture->make.empty()) {
        TIFFSetField(tif, TIFFTAG_MAKE, capture->make.c_str());
    }
    if (!capture->model.empty()) {
        TIFFSetField(tif, TIFFTAG_MODEL, capture->model.c_str());
    }
}

// Rows of `pixels` in the file's sample form: grey made colour and 8 bits widened as the page asks, in
// red-green-blue(-alpha) or grey order. `work` is reused from strip to strip.
void PackRows(const cv::Mat& pixels, const cv::Mat& alpha, const TiffPageTags& form, cv::Mat& work,
              cv::Mat& out) {
    const bool widen = form.sixteenBits && pixels.depth() == CV_8U;
    const cv::Mat* rows = &pixels;
    if (pixels.channels() == 3 || form.colour) {
        // Grey repeated or blue and red swapped: either way the samples come out red first.
        cv::cvtColor(pixels, work, pixels.channels() == 1 ? cv::COLOR_GRAY2RGB : cv::COLOR_BGR2RGB);
        rows = &work;
    }
    cv::Mat& samples = alpha.empty() ? out : work;
    if (widen) {
        rows->convertTo(samples, CV_16U, 256.0);
    } else if (rows != &samples) {
        rows->copyTo(samples);
    }
    if (alpha.empty()) {
        return;
    }
    cv::Mat wideAlpha = alpha;
    if (widen) {
        alpha.convertTo(wideAlpha, CV_16U, 257.0);
    }
    const cv::Mat parts[] = {samples, wideAlpha};
    cv::merge(parts, 2, out);
}

template <class T>
T LittleEndian(const std::uint8_t* bytes) {
    T value = 0;
    for (size_t i = sizeof(T); i-- > 0;) {
        value = T(value << 8 | bytes[i]);
    }
    return value;
}

}  // namespace

bool TiffCompressionAvailable(TiffCompression compression) {
    return TIFFIsCODECConfigured(CompressionTag(compression)) == 1;
}

struct TiffWriter::Tiff {
    TIFF* handle = nullptr;
    std::string messages;
    std::vector<std::uint8_t> strip;
    ~Tiff() {
        if (handle != nullptr) {
            TIFFClose(handle);
        }
    }
};

TiffWriter::TiffWriter(platform::AtomicFile& file) : file(file) {}

TiffWriter::~TiffWriter() = default;

bool TiffWriter::Fail(const std::string& why) {
    // The file's own reason (a full disk, say) says more than libtiff's.
    if (error.empty()) {
        error = file.Failed()                                ? file.Error()
                : tiff != nullptr && !tiff->messages.empty() ? why + " (" + tiff->messages + ")"
                                                             : why;
    }
    return false;
}

bool TiffWriter::Open(const TiffWriteOptions& chosen) {
    options = chosen;
    if (!TiffCompressionAvailable(options.compression)) {
        return Fail(platform::Reason(
            QT_TRANSLATE_NOOP("reasons", "This system's libtiff cannot write %1 compression"),
            TiffCompressionName(options.compression)));
    }
    tiff = std::make_unique<Tiff>();
    TIFFOpenOptions* openOptions = TIFFOpenOptionsAlloc();
    tiffio::KeepFirstErrorOnly(openOptions, &tiff->messages);
    tiff->handle = TIFFClientOpenExt("picture", options.bigTiff ? "w8" : "w", &file, FileRead, FileWrite,
                                     FileSeek, FileClose, FileSize, NoMap, NoUnmap, openOptions);
    TIFFOpenOptionsFree(openOptions);
    return tiff->handle != nullptr || Fail(QT_TRANSLATE_NOOP("reasons", "Cannot start the TIFF file"));
}

bool TiffWriter::WritePage(const cv::Mat& pixels, const TiffPageTags& tags, const cv::Mat& alpha,
                           size_t reserve) {
    if (tiff == nullptr || tiff->handle == nullptr) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "The TIFF file is not open"));
    }
    const int depth = pixels.depth();
    const int channels = tags.colour ? 3 : pixels.channels();
    if (pixels.empty() || (depth != CV_8U && depth != CV_16U) ||
        (pixels.channels() != 1 && pixels.channels() != 3) ||
        (!alpha.empty() &&
         (channels != 3 || alpha.type() != CV_MAKETYPE(depth, 1) || alpha.size() != pixels.size()))) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "There is no picture to write"));
    }
    TIFF* tif = tiff->handle;
    const int samples = channels + (alpha.empty() ? 0 : 1);
    const int bytesPerSample = depth == CV_16U || tags.sixteenBits ? 2 : 1;
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, std::uint32_t(pixels.cols));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, std::uint32_t(pixels.rows));
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, std::uint16_t(samples));
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, std::uint16_t(8 * bytesPerSample));
    // Unsigned: other programs read signed samples of 32768 and more as negative.
    TIFFSetField(tif, TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_UINT);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, channels == 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK);
    if (!alpha.empty()) {
        // Unspecified, as OpenCV's reader (the kit's) expects: libtiff's RGBA reading would premultiply the
        // colours of an alpha declared unassociated.
        const std::uint16_t extra = EXTRASAMPLE_UNSPECIFIED;
        TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, &extra);
    }
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, CompressionTag(options.compression));
    // Deflate is the choice for other programs, and ImageJ decodes it only without a predictor; Zstandard
    // files are read by newer readers, which all undo one.
    if (options.compression == TiffCompression::Zstd) {
        TIFFSetField(tif, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
    }
    const size_t rowBytes = size_t(pixels.cols) * size_t(samples) * size_t(bytesPerSample);
    const std::uint32_t rowsPerStrip =
        std::uint32_t(std::clamp<size_t>(kStripBytes / rowBytes, 1, size_t(pixels.rows)));
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, rowsPerStrip);
    SetResolution(tif, tags.scale);
    SetCaptureTags(tif, tags.capture);
    std::string description = tags.description;
    if (pages == 0 && reserve > 0) {
        if (description.size() > reserve) {
            return Fail(QT_TRANSLATE_NOOP("reasons",
                                          "The picture's description is longer than the room kept for it"));
        }
        reserved = reserve;
        description.resize(reserve, ' ');
    }
    if (!description.empty()) {
        TIFFSetField(tif, TIFFTAG_IMAGEDESCRIPTION, description.c_str());
    }

    // The page's tags go before its pixels, as ImageJ lays out a series: tifffile takes the pixels of an
    // uncompressed ImageJ series for one block when the next page's tags lie past that block's end.
    if (TIFFCheckpointDirectory(tif) != 1) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "Cannot write the picture's tags"));
    }
    // Uncompressed grey rows go to the file straight from the picture; everything else through one strip's
    // worth of packed rows (libtiff's encoders may change the buffer they are given).
    const bool direct = options.compression == TiffCompression::None && samples == 1 &&
                        pixels.isContinuous() && bytesPerSample == int(pixels.elemSize1());
    cv::Mat work;
    cv::Mat packed;
    for (int top = 0, strip = 0; top < pixels.rows; top += int(rowsPerStrip), ++strip) {
        const int rows = std::min(int(rowsPerStrip), pixels.rows - top);
        const cv::Range band(top, top + rows);
        const std::uint8_t* data = pixels.ptr<std::uint8_t>(top);
        if (!direct) {
            PackRows(pixels.rowRange(band), alpha.empty() ? alpha : alpha.rowRange(band), tags, work, packed);
            data = packed.ptr<std::uint8_t>();
        }
        const tmsize_t bytes = tmsize_t(rowBytes * size_t(rows));
        void* buffer = const_cast<std::uint8_t*>(data);
        const tmsize_t written = options.compression == TiffCompression::None
                                     ? TIFFWriteRawStrip(tif, std::uint32_t(strip), buffer, bytes)
                                     : TIFFWriteEncodedStrip(tif, std::uint32_t(strip), buffer, bytes);
        if (written < 0) {
            return Fail(QT_TRANSLATE_NOOP("reasons", "Cannot write the picture's rows"));
        }
    }
    if (TIFFWriteDirectory(tif) != 1) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "Cannot write the picture's tags"));
    }
    ++pages;
    return true;
}

bool TiffWriter::Finish(std::string_view firstDescription) {
    if (tiff == nullptr || tiff->handle == nullptr) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "The TIFF file is not open"));
    }
    const bool flushed = TIFFFlush(tiff->handle) == 1;
    TIFFClose(tiff->handle);
    tiff->handle = nullptr;
    if (!flushed || file.Failed()) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "Cannot finish the TIFF file"));
    }
    return reserved == 0 || PatchFirstDescription(firstDescription);
}

// The first page's description sits where libtiff put it: the first directory's entry says where.
bool TiffWriter::PatchFirstDescription(std::string_view text) {
    if (text.size() > reserved) {
        return Fail(
            QT_TRANSLATE_NOOP("reasons", "The picture's description is longer than the room kept for it"));
    }
    const bool big = options.bigTiff;
    std::uint8_t head[16] = {};
    if (!file.ReadAt(0, head, big ? 16 : 8) || head[0] != 'I' || head[1] != 'I') {
        return Fail(QT_TRANSLATE_NOOP("reasons", "Cannot read back the TIFF header"));
    }
    const std::uint64_t directory =
        big ? LittleEndian<std::uint64_t>(head + 8) : LittleEndian<std::uint32_t>(head + 4);
    std::uint8_t countBytes[8] = {};
    if (!file.ReadAt(int64_t(directory), countBytes, big ? 8 : 2)) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "Cannot read back the first page's tags"));
    }
    const std::uint64_t entries =
        big ? LittleEndian<std::uint64_t>(countBytes) : LittleEndian<std::uint16_t>(countBytes);
    const size_t entrySize = big ? 20 : 12;
    std::vector<std::uint8_t> table(size_t(std::min<std::uint64_t>(entries, 4096)) * entrySize);
    if (!file.ReadAt(int64_t(directory + (big ? 8 : 2)), table.data(), table.size())) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "Cannot read back the first page's tags"));
    }
    for (size_t at = 0; at < table.size(); at += entrySize) {
        const std::uint8_t* entry = table.data() + at;
        if (LittleEndian<std::uint16_t>(entry) != kDescriptionTag) {
            continue;
        }
        const std::uint64_t count =
            big ? LittleEndian<std::uint64_t>(entry + 4) : LittleEndian<std::uint32_t>(entry + 4);
        const std::uint64_t offset =
            big ? LittleEndian<std::uint64_t>(entry + 12) : LittleEndian<std::uint32_t>(entry + 8);
        if (count != reserved + 1) {
            break;
        }
        std::string padded(text);
        padded.resize(reserved, ' ');
        if (!file.Seek(int64_t(offset)) || !file.Write(padded.data(), padded.size()) ||
            !file.Seek(file.Size())) {
            return Fail(QT_TRANSLATE_NOOP("reasons", "Cannot write the first page's description"));
        }
        return true;
    }
    return Fail(QT_TRANSLATE_NOOP("reasons", "The first page's description is not where it was written"));
}

}  // namespace kit
