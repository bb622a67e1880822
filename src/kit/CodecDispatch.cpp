// Reading and writing through the codec table: each row's readers tried in turn, its writer called.
#include <algorithm>

#include "Codecs.h"
#include "platform/Reason.h"

namespace kit::detail {
namespace {

// Whether a codec works is asked library by library: None never counts, Magick depends on its
// coder and the direction, and the other backends count as available without a probe. Decoding
// first weighs the size claimed in the header, then walks the row's readers in table order until
// one succeeds. Encoding goes straight to the row's single writer and does not ask about
// availability first. Failures come back as false with a text in the caller's error.
bool LibraryAvailable(const Library& library, bool forWriting) {
    return library.backend != Backend::None &&
           (library.backend != Backend::Magick || MagickCoderAvailable(library.coder, forWriting));
}

}  // namespace

bool CodecCanRead(const Codec& codec) {
    return std::any_of(codec.readers.begin(), codec.readers.end(),
                       [](const Library& reader) { return LibraryAvailable(reader, false); });
}

bool CodecCanWrite(const Codec& codec) {
    return LibraryAvailable(codec.writer, true);
}

namespace {

// Only the OpenCv reader is handed the reduction; the other backends decode without it, so the
// caller cannot count on a reduced picture.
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
        case Backend::LibTiff:
            return DecodeWithLibTiff(bytes, out, error);
        case Backend::None:
            // None fails without writing a reason.
            break;
    }
    return false;
}

}  // namespace

bool Decode(const Codec& codec, std::span<const std::uint8_t> bytes, int reduce, Decoded& out,
            std::string& error) {
    // A hostile header must not make a decoder allocate gigabytes.
    ClaimedSize claim;
    // When no size can be read from the header, the check is passed over and the readers decide.
    if (ReadHeaderSize(bytes, claim, codec.name) &&
        TooLarge(claim.width, claim.height, claim.bytesPerPixel)) {
        error = TooLargeReason(claim.width, claim.height);
        return false;
    }
    // Tells "no reader was available" from "readers ran and failed", which get different messages
    // below.
    bool tried = false;
    std::string reason;
    for (const Library& reader : codec.readers) {
        if (!LibraryAvailable(reader, false)) {
            continue;
        }
        tried = true;
        // A fresh string for each reader keeps their messages apart. The first one that is not
        // empty wins: failures giving "", "x" and "y" report "x".
        std::string readerReason;
        if (DecodeWith(reader, bytes, reduce, out, readerReason)) {
            return true;
        }
        if (reason.empty()) {
            reason = readerReason;
        }
    }
    // Tested before `tried`, because a row holding only None also leaves that false and its own
    // refusal would be lost. Indexing needs at least one reader entry; a None further down the
    // list is merely skipped.
    if (codec.readers[0].backend == Backend::None) {
        error = codec.refusal;
    } else if (!tried) {
        error = std::string(codec.name) + " pictures cannot be read on this system";
    } else {
        error = reason.empty()
                    ? QT_TRANSLATE_NOOP("reasons", "The file is damaged or not in the format it claims")
                    : reason;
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
        // These backends have no encoder here, so such a writer ends in the row's refusal, as None
        // does.
        case Backend::LibRaw:
        case Backend::LibTiff:
        case Backend::None:
            break;
    }
    error = codec.refusal;
    return false;
}

}  // namespace kit::detail
