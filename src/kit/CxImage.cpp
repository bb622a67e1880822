// The kit's picture: life cycle, files, selection.
#include "kit/CxImage.h"

#include <opencv2/imgproc.hpp>

#include "Codecs.h"
#include "FileIo.h"
#include "kit/DeepTiff.h"
#include "kit/ExifBlock.h"
#include "kit/FormatCodes.h"
#include "kit/MetadataReader.h"
#include "platform/AtomicFile.h"
#include "platform/Reason.h"

namespace kit {
namespace {

// Keeps a picture as an OpenCV matrix with an optional alpha plane, a selection, a format code and
// metadata, and moves it between memory and files. Load and LoadThumbnail both run through Decode,
// which tries the hinted format, then the one the content suggests, and hands the result to Take.
// Save sends TIFF to WriteDeepTiff and other formats through Encode to an atomic file write.
// Failures pass through Fail, which stores the reason in lastError and leaves the picture as it
// was.
bool IsKitType(const cv::Mat& m) {
    const int type = m.type();
    return type == CV_8UC1 || type == CV_8UC3 || type == CV_16UC1 || type == CV_16UC3;
}

// The largest JPEG reduction whose result still covers the box (or the whole picture when it is
// smaller than the box).
int ThumbnailReduction(std::span<const std::uint8_t> bytes, int maxWidth, int maxHeight) {
    int width = 0;
    int height = 0;
    int components = 0;
    // Load passes a box of 0 by 0 and so ends here with 1, a decode at full size.
    if (maxWidth <= 0 || maxHeight <= 0 || !detail::ReadJpegSize(bytes, width, height, components)) {
        return 1;
    }
    // Tried from the strongest reduction down. For 4000 x 3000 and a box of 600 x 450, 8 gives a
    // width of 500, which is too small, while 4 gives 1000 x 750 and is chosen. A 300 x 200
    // picture in a 400 x 400 box stays at 1, as half of it no longer covers the whole picture.
    for (int reduce : {8, 4, 2}) {
        if (width / reduce >= std::min(width, maxWidth) && height / reduce >= std::min(height, maxHeight)) {
            return reduce;
        }
    }
    return 1;
}

std::string CannotRead(const std::string& path) {
    return platform::Reason(QT_TRANSLATE_NOOP("reasons", "Cannot read %1"), path);
}

std::string CannotSave(const std::string& path) {
    return platform::Reason(QT_TRANSLATE_NOOP("reasons", "Cannot save %1"), path);
}

}  // namespace

// A matrix of a type SetPixels refuses leaves the new picture empty, with the reason in lastError
// and the code still set.
CxImage::CxImage(cv::Mat initial, int code) : formatCode(code) {
    SetPixels(std::move(initial));
}

CxImage::CxImage(const CxImage& other) {
    Copy(other);
}

CxImage& CxImage::operator=(const CxImage& other) {
    if (this != &other) {
        Copy(other);
    }
    return *this;
}

CxImage::CxImage(CxImage&& other) noexcept = default;
CxImage& CxImage::operator=(CxImage&& other) noexcept = default;
CxImage::~CxImage() = default;

bool CxImage::Fail(std::string text) {
    lastError = std::move(text);
    return false;
}

// Colour samples of 16 bits give 48 and 8-bit grey gives 8; an alpha plane is not counted.
int CxImage::GetBpp() const {
    return pixels.empty() ? 0 : pixels.channels() * (IsDeep() ? 16 : 8);
}

bool CxImage::SetPixels(cv::Mat newPixels) {
    if (!IsKitType(newPixels)) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "Pixels must be 8- or 16-bit grey or colour samples"));
    }
    // The alpha plane and the selection belong to one picture size. They survive a swap for pixels
    // of the same size and are dropped otherwise, so this test must come before the old pixels are
    // replaced.
    if (newPixels.size() != pixels.size()) {
        alpha.release();
        selection = cv::Rect();
    }
    pixels = std::move(newPixels);
    Changed();
    return true;
}

