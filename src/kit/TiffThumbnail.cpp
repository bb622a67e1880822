// Thumbnails of large uncompressed TIFF files (what scientific cameras save) without reading the
// whole file: every n-th row is read through libtiff's memory mapping and every n-th pixel kept.
#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <memory>
#include <opencv2/core.hpp>

#include "Codecs.h"

namespace kit::detail {
namespace {

// Builds a reduced picture straight from the scanlines of a plain TIFF. DecodeTiffReduced opens
// the file with this handler for errors and warnings, whose result of 1 tells libtiff that the
// message is dealt with, so nothing is printed. It then checks the layout, picks a step of 8, 4 or
// 2, and passes each row it reads to KeepEveryNth. Unsuitable layouts, small pictures and read
// errors all return false without a reason, and out is assigned only after the last row has
// succeeded.
int IgnoreMessage(TIFF*, void*, const char*, const char*, va_list) {
    return 1;
}

struct TiffCloser {
    void operator()(TIFF* tif) const { TIFFClose(tif); }
};

// T is the sample type, so step * channels advances by whole pixels: step 4 in colour moves 12
// samples. The row must hold at least outWidth * step pixels.
template <typename T>
void KeepEveryNth(const T* row, T* out, int outWidth, int channels, int step) {
    for (int x = 0; x < outWidth; ++x, row += step * channels, out += channels) {
        if (channels == 1) {
            out[0] = row[0];
        } else {  // red, green, blue to the kit's blue, green, red
            out[0] = row[2];
            out[1] = row[1];
            out[2] = row[0];
        }
    }
}

}  // namespace

bool DecodeTiffReduced(const std::string& path, int maxWidth, int maxHeight, Decoded& out) {
    std::unique_ptr<TIFFOpenOptions, void (*)(TIFFOpenOptions*)> options(TIFFOpenOptionsAlloc(),
                                                                         &TIFFOpenOptionsFree);
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), IgnoreMessage, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), IgnoreMessage, nullptr);
    std::unique_ptr<TIFF, TiffCloser> tif(TIFFOpenExt(path.c_str(), "r", options.get()));
    if (!tif) {
        return false;
    }
    uint32_t width = 0;
    uint32_t height = 0;
    uint16_t bits = 0;
    uint16_t samples = 0;
    uint16_t compression = 0;
    uint16_t planar = 0;
    // A missing photometric tag leaves 0, which is PHOTOMETRIC_MINISWHITE, so such a file fails
    // the check below.
    uint16_t photometric = 0;
    uint16_t sampleFormat = SAMPLEFORMAT_UINT;
    TIFFGetField(tif.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tif.get(), TIFFTAG_IMAGELENGTH, &height);
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_COMPRESSION, &compression);
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_SAMPLEFORMAT, &sampleFormat);
    TIFFGetField(tif.get(), TIFFTAG_PHOTOMETRIC, &photometric);
    const bool simple = compression == COMPRESSION_NONE && planar == PLANARCONFIG_CONTIG &&
                        !TIFFIsTiled(tif.get()) && (bits == 8 || bits == 16) &&
                        sampleFormat == SAMPLEFORMAT_UINT &&
                        ((samples == 1 && photometric == PHOTOMETRIC_MINISBLACK) ||
                         (samples == 3 && photometric == PHOTOMETRIC_RGB));
    if (!simple || width == 0 || height == 0 || static_cast<long long>(width) * height > kMaxPicturePixels) {
        return false;  // the ordinary decoder handles everything else
    }
    int step = 1;
    // Takes the largest step that still covers the requested box. For a box of 256 × 256, 4000 ×
    // 3000 gives step 8 (500 × 375), while 1000 × 800 gives step 2, since 1000 / 4 = 250 is too
    // narrow. A side already within the box may not shrink, so 5000 × 100 stays at step 1.
    for (int candidate : {8, 4, 2}) {
        if (width / candidate >= std::min<uint32_t>(width, maxWidth) &&
            height / candidate >= std::min<uint32_t>(height, maxHeight)) {
            step = candidate;
            break;
        }
    }
    if (step == 1) {
        return false;
    }
    // Division drops the remainder, which keeps reads inside the picture: width 1003 at step 8
    // gives 125 columns, the last from column 992.
    const int outWidth = static_cast<int>(width) / step;
    const int outHeight = static_cast<int>(height) / step;
    const int depth = bits == 16 ? CV_16U : CV_8U;
    cv::Mat reduced(outHeight, outWidth, CV_MAKETYPE(depth, samples));
    std::vector<std::uint8_t> row(TIFFScanlineSize(tif.get()));
    for (int y = 0; y < outHeight; ++y) {
        if (TIFFReadScanline(tif.get(), row.data(), static_cast<uint32_t>(y * step), 0) != 1) {
            return false;
        }
        if (bits == 16) {
            KeepEveryNth(reinterpret_cast<const std::uint16_t*>(row.data()), reduced.ptr<std::uint16_t>(y),
                         outWidth, samples, step);
        } else {
            KeepEveryNth(row.data(), reduced.ptr<std::uint8_t>(y), outWidth, samples, step);
        }
    }
    out.pixels = reduced;
    out.alpha.release();
    return true;
}

}  // namespace kit::detail
