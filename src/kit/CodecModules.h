// The kit's heavy libraries live in modules of their own, loaded when a format first needs one: OpenCV's
// codecs, ImageMagick, LibRaw, libtiff and FFmpeg's container reader. Each module hands out a table of
// the functions it implements; the kit's functions of the same names forward to it (CodecModules.cpp).
#pragma once

#include "Codecs.h"
#include "kit/DeepTiff.h"
#include "kit/VideoFile.h"

namespace kit::detail {

struct OpenCvCodecApi {
    decltype(&DecodeWithOpenCv) decode;
    decltype(&EncodeWithOpenCv) encode;
};

struct MagickCodecApi {
    decltype(&MagickCoderAvailable) coderAvailable;
    decltype(&DecodeWithMagick) decode;
    decltype(&EncodeWithMagick) encode;
};

struct RawCodecApi {
    decltype(&DecodeWithLibRaw) decode;
};

struct TiffCodecApi {
    decltype(&DecodeTiffFromFile) decodeFromFile;
    decltype(&DecodeWithLibTiff) decodeWithLibTiff;
    decltype(&ReadTiffLayout) readLayout;
    decltype(&WriteDeepTiff) writeDeep;
    decltype(&ReadTiffTags) readTags;
};

struct VideoReaderApi {
    decltype(&ReadVideoInfo) readInfo;
};

}  // namespace kit::detail