bool CxImage::SetAlpha(cv::Mat plane) {
    if (plane.type() != CV_8UC1 || plane.size() != pixels.size()) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "The alpha plane must be 8-bit and of the picture's size"));
    }
    alpha = std::move(plane);
    Changed();
    return true;
}

void CxImage::DeleteAlpha() {
    alpha.release();
    Changed();
}

// A deep copy: assigning a cv::Mat would share its buffer, and a later change in place to one
// picture would then show in the other.
void CxImage::Copy(const CxImage& source) {
    pixels = source.pixels.clone();
    alpha = source.alpha.clone();
    selection = source.selection;
    formatCode = source.formatCode;
    metadata = source.metadata;
    Changed();
}

void CxImage::Transfer(CxImage& source) {
    if (&source == this) {
        return;
    }
    pixels = std::move(source.pixels);
    alpha = std::move(source.alpha);
    selection = source.selection;
    formatCode = source.formatCode;
    metadata = std::move(source.metadata);
    Changed();
    // Comes last because it also resets the selection and format code, which have to be read from
    // the source first.
    source.Destroy();
}

void CxImage::Destroy() {
    pixels.release();
    alpha.release();
    selection = cv::Rect();
    formatCode = kFormatUnknown;
    metadata = {};
    Changed();
}

bool CxImage::Load(const std::string& path, int formatHint) {
    return Decode(path, formatHint, 0, 0);
}

bool CxImage::LoadThumbnail(const std::string& path, int formatHint, int maxWidth, int maxHeight) {
    return Decode(path, formatHint, maxWidth, maxHeight);
}

bool CxImage::Decode(const std::string& path, int formatHint, int maxWidth, int maxHeight) {
    lastError.clear();
    detail::Decoded decoded;
    const bool thumbnail = maxWidth > 0 && maxHeight > 0;
    // With a TIFF hint the file is first decoded straight from disk. If that fails, control falls
    // through to the general path, which reads the bytes and can still find that the content is
    // another format.
    if (formatHint == kFormatTiff && detail::DecodeTiffFromFile(path, maxWidth, maxHeight, decoded)) {
        Take(decoded, kFormatTiff);
        metadata = thumbnail ? PictureMetadata() : ReadPictureMetadata(path, kFormatTiff);
        return true;
    }
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!detail::ReadWholeFile(path, bytes, error)) {
        return Fail(error);
    }
    if (bytes.empty()) {
        return Fail(CannotRead(path) + ": " + QT_TRANSLATE_NOOP("reasons", "the file is empty"));
    }
    auto attempt = [&](const detail::Codec& codec) {
        // A truncated JPEG is refused before decoding, for full loads and thumbnails alike.
        if (codec.code == kFormatJpeg && !detail::JpegLooksComplete(bytes)) {
            error = QT_TRANSLATE_NOOP("reasons", "The JPEG file is cut short");
            return false;
        }
        const int reduce = codec.code == kFormatJpeg ? ThumbnailReduction(bytes, maxWidth, maxHeight) : 1;
        return detail::Decode(codec, bytes, reduce, decoded, error);
    };
    // The hint first; when it is wrong or missing, what the content says.
    const detail::Codec* hinted = formatHint > 0 ? detail::FindCodec(formatHint, ExtensionOf(path)) : nullptr;
    const detail::Codec* used = nullptr;
    if (hinted != nullptr && attempt(*hinted)) {
        used = hinted;
    } else {
        const char* sniffed = detail::SniffFormat(bytes);
        const detail::Codec* detected = sniffed != nullptr ? detail::FindCodecByName(sniffed) : nullptr;
        // A codec that has just failed as the hint is not run again, and its error text is kept.
        // The general message below is used when the content is not recognised and no attempt has
        // left a reason.
        if (detected != nullptr && detected != hinted && attempt(*detected)) {
            used = detected;
        } else if (detected == nullptr && error.empty()) {
            error = QT_TRANSLATE_NOOP("reasons", "it is not in a picture format this program can read");
        }
    }
    if (used == nullptr) {
        return Fail(CannotRead(path) + ": " + error);
    }
    Take(decoded, used->code);
    metadata = thumbnail ? PictureMetadata() : ReadPictureMetadata(path, used->code);
    return true;
}

