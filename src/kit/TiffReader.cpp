// libtiff read directly, for the TIFF files of scientific work that OpenCV does not serve well:
// plain files read straight into the picture, and thumbnails of large uncompressed ones (what cameras
// save), both without loading the whole file,
// files of floating-point samples (what analysis tools save), which OpenCV cannot all convert, and
// colour series in ImageJ's composite layout, whose first page alone is one channel.
#include <algorithm>
#include <cmath>
#include <limits>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <optional>

#include <sys/mman.h>

#include "Codecs.h"
#include "TiffOptions.h"
#include "kit/PictureMetadata.h"
#include "platform/Reason.h"

namespace kit::detail {
namespace {

struct Layout {
    uint32_t width = 0;
    uint32_t height = 0;
    uint16_t bits = 0;
    uint16_t samples = 0;
    uint16_t compression = 0;
    uint16_t planar = 0;
    uint16_t photometric = 0;
    uint16_t sampleFormat = SAMPLEFORMAT_UINT;
    bool tiled = false;
};

Layout ReadLayout(TIFF* tif) {
    Layout l;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &l.width);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &l.height);
    TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &l.bits);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &l.samples);
    TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &l.compression);
    TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &l.planar);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLEFORMAT, &l.sampleFormat);
    TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &l.photometric);
    l.tiled = TIFFIsTiled(tif) != 0;
    return l;
}

// The OpenCV depth of the samples, or -1 when we do not read them.
int SampleDepth(const Layout& l) {
    if (l.sampleFormat == SAMPLEFORMAT_UINT) {
        return l.bits == 8 ? CV_8U : l.bits == 16 ? CV_16U : -1;
    }
    if (l.sampleFormat == SAMPLEFORMAT_IEEEFP) {
        return l.bits == 32 ? CV_32F : l.bits == 64 ? CV_64F : -1;
    }
    return -1;
}

// Grey or red-green-blue pixels with their samples side by side.
bool PlainPixels(const Layout& l) {
    return l.planar == PLANARCONFIG_CONTIG && ((l.samples == 1 && l.photometric == PHOTOMETRIC_MINISBLACK) ||
                                               (l.samples == 3 && l.photometric == PHOTOMETRIC_RGB));
}

// Every step-th of count pixels, red-green-blue turned into the kit's blue-green-red.
template <typename T>
void CopyEveryNth(const std::uint8_t* source, std::uint8_t* target, int count, int channels, int step) {
    const T* in = reinterpret_cast<const T*>(source);
    T* out = reinterpret_cast<T*>(target);
    for (int x = 0; x < count; ++x, in += step * channels, out += channels) {
        if (channels == 1) {
            out[0] = in[0];
        } else {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
        }
    }
}

using PixelCopy = void (*)(const std::uint8_t*, std::uint8_t*, int, int, int);

PixelCopy CopyFor(int depth) {
    switch (depth) {
        case CV_8U:
            return CopyEveryNth<std::uint8_t>;
        case CV_16U:
            return CopyEveryNth<std::uint16_t>;
        case CV_32F:
            return CopyEveryNth<float>;
        default:
            return CopyEveryNth<double>;
    }
}

// A large picture's memory is faulted in as it is first written, 4 KB at a time; in huge pages that
// costs 512 times fewer faults, a good part of the time a picture of hundreds of megabytes takes to read.
void AdviseHugePages(const cv::Mat& picture) {
    constexpr std::uintptr_t kHugePage = 2 << 20;
    const std::uintptr_t begin =
        (reinterpret_cast<std::uintptr_t>(picture.datastart) + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(picture.dataend) & ~(kHugePage - 1);
    if (end > begin) {
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);  // only advice: failure is fine
    }
}

