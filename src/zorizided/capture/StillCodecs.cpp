// The still codecs that need their libraries: JPEG through OpenCV's codecs and TIFF through libtiff. Built
// as a module of its own, loaded with the first such picture (EncoderModules.h).
#include <tiffio.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "EncoderModules.h"
#include "StillWriter.h"
#include "platform/AtomicFile.h"
#include "platform/PluginModule.h"

namespace zorizided {

bool WriteJpeg(platform::AtomicFile& file, const cv::Mat& picture) {
    std::vector<uint8_t> encoded;
    try {
        if (!cv::imencode(".jpg", EightBit(picture), encoded, {cv::IMWRITE_JPEG_QUALITY, 95})) {
            return false;
        }
    } catch (const cv::Exception&) {
        return false;
    }
    return file.Write(encoded.data(), encoded.size());
}

cv::Mat DecodeJpeg(const std::uint8_t* bytes, std::size_t size) {
    try {
        return cv::imdecode(cv::Mat(1, int(size), CV_8UC1, const_cast<std::uint8_t*>(bytes)),
                            cv::IMREAD_COLOR);
    } catch (const cv::Exception&) {
        return {};
    }
}

namespace {

// libtiff reaches the output file only through these, so write failures end the picture like any other.
tmsize_t TiffRead(thandle_t, void*, tmsize_t) {
    return -1;
}
tmsize_t TiffWrite(thandle_t handle, void* data, tmsize_t size) {
    return static_cast<platform::AtomicFile*>(handle)->Write(data, size_t(size)) ? size : -1;
}
toff_t TiffSeek(thandle_t handle, toff_t offset, int whence) {
    auto* file = static_cast<platform::AtomicFile*>(handle);
    const int64_t base = whence == SEEK_CUR ? file->Position() : whence == SEEK_END ? file->Size() : 0;
    return file->Seek(base + int64_t(offset)) ? toff_t(file->Position()) : toff_t(-1);
}
// The failure itself reaches the caller through the result and the output file's error.
int TiffQuiet(TIFF*, void*, const char*, const char*, va_list) {
    return 1;
}
int TiffClose(thandle_t) {
    return 0;
}
toff_t TiffSize(thandle_t handle) {
    return toff_t(static_cast<platform::AtomicFile*>(handle)->Size());
}
int TiffMap(thandle_t, void**, toff_t*) {
    return 0;
}
void TiffUnmap(thandle_t, void*, toff_t) {}

}  // namespace

bool WriteTiff(platform::AtomicFile& file, const cv::Mat& source) {
    const int channels = source.channels();
    if (source.empty() || (channels != 1 && channels != 3) ||
        (source.depth() != CV_8U && source.depth() != CV_16U)) {
        return false;
    }
    cv::Mat picture;
    if (channels == 3) {
        cv::cvtColor(source, picture, cv::COLOR_BGR2RGB);  // a new buffer: the caller's frame stays as it is
    } else {
        picture = source;
    }
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, TiffQuiet, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, TiffQuiet, nullptr);
    TIFF* tiff = TIFFClientOpenExt("capture", "w", &file, TiffRead, TiffWrite, TiffSeek, TiffClose, TiffSize,
                                   TiffMap, TiffUnmap, options);
    TIFFOpenOptionsFree(options);
    if (tiff == nullptr) {
        return false;
    }
    const int bits = source.depth() == CV_16U ? 16 : 8;
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(picture.cols));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(picture.rows));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t(channels));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(bits));
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, channels == 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
    TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0));
    bool ok = true;
    for (int y = 0; ok && y < picture.rows; ++y) {
        ok = TIFFWriteScanline(tiff, const_cast<uint8_t*>(picture.ptr<uint8_t>(y)), uint32_t(y), 0) == 1;
    }
    ok = TIFFWriteDirectory(tiff) == 1 && ok;
    TIFFClose(tiff);
    return ok && !file.Failed();
}

}  // namespace zorizided

HALVICAP_MODULE_ENTRY const zorizided::StillCodecsApi* HalvicapCaptureStills() {
    static constexpr zorizided::StillCodecsApi api{&zorizided::WriteJpeg, &zorizided::WriteTiff,
                                                   &zorizided::DecodeJpeg};
    return &api;
}
