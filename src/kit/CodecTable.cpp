// The kit's codec table: which library reads and writes each format code.
//
// OpenCV handles the common formats at memory speed; ImageMagick the long tail, always with the
// coder named explicitly and fed from memory (see MagickCodec.cpp); LibRaw camera raw files.
// A row that no library on Linux can serve says why, so the error text can tell the user.
#include "Codecs.h"

#include "kit/FormatCodes.h"

namespace kit::detail {
namespace {

constexpr Codec kCodecs[] = {
    // code, name, extension, reader, its coder, writer, its coder, refusal
    {kFormatBmp, "BMP", nullptr, Backend::OpenCv, nullptr, Backend::OpenCv, ".bmp", nullptr},
    {kFormatGif, "GIF", nullptr, Backend::Magick, "GIF", Backend::Magick, "GIF", nullptr},
    {kFormatJpeg, "JPEG", nullptr, Backend::OpenCv, nullptr, Backend::OpenCv, ".jpg", nullptr},
    {kFormatPng, "PNG", nullptr, Backend::OpenCv, nullptr, Backend::OpenCv, ".png", nullptr},
    {kFormatIco, "ICO", nullptr, Backend::Magick, "ICO", Backend::Magick, "ICO", nullptr},
    {kFormatIco, "CUR", "cur", Backend::Magick, "CUR", Backend::Magick, "CUR", nullptr},
    {kFormatTiff, "TIFF", nullptr, Backend::OpenCv, nullptr, Backend::OpenCv, ".tif", nullptr},
    {kFormatTga, "TGA", nullptr, Backend::Magick, "TGA", Backend::Magick, "TGA", nullptr},
    {kFormatPcx, "PCX", nullptr, Backend::Magick, "PCX", Backend::Magick, "PCX", nullptr},
    {kFormatWbmp, "WBMP", nullptr, Backend::Magick, "WBMP", Backend::Magick, "WBMP", nullptr},
    // Windows metafiles are drawings: libwmf renders WMF, nothing on Linux renders EMF.
    {kFormatWmf, "WMF", nullptr, Backend::Magick, "WMF", Backend::None, nullptr,
     "WMF pictures can only be read"},
    {kFormatWmf, "EMF", "emf", Backend::None, nullptr, Backend::None, nullptr,
     "EMF pictures cannot be read or written on this system"},
    // OpenCV's JPEG 2000 encoder refuses pictures under 32 pixels; ImageMagick's does not.
    {kFormatJp2, "JP2", nullptr, Backend::OpenCv, nullptr, Backend::Magick, "JP2", nullptr},
    {kFormatJpc, "JPC", nullptr, Backend::Magick, "J2K", Backend::Magick, "J2K", nullptr},
    // ImageMagick's PGX writer pads rows; the format is simple enough to do here.
    {kFormatPgx, "PGX", nullptr, Backend::Pgx, nullptr, Backend::Pgx, nullptr, nullptr},
    {kFormatPnm, "PNM", nullptr, Backend::OpenCv, nullptr, Backend::OpenCv, ".pnm", nullptr},
    // ImageMagick's Sun raster coder loses samples of odd-width pictures; OpenCV's does not.
    {kFormatRas, "RAS", nullptr, Backend::OpenCv, nullptr, Backend::OpenCv, ".ras", nullptr},
    {kFormatJbig, "JBIG", nullptr, Backend::Magick, "JBIG", Backend::Magick, "JBIG", nullptr},
    {kFormatMng, "MNG", nullptr, Backend::Magick, "MNG", Backend::Magick, "MNG", nullptr},
    {kFormatMng, "JNG", "jng", Backend::Magick, "JNG", Backend::Magick, "JNG", nullptr},
    {kFormatSka, "SKA", nullptr, Backend::None, nullptr, Backend::None, nullptr,
     "SKA pictures cannot be read or written on this system"},
    {kFormatRaw, "RAW", nullptr, Backend::LibRaw, nullptr, Backend::None, nullptr,
     "Camera raw files can only be read"},
    {kFormatPsd, "PSD", nullptr, Backend::Magick, "PSD", Backend::Magick, "PSD", nullptr},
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

bool CodecCanRead(const Codec& codec) {
    return codec.readBy != Backend::None &&
           (codec.readBy != Backend::Magick || MagickCoderAvailable(codec.readCoder, false));
}

bool CodecCanWrite(const Codec& codec) {
    return codec.writeBy != Backend::None &&
           (codec.writeBy != Backend::Magick || MagickCoderAvailable(codec.writeCoder, true));
}

bool Decode(const Codec& codec, std::span<const std::uint8_t> bytes, int reduce, Decoded& out,
            std::string& error) {
    switch (codec.readBy) {
        case Backend::OpenCv:
            return DecodeWithOpenCv(bytes, reduce, out, error);
        case Backend::Magick:
            return DecodeWithMagick(codec.readCoder, bytes, out, error);
        case Backend::LibRaw:
            return DecodeWithLibRaw(bytes, out, error);
        case Backend::Pgx:
            return DecodePgx(bytes, out, error);
        case Backend::None:
            break;
    }
    error = codec.refusal;
    return false;
}

bool Encode(const Codec& codec, const cv::Mat& pixels, const cv::Mat& alpha, std::vector<std::uint8_t>& out,
            std::string& error) {
    switch (codec.writeBy) {
        case Backend::OpenCv:
            return EncodeWithOpenCv(codec.writeCoder, pixels, alpha, out, error);
        case Backend::Magick:
            return EncodeWithMagick(codec.writeCoder, codec.code, pixels, alpha, out, error);
        case Backend::Pgx:
            return EncodePgx(pixels, out, error);
        case Backend::LibRaw:
        case Backend::None:
            break;
    }
    error = codec.refusal;
    return false;
}

}  // namespace kit::detail