// Whole strips read with the least copying: libtiff reads uncompressed grey strips straight into the
// picture's rows, and colour ones into one strip's buffer, from which they go into blue-green-red order.
bool ReadWholeStrips(TIFF* tif, const Layout& l, cv::Mat& out) {
    uint32_t rowsPerStrip = 0;
    TIFFGetFieldDefaulted(tif, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
    rowsPerStrip = std::clamp<uint32_t>(rowsPerStrip, 1, l.height);
    cv::Mat buffer;
    for (uint32_t top = 0, strip = 0; top < l.height; top += rowsPerStrip, ++strip) {
        const int rows = static_cast<int>(std::min(rowsPerStrip, l.height - top));
        cv::Mat band = out.rowRange(static_cast<int>(top), static_cast<int>(top) + rows);
        if (l.samples == 3) {
            buffer.create(band.size(), band.type());
        }
        cv::Mat& target = l.samples == 3 ? buffer : band;
        const tmsize_t bytes = static_cast<tmsize_t>(target.total() * target.elemSize());
        if (TIFFReadEncodedStrip(tif, strip, target.data, bytes) != bytes) {
            return false;
        }
        if (l.samples == 3) {
            cv::cvtColor(buffer, band, cv::COLOR_RGB2BGR);
        }
    }
    return true;
}

// Every step-th row and column of a picture in strips.
bool ReadStrips(TIFF* tif, const Layout& l, int step, cv::Mat& out) {
    const tmsize_t rowBytes = TIFFScanlineSize(tif);
    if (rowBytes <= 0) {
        return false;
    }
    if (step == 1 && out.isContinuous() && out.depth() != CV_64F && size_t(rowBytes) == out.step &&
        TIFFStripSize(tif) > 0) {
        return ReadWholeStrips(tif, l, out);
    }
    std::vector<std::uint8_t> row(static_cast<size_t>(rowBytes));
    const PixelCopy copy = CopyFor(out.depth());
    for (int y = 0; y < out.rows; ++y) {
        if (TIFFReadScanline(tif, row.data(), static_cast<uint32_t>(y * step), 0) != 1) {
            return false;
        }
        copy(row.data(), out.ptr(y), out.cols, l.samples, step);
    }
    return true;
}

// The whole picture, tile by tile.
bool ReadTiles(TIFF* tif, const Layout& l, cv::Mat& out) {
    uint32_t tileWidth = 0;
    uint32_t tileHeight = 0;
    TIFFGetField(tif, TIFFTAG_TILEWIDTH, &tileWidth);
    TIFFGetField(tif, TIFFTAG_TILELENGTH, &tileHeight);
    const tmsize_t tileBytes = TIFFTileSize(tif);
    const tmsize_t tileRowBytes = TIFFTileRowSize(tif);
    // A tile far larger than its picture comes from a forged header.
    const long long pictureBytes = static_cast<long long>(out.total() * out.elemSize());
    if (tileWidth == 0 || tileHeight == 0 || tileBytes <= 0 ||
        tileBytes > std::max(pictureBytes, 64LL << 20)) {
        return false;
    }
    std::vector<std::uint8_t> tile(static_cast<size_t>(tileBytes));
    const PixelCopy copy = CopyFor(out.depth());
    for (uint32_t top = 0; top < l.height; top += tileHeight) {
        for (uint32_t left = 0; left < l.width; left += tileWidth) {
            if (TIFFReadTile(tif, tile.data(), left, top, 0, 0) < 0) {
                return false;
            }
            const int rows = static_cast<int>(std::min(tileHeight, l.height - top));
            const int columns = static_cast<int>(std::min(tileWidth, l.width - left));
            for (int r = 0; r < rows; ++r) {
                copy(tile.data() + r * tileRowBytes,
                     out.ptr(static_cast<int>(top) + r) + left * out.elemSize(), columns, l.samples, 1);
            }
        }
    }
    return true;
}

// Floating-point samples from their smallest to their largest finite value into the kit's
// 16 bits, one range for all channels so colours keep their balance. NaN and -Inf show as the
// smallest value, +Inf as the largest; a picture without spread (all samples equal, or none
// finite) becomes 0.
cv::Mat SixteenBitFromFloat(const cv::Mat& samples) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const cv::Mat flat = samples.reshape(1);
    const cv::Mat magnitude = cv::abs(flat);
    cv::Mat finite;
    cv::compare(magnitude, inf, finite, cv::CMP_LT);
    double lo = 0.0;
    double hi = 0.0;
    if (cv::countNonZero(finite) > 0) {
        cv::minMaxLoc(flat, &lo, &hi, nullptr, nullptr, finite);
    }
    // Shifted first, so that a large offset does not swallow a small range.
    cv::Mat shifted;
    cv::subtract(flat, lo, shifted);
    const double range = hi - lo;
    cv::Mat out;
    shifted.convertTo(out, CV_16U, range > 0.0 && std::isfinite(range) ? 65535.0 / range : 0.0);
    out.setTo(0, ~finite);
    cv::Mat plusInfinity;
    cv::compare(flat, inf, plusInfinity, cv::CMP_EQ);
    out.setTo(65535, plusInfinity);
    return out.reshape(samples.channels());
}

