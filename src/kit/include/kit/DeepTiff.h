// The kit's own TIFF writer for pictures of more than 8 bits per pixel, and the reader of a TIFF
// file's sample layout.
#pragma once

#include <string>

#include <opencv2/core/mat.hpp>

namespace kit {

struct TiffLayout {
    int bitsPerSample = 24;   // tag 258; 24 when the file does not say
    int samplesPerPixel = 1;  // tag 277; 1 when the file does not say
};

// Reads the layout of the first image directory.
bool ReadTiffLayout(const std::string& path, TiffLayout& layout, std::string& error);

// Writes an uncompressed TIFF in libtiff's default strips, top row first, unsigned samples
// (SampleFormat 1). pixels is CV_8UC1/3 or CV_16UC1/3 (blue-green-red) without alpha.
// recordedDepth is the depth the picture had on disk (8 counts as 24):
//  - 16-bit pixels keep their samples; 8-bit pixels with a recorded depth of 16, 48 or 64 are
//    widened to v × 256; otherwise 8-bit samples are written as they are;
//  - the file is RGB, except that grey pixels with a recorded depth of 16 stay one grey sample.
// The target is replaced only once the new file is complete.
bool WriteDeepTiff(const std::string& path, const cv::Mat& pixels, int recordedDepth, std::string& error);

}  // namespace kit
