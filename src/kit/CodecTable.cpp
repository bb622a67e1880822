// The kit's codec table: which library reads and writes each format code.
//
// OpenCV handles the common formats at memory speed; ImageMagick the long tail, always with the
// coder named explicitly and fed from memory (see MagickCodec.cpp); LibRaw camera raw files.
// A row that no library on Linux can serve says why, so the error text can tell the user.
#include "Codecs.h"

#include <algorithm>

#include "kit/FormatCodes.h"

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
constexpr Library kFloatTiff{Backend::FloatTiff, nullptr};

constexpr Codec kCodecs[] = {
    // code, name, extension, readers, writer, refusal
    {kFormatBmp, "BMP", nullptr, {OpenCv()}, OpenCv(".bmp"), nullptr},
    {kFormatGif, "GIF", nullptr, {Magick("GIF")}, Magick("GIF"), nullptr},
    {kFormatJpeg, "JPEG", nullptr, {OpenCv()}, OpenCv(".jpg"), nullptr},
    {kFormatPng, "PNG", nullptr, {OpenCv()}, OpenCv(".png"), nullptr},
    {kFormatIco, "ICO", nullptr, {Magick("ICO")}, Magick("ICO"), nullptr},
    {kFormatIco, "CUR", "cur", {Magick("CUR")}, Magick("CUR"), nullptr},
    // libtiff reads floating-point samples: OpenCV cannot convert 64-bit colour ones.
    {kFormatTiff, "TIFF", nullptr, {kFloatTiff, OpenCv()}, OpenCv(".tif"), nullptr},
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
    {kFormatSka, "SKA", nullptr, {}, kNone, "SKA pictures cannot be read or written on this system"},
    {kFormatRaw, "RAW", nullptr, {kLibRaw}, kNone, "Camera raw files can only be read"},
    {kFormatPsd, "PSD", nullptr, {Magick("PSD")}, Magick("PSD"), nullptr},
};

bool LibraryAvailable(const Library& library, bool forWriting) {
    return library.backend != Backend::None &&
           (library.backend != Backend::Magick || MagickCoderAvailable(library.coder, forWriting));
}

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

std::string TooLargeReason(long long width, long long height) {
    return "The picture is too large (" + std::to_string(width) + " × " + std::to_string(height) + " pixels)";
}

bool CodecCanRead(const Codec& codec) {
    return std::any_of(codec.readers.begin(), codec.readers.end(),
                       [](const Library& reader) { return LibraryAvailable(reader, false); });
}

bool CodecCanWrite(const Codec& codec) {
    return LibraryAvailable(codec.writer, true);
}

namespace {

bool DecodeWith(const Library& reader, std::span<const std::uint8_t> bytes, int reduce, Decoded& out,
                std::string& error) {
    switch (reader.backend) {
        case Backend::OpenCv:
            return DecodeWithOpenCv(bytes, reduce, out, error);
        case Backend::Magick:
            return DecodeWithMagick(reader.coder, bytes, out, error);
        case Backend::LibRaw:
            return DecodeWithLibRaw(bytes, out, error);
        case Backend::Pgx:
            return DecodePgx(bytes, out, error);
        case Backend::FloatTiff:
            return DecodeFloatTiff(bytes, out, error);
        case Backend::None:
            break;
    }
    return false;
}

}  // namespace

bool Decode(const Codec& codec, std::span<const std::uint8_t> bytes, int reduce, Decoded& out,
            std::string& error) {
    // A hostile header must not make a decoder allocate gigabytes.
    long long width = 0;
    long long height = 0;
    if (ReadHeaderSize(bytes, width, height, codec.name) && width * height > kMaxPicturePixels) {
        error = TooLargeReason(width, height);
        return false;
    }
    bool tried = false;
    std::string reason;
    for (const Library& reader : codec.readers) {
        if (!LibraryAvailable(reader, false)) {
            continue;
        }
        tried = true;
        std::string readerReason;
        if (DecodeWith(reader, bytes, reduce, out, readerReason)) {
            return true;
        }
        if (reason.empty()) {
            reason = readerReason;
        }
    }
    if (codec.readers[0].backend == Backend::None) {
        error = codec.refusal;
    } else if (!tried) {
        error = std::string(codec.name) + " pictures cannot be read on this system";
    } else {
        error = reason.empty() ? "The file is damaged or not in the format it claims" : reason;
    }
    return false;
}

bool Encode(const Codec& codec, const cv::Mat& pixels, const cv::Mat& alpha, std::vector<std::uint8_t>& out,
            std::string& error) {
    switch (codec.writer.backend) {
        case Backend::OpenCv:
            return EncodeWithOpenCv(codec.writer.coder, pixels, alpha, out, error);
        case Backend::Magick:
            return EncodeWithMagick(codec.writer.coder, codec.code, pixels, alpha, out, error);
        case Backend::Pgx:
            return EncodePgx(pixels, out, error);
        case Backend::LibRaw:
        case Backend::FloatTiff:
        case Backend::None:
            break;
    }
    error = codec.refusal;
    return false;
}

}  // namespace kit::detail