// The channels of an ImageJ composite series (each picture a grey page per channel), or 1 for any other
// file: a file of three such channels is read as a colour picture of its first three pages.
int CompositeChannels(TIFF* tif, const Layout& l) {
    const char* description = nullptr;
    if (l.samples != 1 || l.photometric != PHOTOMETRIC_MINISBLACK || l.sampleFormat != SAMPLEFORMAT_UINT ||
        TIFFGetField(tif, TIFFTAG_IMAGEDESCRIPTION, &description) != 1 || description == nullptr) {
        return 1;
    }
    const std::optional<PictureMetadata> read = ParseImageJDescription(description, 0);
    return read ? read->series.channels : 1;
}

std::string Damaged(const std::string& messages) {
    return QT_TRANSLATE_NOOP("reasons", "The TIFF file is damaged") +
           (messages.empty() ? std::string() : ": " + messages);
}

// libtiff reading from memory; it maps the bytes, so uncompressed strips are read in place.
struct MemoryFile {
    std::span<const std::uint8_t> bytes;
    toff_t position = 0;
};

tmsize_t MemoryRead(thandle_t handle, void* buffer, tmsize_t size) {
    auto* file = static_cast<MemoryFile*>(handle);
    if (file->position >= file->bytes.size() || size <= 0) {
        return 0;
    }
    const size_t count = std::min<size_t>(static_cast<size_t>(size), file->bytes.size() - file->position);
    std::copy_n(file->bytes.data() + file->position, count, static_cast<std::uint8_t*>(buffer));
    file->position += count;
    return static_cast<tmsize_t>(count);
}

tmsize_t MemoryWrite(thandle_t, void*, tmsize_t) {
    return 0;
}

toff_t MemorySeek(thandle_t handle, toff_t offset, int whence) {
    auto* file = static_cast<MemoryFile*>(handle);
    const toff_t base = whence == SEEK_CUR ? file->position : whence == SEEK_END ? file->bytes.size() : 0;
    file->position = base + offset;
    return file->position;
}

int MemoryClose(thandle_t) {
    return 0;
}

toff_t MemorySize(thandle_t handle) {
    return static_cast<MemoryFile*>(handle)->bytes.size();
}

int MemoryMap(thandle_t handle, void** base, toff_t* size) {
    auto* file = static_cast<MemoryFile*>(handle);
    *base = const_cast<std::uint8_t*>(file->bytes.data());
    *size = file->bytes.size();
    return 1;
}

void MemoryUnmap(thandle_t, void*, toff_t) {}

}  // namespace

bool DecodeTiffFromFile(const std::string& path, int maxWidth, int maxHeight, Decoded& out) {
    // Read, not mapped: a mapped file's pages count as the program's memory, a second picture's worth.
    TiffHandle tif(TIFFOpenExt(path.c_str(), "rm", QuietTiffOptions(nullptr).get()));
    if (!tif) {
        return false;
    }
    const Layout l = ReadLayout(tif.get());
    const int depth = SampleDepth(l);
    const bool thumbnail = maxWidth > 0 && maxHeight > 0;
    if (depth < 0 || !PlainPixels(l) || l.width == 0 || l.height == 0 ||
        TooLarge(l.width, l.height, TiffPixelBytes(l.samples, l.bits)) ||
        CompositeChannels(tif.get(), l) != 1) {
        return false;  // the ordinary decoder handles everything else
    }
    int step = 1;
    for (int candidate : {8, 4, 2}) {
        if (thumbnail && l.width / candidate >= std::min<uint32_t>(l.width, maxWidth) &&
            l.height / candidate >= std::min<uint32_t>(l.height, maxHeight)) {
            step = candidate;
            break;
        }
    }
    // Skipping rows pays only where they are not decoded: uncompressed strips.
    if (thumbnail && (step == 1 || l.compression != COMPRESSION_NONE || l.tiled)) {
        return false;
    }
    cv::Mat samples(static_cast<int>(l.height) / step, static_cast<int>(l.width) / step,
                    CV_MAKETYPE(depth, l.samples));
    AdviseHugePages(samples);
    if (!(l.tiled ? ReadTiles(tif.get(), l, samples) : ReadStrips(tif.get(), l, step, samples))) {
        return false;
    }
    out.pixels = l.sampleFormat == SAMPLEFORMAT_IEEEFP ? SixteenBitFromFloat(samples) : samples;
    out.alpha.release();
    return true;
}

