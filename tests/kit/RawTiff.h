// TIFF files written sample for sample with libtiff, in the layouts other programs use.
#pragma once

#include <gtest/gtest.h>
#include <tiffio.h>

#include <opencv2/core.hpp>
#include <string>

namespace kit_test {

// Writes a Mat to a TIFF with no conversion of the samples: the tags are derived from its depth
// and channel count, then the data goes out tile by tile or row by row. The tags have to come
// first, because libtiff fixes the layout once data is written. A failed open is a fatal assertion
// in a void function, so it ends this helper but not the test that called it.
enum class Storage { Strips, Tiles, Compressed };

// Writes samples as they are (unsigned integers or floating point of the Mat's depth, channels in the
// file's red-green-blue order), in strips of 8 rows, in 16 × 16 tiles, or deflated with a predictor.
inline void WriteRawTiff(const std::string& path, const cv::Mat& samples, Storage storage) {
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    ASSERT_NE(tif, nullptr);
    const int channels = samples.channels();
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, samples.cols);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, samples.rows);
    // elemSize1 is the size of one channel, so a three-channel 16-bit Mat gives 2 * 8 = 16 here,
    // not 48.
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, static_cast<int>(samples.elemSize1() * 8));
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, channels);
    const bool floating = samples.depth() == CV_16F || samples.depth() == CV_32F || samples.depth() == CV_64F;
    TIFFSetField(tif, TIFFTAG_SAMPLEFORMAT, floating ? SAMPLEFORMAT_IEEEFP : SAMPLEFORMAT_UINT);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, channels == 1 ? PHOTOMETRIC_MINISBLACK : PHOTOMETRIC_RGB);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    // RGB accounts for three samples only, so a fourth must be declared as an extra one;
    // unassociated means the colours are not multiplied by it.
    if (channels == 4) {
        const uint16_t extra = EXTRASAMPLE_UNASSALPHA;
        TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, &extra);
    }
    if (storage == Storage::Compressed) {
        TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE);
        // The predictor tag belongs to the codec, so libtiff accepts it only after the compression
        // is set. Floating point samples need a predictor of their own.
        TIFFSetField(tif, TIFFTAG_PREDICTOR, floating ? PREDICTOR_FLOATINGPOINT : PREDICTOR_HORIZONTAL);
    }
    if (storage == Storage::Tiles) {
        constexpr int kTile = 16;
        TIFFSetField(tif, TIFFTAG_TILEWIDTH, kTile);
        TIFFSetField(tif, TIFFTAG_TILELENGTH, kTile);
        cv::Mat tile(kTile, kTile, samples.type());
        for (int top = 0; top < samples.rows; top += kTile) {
            for (int left = 0; left < samples.cols; left += kTile) {
                // The buffer is reused, so without this the padding of an edge tile would hold
                // samples of the tile before.
                tile.setTo(0);
                // Tiles are always written whole, but only the part inside the picture is copied:
                // at a width of 20 the second tile starts at 16 and takes 4 columns.
                const cv::Rect part =
                    cv::Rect(left, top, kTile, kTile) & cv::Rect(0, 0, samples.cols, samples.rows);
                samples(part).copyTo(tile(cv::Rect(0, 0, part.width, part.height)));
                TIFFWriteTile(tif, tile.data, static_cast<uint32_t>(left), static_cast<uint32_t>(top), 0, 0);
            }
        }
    } else {
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 8);
        for (int y = 0; y < samples.rows; ++y) {
            TIFFWriteScanline(tif, const_cast<uchar*>(samples.ptr(y)), static_cast<uint32_t>(y), 0);
        }
    }
    TIFFClose(tif);
}

}  // namespace kit_test
