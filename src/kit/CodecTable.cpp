// The kit's codec table: which library reads and writes each format code (CodecDispatch.cpp calls them).
//
// OpenCV handles the common formats at memory speed; ImageMagick the long tail, always with the
// coder named explicitly and fed from memory (see MagickCodec.cpp); LibRaw camera raw files.
// A row that no library on Linux can serve says why, so the error text can tell the user.
#include "Codecs.h"

#include "kit/FormatCodes.h"
#include "platform/TextMarker.h"

namespace kit::detail {
namespace {

constexpr Library kNone{};

constexpr Library OpenCv(const char* extension = nullptr) {
    return {Backend::OpenCv, extension};
}

constexpr Library Magick(const char* coder) {
    return {Backend::Magick, coder};
}

constexpr Library kPgx{Backend::Pgx, nullptr};
constexpr Library kLibRaw{Backend::LibRaw, nullptr};
constexpr Library kLibTiff{Backend::LibTiff, nullptr};

constexpr Codec kCodecs[] = {
    // code, name, extension, readers, writer, refusal
    {kFormatBmp, "BMP", nullptr, {OpenCv()}, OpenCv(".bmp"), nullptr},
    {kFormatGif, "GIF", nullptr, {Magick("GIF")}, Magick("GIF"), nullptr},
    {kFormatJpeg, "JPEG", nullptr, {OpenCv()}, OpenCv(".jpg"), nullptr},
    {kFormatPng, "PNG", nullptr, {OpenCv()}, OpenCv(".png"), nullptr},
    {kFormatIco, "ICO", nullptr, {Magick("ICO")}, Magick("ICO"), nullptr},
    {kFormatIco, "CUR", "cur", {Magick("CUR")}, Magick("CUR"), nullptr},
    // libtiff reads floating-point samples (OpenCV cannot convert 64-bit colour ones) and composite series.
    {kFormatTiff, "TIFF", nullptr, {kLibTiff, OpenCv()}, OpenCv(".tif"), nullptr},
    {kFormatTga, "TGA", nullptr, {Magick("TGA")}, Magick("TGA"), nullptr},
    {kFormatPcx, "PCX", nullptr, {Magick("PCX")}, Magick("PCX"), nullptr},
    {kFormatWbmp, "WBMP", nullptr, {Magick("WBMP")}, Magick("WBMP"), nullptr},
    // Windows metafiles are drawings: libwmf renders WMF, nothing on Linux renders EMF.
    {kFormatWmf, "WMF", nullptr, {Magick("WMF")}, kNone, "WMF pictures can only be read"},
    {kFormatWmf, "EMF", "emf", {}, kNone, "EMF pictures cannot be read or written on this system"},
    // OpenCV's JPEG 2000 encoder refuses pictures under 32 pixels; ImageMagick's does not.
    {kFormatJp2, "JP2", nullptr, {OpenCv()}, Magick("JP2"), nullptr},
    {kFormatJpc, "JPC", nullptr, {Magick("J2K")}, Magick("J2K"), nullptr},
    // ImageMagick's PGX writer pads rows; the format is simple enough to do here.
    {kFormatPgx, "PGX", nullptr, {kPgx}, kPgx, nullptr},
    {kFormatPnm, "PNM", nullptr, {OpenCv()}, OpenCv(".pnm"), nullptr},
    // ImageMagick's Sun raster coder loses samples of odd-width pictures; OpenCV's does not. But
    // OpenCV refuses the red-green-blue files ImageMagick writes (its header check reads the wrong
    // field), so ImageMagick reads what OpenCV cannot.
    {kFormatRas, "RAS", nullptr, {OpenCv(), Magick("SUN")}, OpenCv(".ras"), nullptr},
    {kFormatJbig, "JBIG", nullptr, {Magick("JBIG")}, Magick("JBIG"), nullptr},
    {kFormatMng, "MNG", nullptr, {Magick("MNG")}, Magick("MNG"), nullptr},
    {kFormatMng, "JNG", "jng", {Magick("JNG")}, Magick("JNG"), nullptr},
    {kFormatSka,
     "SKA",
     nullptr,
     {},
     kNone,
     QT_TRANSLATE_NOOP("reasons", "SKA pictures cannot be read or written on this system")},
    {kFormatRaw,
     "RAW",
     nullptr,
     {kLibRaw},
     kNone,
     QT_TRANSLATE_NOOP("reasons", "Camera raw files can only be read")},
    {kFormatPsd, "PSD", nullptr, {Magick("PSD")}, Magick("PSD"), nullptr},
};

}  // namespace

const Codec* FindCodec(int code, std::string_view extension) {
    const Codec* first = nullptr;
    for (const Codec& codec : kCodecs) {
        if (codec.code != code) {
            continue;
        }
        if (codec.extension != nullptr && extension == codec.extension) {
            return &codec;
        }
        if (first == nullptr && codec.extension == nullptr) {
            first = &codec;
        }
    }
    return first;
}

const Codec* FindCodecByName(std::string_view name) {
    for (const Codec& codec : kCodecs) {
        if (name == codec.name) {
            return &codec;
        }
    }
    return nullptr;
}

}  // namespace kit::detail
