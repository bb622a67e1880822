// The kit's own TIFF writer, and the reader of a TIFF file's sample layout and metadata.
#pragma once

#include <string>

#include <opencv2/core/mat.hpp>

#include "kit/PictureMetadata.h"
#include "kit/TiffPages.h"

namespace kit {

struct TiffLayout {
    int bitsPerSample = 24;   // tag 258; 24 when the file does not say
    int samplesPerPixel = 1;  // tag 277; 1 when the file does not say
};

// Reads the layout of the first image directory.
bool ReadTiffLayout(const std::string& path, TiffLayout& layout, std::string& error);

// What a TIFF carries besides its pixels, and how its strips are stored.
struct TiffSaveExtras {
    PictureMetadata metadata;  // scale and capture record: resolution tags, standard tags, ImageJ block
    TiffCompression compression = TiffCompression::None;
    cv::Mat alpha;  // an 8-bit plane of the picture's size, kept with colour files; empty for none
};

// Writes a TIFF in strips of about 256 KB, top row first, unsigned samples (SampleFormat 1).
// pixels is CV_8UC1/3 or CV_16UC1/3 (blue-green-red) without alpha.
// recordedDepth is the depth the picture had on disk (8 counts as 24; 0: none, the pixels as they are):
//  - 16-bit pixels keep their samples; 8-bit pixels with a recorded depth of 16, 48 or 64 are
//    widened to v × 256; otherwise 8-bit samples are written as they are;
//  - the file is RGB, except that grey pixels stay one grey sample with a recorded depth of 16 or 0.
// The target is replaced only once the new file is complete.
bool WriteDeepTiff(const std::string& path, const cv::Mat& pixels, int recordedDepth, std::string& error,
                   const TiffSaveExtras& extras = {});

// The file's tags (TiffPages.h); false with the reason when it is no readable TIFF.
bool ReadTiffTags(const std::string& path, TiffFacts& facts, std::string& error);

}  // namespace kit
