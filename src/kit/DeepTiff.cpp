// libtiff used directly: the deep TIFF writer and the layout reader.
#include "kit/DeepTiff.h"

#include <tiffio.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "TiffOptions.h"
#include "platform/AtomicFile.h"

namespace kit {
namespace {

// One output row: red-green-blue (or grey) samples, widened to v × 256 when the output is 16-bit
// and the input 8-bit. `ordered` is scratch space kept between rows.
void PackRow(const cv::Mat& in, cv::Mat& out, cv::Mat& ordered) {
    const bool widen = in.depth() == CV_8U && out.depth() == CV_16U;
    cv::Mat& target = widen ? ordered : out;
    if (out.channels() == 1) {
        in.copyTo(target);
    } else {
        cv::cvtColor(in, target, in.channels() == 1 ? cv::COLOR_GRAY2RGB : cv::COLOR_BGR2RGB);
    }
    if (widen) {
        ordered.convertTo(out, CV_16U, 256.0);
    }
}

// libtiff writes through the atomic file, so the TIFF reaches its name only once complete.
platform::AtomicFile& FileOf(thandle_t handle) {
    return *static_cast<platform::AtomicFile*>(handle);
}
tmsize_t AtomicFileRead(thandle_t, void*, tmsize_t) {
    return -1;  // written only
}
tmsize_t AtomicFileWrite(thandle_t handle, void* data, tmsize_t size) {
    return FileOf(handle).Write(data, static_cast<size_t>(size)) ? size : -1;
}
toff_t AtomicFileSeek(thandle_t handle, toff_t offset, int whence) {
    platform::AtomicFile& file = FileOf(handle);
    const int64_t base = whence == SEEK_CUR ? file.Position() : whence == SEEK_END ? file.Size() : 0;
    const int64_t target = base + static_cast<int64_t>(offset);
    return file.Seek(target) ? static_cast<toff_t>(target) : static_cast<toff_t>(-1);
}
int AtomicFileClose(thandle_t) {
    return 0;  // the caller commits or discards
}
toff_t AtomicFileSize(thandle_t handle) {
    return static_cast<toff_t>(FileOf(handle).Size());
}
int NoMap(thandle_t, void**, toff_t*) {
    return 0;
}
void NoUnmap(thandle_t, void*, toff_t) {}

}  // namespace

bool ReadTiffLayout(const std::string& path, TiffLayout& layout, std::string& error) {
    std::string messages;
    auto options = detail::QuietTiffOptions(&messages);
    TIFF* tif = TIFFOpenExt(path.c_str(), "r", options.get());
    if (tif == nullptr) {
        error = "Cannot read the TIFF header of \"" + path + "\"" + (messages.empty() ? "" : ": " + messages);
        return false;
    }
    uint16_t bits = 0;
    uint16_t samples = 0;
    layout.bitsPerSample = TIFFGetField(tif, TIFFTAG_BITSPERSAMPLE, &bits) == 1 ? bits : 24;
    layout.samplesPerPixel = TIFFGetField(tif, TIFFTAG_SAMPLESPERPIXEL, &samples) == 1 ? samples : 1;
    TIFFClose(tif);
    return true;
}

bool WriteDeepTiff(const std::string& path, const cv::Mat& pixels, int recordedDepth, std::string& error) {
    const int type = pixels.type();
    if (pixels.empty() || (type != CV_8UC1 && type != CV_8UC3 && type != CV_16UC1 && type != CV_16UC3)) {
        error = "There is no picture to write";
        return false;
    }
    const int depth = recordedDepth == 8 ? 24 : recordedDepth;
    const bool deepSource = pixels.depth() == CV_16U;
    const bool sixteen = deepSource || depth == 16 || depth == 48 || depth == 64;
    const int outChannels = pixels.channels() == 1 && depth == 16 ? 1 : 3;

    platform::AtomicFile file;
    if (!file.Open(path)) {
        std::fputs("Cannot open file for output.\n", stderr);
        error = file.Error();
        return false;
    }
    std::string messages;
    auto options = detail::QuietTiffOptions(&messages);
    TIFF* tif = TIFFClientOpenExt(path.c_str(), "w", &file, AtomicFileRead, AtomicFileWrite, AtomicFileSeek,
                                  AtomicFileClose, AtomicFileSize, NoMap, NoUnmap, options.get());
    if (tif == nullptr) {
        std::fputs("Cannot open file for output.\n", stderr);
        error = "Cannot write \"" + path + "\"" + (messages.empty() ? "" : ": " + messages);
        return false;
    }
    const uint32_t width = static_cast<uint32_t>(pixels.cols);
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(pixels.rows));
    TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, static_cast<uint16_t>(outChannels));
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, static_cast<uint16_t>(sixteen ? 16 : 8));
    TIFFSetField(tif, TIFFTAG_FILLORDER, FILLORDER_MSB2LSB);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, outChannels == 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK);
    // Unsigned: other programs read signed samples of 32768 and more as negative.
    TIFFSetField(tif, TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_UINT);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tif, 0));

    // Rows are packed straight into whole strips, which go to the file as they are: the samples
    // are uncompressed and in the machine's byte order, so libtiff need not copy them again.
    const size_t rowBytes = static_cast<size_t>(width) * outChannels * (sixteen ? 2 : 1);
    uint32_t rowsPerStrip = 0;
    TIFFGetField(tif, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
    rowsPerStrip = std::clamp<uint32_t>(rowsPerStrip, 1, static_cast<uint32_t>(pixels.rows));
    std::vector<std::uint8_t> strip(rowBytes * rowsPerStrip);
    cv::Mat ordered;
    bool ok = true;
    for (int y = 0; ok && y < pixels.rows; ++y) {
        cv::Mat row(1, pixels.cols, CV_MAKETYPE(sixteen ? CV_16U : CV_8U, outChannels),
                    strip.data() + rowBytes * (y % rowsPerStrip));
        PackRow(pixels.row(y), row, ordered);
        const bool stripFull = (y + 1) % rowsPerStrip == 0 || y + 1 == pixels.rows;
        if (stripFull) {
            const tmsize_t bytes = static_cast<tmsize_t>(rowBytes * (y % rowsPerStrip + 1));
            if (TIFFWriteRawStrip(tif, static_cast<uint32_t>(y) / rowsPerStrip, strip.data(), bytes) !=
                bytes) {
                std::fprintf(stderr, "scanline %lu: Write error.\n", static_cast<unsigned long>(y));
                ok = false;
            }
        }
    }
    ok = ok && TIFFFlush(tif) == 1;
    TIFFClose(tif);
    if (!ok || !file.Commit()) {
        // The file's own reason (a full disk, say) says more than libtiff's.
        error = file.Failed() ? file.Error()
                              : "Cannot write \"" + path + "\"" + (messages.empty() ? "" : ": " + messages);
        return false;
    }
    return true;
}

}  // namespace kit