namespace {

// The first three grey pages of a composite series as one blue-green-red picture.
bool ReadComposite(TIFF* tif, const Layout& first, const std::string& messages, Decoded& out,
                   std::string& error) {
    const int depth = SampleDepth(first);
    if (depth != CV_8U && depth != CV_16U) {
        return false;  // OpenCV reads the first page
    }
    if (first.width == 0 || first.height == 0) {
        error = Damaged(messages);
        return false;
    }
    if (TooLarge(first.width, first.height, TiffPixelBytes(3, first.bits))) {
        error = TooLargeReason(first.width, first.height);
        return false;
    }
    cv::Mat planes[3];  // red, green, blue as the file holds them
    for (int channel = 0; channel < 3; ++channel) {
        if (TIFFSetDirectory(tif, tdir_t(channel)) != 1) {
            return false;  // a series cut short: OpenCV reads its first page as it stands
        }
        const Layout l = ReadLayout(tif);
        if (l.width != first.width || l.height != first.height || l.bits != first.bits || l.samples != 1 ||
            l.sampleFormat != first.sampleFormat || l.planar != PLANARCONFIG_CONTIG) {
            error = QT_TRANSLATE_NOOP("reasons", "The colour series' pages differ in size or depth");
            return false;
        }
        planes[channel].create(int(l.height), int(l.width), depth);
        if (!(l.tiled ? ReadTiles(tif, l, planes[channel]) : ReadStrips(tif, l, 1, planes[channel]))) {
            error = Damaged(messages);
            return false;
        }
    }
    const cv::Mat blueGreenRed[] = {planes[2], planes[1], planes[0]};
    cv::merge(blueGreenRed, 3, out.pixels);
    out.alpha.release();
    return true;
}

}  // namespace

bool DecodeWithLibTiff(std::span<const std::uint8_t> bytes, Decoded& out, std::string& error) {
    std::string messages;
    const TiffOptions options = QuietTiffOptions(&messages);
    MemoryFile file{bytes};
    TiffHandle tif(TIFFClientOpenExt("TIFF", "r", &file, MemoryRead, MemoryWrite, MemorySeek, MemoryClose,
                                     MemorySize, MemoryMap, MemoryUnmap, options.get()));
    if (!tif) {
        error = Damaged(messages);
        return false;
    }
    const Layout l = ReadLayout(tif.get());
    if (CompositeChannels(tif.get(), l) == 3) {
        return ReadComposite(tif.get(), l, messages, out, error);
    }
    if (l.sampleFormat != SAMPLEFORMAT_IEEEFP) {
        return false;  // OpenCV reads the others
    }
    const int depth = SampleDepth(l);
    if (depth < 0 || !PlainPixels(l)) {
        error =
            std::string(QT_TRANSLATE_NOOP("reasons",
                                          "Floating-point TIFF files are read when their pixels are grey or "
                                          "red-green-blue, with 32- or 64-bit samples side by side")) +
            ": " + std::to_string(l.samples) + " × " + std::to_string(l.bits) + " bit" +
            (l.planar == PLANARCONFIG_CONTIG ? "" : ", planar");
        return false;
    }
    if (l.width == 0 || l.height == 0) {
        error = Damaged(messages);
        return false;
    }
    if (TooLarge(l.width, l.height, TiffPixelBytes(l.samples, l.bits))) {
        error = TooLargeReason(l.width, l.height);
        return false;
    }
    cv::Mat samples(static_cast<int>(l.height), static_cast<int>(l.width), CV_MAKETYPE(depth, l.samples));
    if (!(l.tiled ? ReadTiles(tif.get(), l, samples) : ReadStrips(tif.get(), l, 1, samples))) {
        error = Damaged(messages);
        return false;
    }
    out.pixels = SixteenBitFromFloat(samples);
    out.alpha.release();
    return true;
}

}  // namespace kit::detail