// Runs after a successful decode, so a failed load keeps the earlier picture. The selection is
// cleared even when the new picture has the same size.
bool CxImage::Take(detail::Decoded& decoded, int code) {
    pixels = std::move(decoded.pixels);
    alpha = std::move(decoded.alpha);
    selection = cv::Rect();
    formatCode = code;
    Changed();
    return true;
}

bool CxImage::Save(const std::string& path, int code) {
    lastError.clear();
    if (!IsValid()) {
        return Fail(CannotSave(path) + ": " + QT_TRANSLATE_NOOP("reasons", "there is no picture"));
    }
    const detail::Codec* codec = detail::FindCodec(code, ExtensionOf(path));
    if (codec == nullptr) {
        return Fail(CannotSave(path) + ": " +
                    QT_TRANSLATE_NOOP("reasons", "the file type is not one this program can write"));
    }
    std::string error;
    // The recorded depth of 0 makes the writer follow the pixels: grey stays one channel, and
    // samples keep their 8 or 16 bits.
    if (codec->code == kFormatTiff) {
        // The kit's own writer: it keeps the metadata, which OpenCV's would drop.
        if (!WriteDeepTiff(path, pixels, 0, error, {metadata, TiffCompression::None, alpha})) {
            return Fail(error);
        }
        return true;
    }
    std::vector<std::uint8_t> bytes;
    if (!detail::Encode(*codec, pixels, alpha, bytes, error)) {
        return Fail(CannotSave(path) + ": " + error);
    }
    // The metadata goes into the finished JPEG bytes, so this has to stand between encoding and
    // writing.
    if (codec->code == kFormatJpeg && (metadata.capture.Known() || metadata.scale.Known())) {
        InsertExif(bytes, metadata);
    }
    const std::string_view contents(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!platform::WriteFileAtomically(path, contents, &error, {.createFolders = false})) {
        return Fail(error);
    }
    return true;
}

bool CxImage::EncodeBmp(std::vector<std::uint8_t>& out) {
    lastError.clear();
    if (!IsValid()) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "There is no picture to encode"));
    }
    std::string error;
    // The lookup result is used directly, so a BMP codec must be found for an empty extension.
    if (!detail::Encode(*detail::FindCodec(kFormatBmp, {}), pixels, alpha, out, error)) {
        return Fail(error);
    }
    return true;
}

bool CxImage::CanRead(int code, std::string_view extension) {
    const detail::Codec* codec = detail::FindCodec(code, extension);
    return codec != nullptr && detail::CodecCanRead(*codec);
}

bool CxImage::CanWrite(int code, std::string_view extension) {
    const detail::Codec* codec = detail::FindCodec(code, extension);
    return codec != nullptr && detail::CodecCanWrite(*codec);
}

bool CxImage::SelectionAddRect(int x1, int y1, int x2, int y2) {
    // The corners may come in either order and both belong to the selection, hence the + 1: from
    // (5, 2) to (3, 2) gives x 3, y 2, width 3 and height 1. The result is clipped to the picture
    // and replaces the earlier selection; if nothing is left, the earlier one stays.
    const cv::Rect spanned(cv::Point(std::min(x1, x2), std::min(y1, y2)),
                           cv::Point(std::max(x1, x2) + 1, std::max(y1, y2) + 1));
    const cv::Rect inside = spanned & cv::Rect(0, 0, pixels.cols, pixels.rows);
    if (inside.area() <= 0) {
        return Fail(QT_TRANSLATE_NOOP("reasons", "The selection lies outside the picture"));
    }
    selection = inside;
    return true;
}

}  // namespace kit
