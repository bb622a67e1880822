// A JPEG's EXIF block through libexif: the standard tags where EXIF has them, the rest of the record and the
// scale as Halvicap's key=value lines in the user comment.
#include "kit/ExifBlock.h"

#include <libexif/exif-data.h>
#include <libexif/exif-loader.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace kit {
namespace {

// Carries a PictureMetadata record into a JPEG and back. InsertExif has ExifSegment build the
// block and splices it in as an APP1 segment; ReadExif parses a block into a fresh record.
// CommentLines and ReadCommentLines are the two halves of the user comment and share the prefix
// and the character code, so a change to one needs the same change in the other. This byte order
// governs writing only; reading asks the block for its own.
constexpr ExifByteOrder kOrder = EXIF_BYTE_ORDER_INTEL;
// The user comment starts with its character code: plain ASCII here (values are escaped).
constexpr char kAsciiCode[8] = {'A', 'S', 'C', 'I', 'I', 0, 0, 0};
// Marks the program's own lines; on reading, lines without it are skipped, so comments from other
// software do no harm to the record.
constexpr std::string_view kPrefix = "halvicap.";

struct ExifDataUnref {
    void operator()(ExifData* data) const { exif_data_unref(data); }
};
using ExifHandle = std::unique_ptr<ExifData, ExifDataUnref>;

// A new entry of `format` holding `size` bytes, owned by the IFD.
ExifEntry* AddEntry(ExifData* exif, ExifIfd ifd, ExifTag tag, ExifFormat format, size_t components) {
    // The entry and the IFD take their own references, so the two unrefs at the end drop just the
    // local ones. The returned pointer is borrowed and lives as long as exif. Callers add a tag at
    // most once per IFD.
    ExifMem* memory = exif_mem_new_default();
    ExifEntry* entry = exif_entry_new_mem(memory);
    const size_t size = components * size_t(exif_format_get_size(format));
    entry->data = static_cast<unsigned char*>(exif_mem_alloc(memory, ExifLong(size)));
    entry->size = static_cast<unsigned int>(size);
    entry->tag = tag;
    entry->format = format;
    entry->components = components;
    exif_content_add_entry(exif->ifd[ifd], entry);
    exif_mem_unref(memory);
    exif_entry_unref(entry);
    return entry;
}

// An empty text writes no tag at all, which Text reads back as empty. The size includes the
// closing NUL, which EXIF counts as part of an ASCII value.
void AddText(ExifData* exif, ExifIfd ifd, ExifTag tag, const std::string& text) {
    if (text.empty()) {
        return;
    }
    ExifEntry* entry = AddEntry(exif, ifd, tag, EXIF_FORMAT_ASCII, text.size() + 1);
    std::memcpy(entry->data, text.c_str(), text.size() + 1);
}

// Gives an empty string for a tag that is absent, empty or not ASCII. The length stops at the
// first NUL or at the entry's size, so a value without a closing NUL is not read past its end.
std::string Text(ExifData* exif, ExifIfd ifd, ExifTag tag) {
    ExifEntry* entry = exif_content_get_entry(exif->ifd[ifd], tag);
    if (entry == nullptr || entry->format != EXIF_FORMAT_ASCII || entry->size == 0) {
        return {};
    }
    return std::string(reinterpret_cast<const char*>(entry->data),
                       strnlen(reinterpret_cast<const char*>(entry->data), entry->size));
}

// The sign is taken from the whole value and the parts from its magnitude, so -330 gives "-05:30"
// and -30 gives "-00:30" rather than losing its sign.
std::string OffsetText(int minutes) {
    char text[16];
    std::snprintf(text, sizeof text, "%c%02d:%02d", minutes < 0 ? '-' : '+', std::abs(minutes) / 60,
                  std::abs(minutes) % 60);
    return text;
}

// What the standard tags cannot hold, as the TIFF description holds it.
std::string CommentLines(const PictureMetadata& metadata) {
    // The scale line comes before the calibration line because the reader replaces the whole
    // scale, name included, when it meets the scale.
    std::string lines = std::string(kPrefix) + "scale=" + ScaleText(metadata.scale) + "\n";
    if (metadata.scale.Known() && !metadata.scale.name.empty()) {
        lines += std::string(kPrefix) + "calibration=" + EscapeValue(metadata.scale.name) + "\n";
    }
    // Values go in as CaptureFields returns them; a bare newline in one would split its line on
    // reading.
    for (const auto& [key, value] : CaptureFields(metadata.capture)) {
        lines += std::string(kPrefix) + key + "=" + value + "\n";
    }
    return lines;
}

// Splits at the first '=' of each line, so a value may itself contain that sign. The last line
// needs no newline: both the line's end and the prefix removed are capped at the text's size.
void ReadCommentLines(std::string_view text, PictureMetadata& metadata) {
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(text.size(), end + 1));
        const size_t equals = line.find('=');
        if (equals == line.npos || line.substr(0, kPrefix.size()) != kPrefix) {
            continue;
        }
        const std::string_view key = line.substr(kPrefix.size(), equals - kPrefix.size());
        const std::string_view value = line.substr(equals + 1);
        if (key == "scale") {
            if (const std::optional<PictureScale> scale = ParseScaleText(value)) {
                metadata.scale = *scale;
            } else {
                // An unreadable scale is reported in the record instead of failing the read, so
                // the other fields survive.
                metadata.scaleProblem = "the picture's EXIF comment gives the scale \"" + std::string(value) +
                                        "\", which cannot be read";
            }
        } else if (key == "calibration") {
            metadata.scale.name = UnescapeValue(value);
        } else {
            ReadCaptureField(metadata.capture, key, value);
        }
    }
    // A calibration name means nothing without a scale, so it is dropped when the scale line was
    // missing or unreadable.
    if (!metadata.scale.Known()) {
        metadata.scale.name.clear();
    }
}

}  // namespace

// Returns an empty vector when libexif gives no data object or no saved bytes, which InsertExif
// takes as failure. Time tags are written only for a known capture, but the user comment is
// written in every case.
std::vector<std::uint8_t> ExifSegment(const PictureMetadata& metadata) {
    const ExifHandle exif(exif_data_new());
    if (!exif) {
        return {};
    }
    exif_data_set_byte_order(exif.get(), kOrder);
    const CaptureRecord& capture = metadata.capture;
    AddText(exif.get(), EXIF_IFD_0, EXIF_TAG_MAKE, capture.make);
    AddText(exif.get(), EXIF_IFD_0, EXIF_TAG_MODEL, capture.model);
    AddText(exif.get(), EXIF_IFD_0, EXIF_TAG_SOFTWARE,
            capture.software.empty() ? SoftwareName() : capture.software);
    if (capture.Known()) {
        const std::string time = TiffDateTime(capture);
        AddText(exif.get(), EXIF_IFD_0, EXIF_TAG_DATE_TIME, time);
        AddText(exif.get(), EXIF_IFD_EXIF, EXIF_TAG_DATE_TIME_ORIGINAL, time);
        AddText(exif.get(), EXIF_IFD_EXIF, EXIF_TAG_SUB_SEC_TIME_ORIGINAL, Milliseconds(capture));
        AddText(exif.get(), EXIF_IFD_EXIF, EXIF_TAG_OFFSET_TIME_ORIGINAL,
                OffsetText(capture.utcOffsetMinutes));
    }
    if (capture.exposureMs > 0) {
        // Microseconds over a million: exact for every exposure the cameras take.
        ExifEntry* entry =
            AddEntry(exif.get(), EXIF_IFD_EXIF, EXIF_TAG_EXPOSURE_TIME, EXIF_FORMAT_RATIONAL, 1);
        exif_set_rational(entry->data, kOrder, {ExifLong(std::llround(capture.exposureMs * 1000)), 1000000});
    }
    AddText(exif.get(), EXIF_IFD_EXIF, EXIF_TAG_BODY_SERIAL_NUMBER, capture.serial);
    const std::string comment = CommentLines(metadata);
    ExifEntry* entry = AddEntry(exif.get(), EXIF_IFD_EXIF, EXIF_TAG_USER_COMMENT, EXIF_FORMAT_UNDEFINED,
                                sizeof kAsciiCode + comment.size());
    std::memcpy(entry->data, kAsciiCode, sizeof kAsciiCode);
    std::memcpy(entry->data + sizeof kAsciiCode, comment.data(), comment.size());

    unsigned char* saved = nullptr;
    unsigned int size = 0;
    exif_data_save_data(exif.get(), &saved, &size);
    if (saved == nullptr) {
        return {};
    }
    // Copied first, because the saved buffer is a separate allocation that must be freed here.
    std::vector<std::uint8_t> block(saved, saved + size);
    std::free(saved);
    return block;
}

// The checks come before the insertion, so a false result leaves jpeg unchanged.
bool InsertExif(std::vector<std::uint8_t>& jpeg, const PictureMetadata& metadata) {
    const std::vector<std::uint8_t> block = ExifSegment(metadata);
    // A segment's length counts its own two bytes but not the marker. It has 16 bits, so the block
    // can hold at most 65533 bytes.
    const size_t length = block.size() + 2;
    if (block.empty() || length > 0xFFFF || jpeg.size() < 4 || jpeg[0] != 0xFF || jpeg[1] != 0xD8) {
        return false;
    }
    // After JFIF's APP0 segment when there is one, which readers expect first.
    size_t at = 2;
    if (jpeg[2] == 0xFF && jpeg[3] == 0xE0 && jpeg.size() >= 6) {
        // The APP0 length is big-endian and counts from offset 4: the bytes 00 10 mean 16, so the
        // new segment goes in at offset 20.
        at = 4 + (size_t(jpeg[4]) << 8 | jpeg[5]);
        if (at > jpeg.size()) {
            return false;
        }
    }
    std::vector<std::uint8_t> segment = {0xFF, 0xE1, std::uint8_t(length >> 8), std::uint8_t(length & 0xFF)};
    segment.insert(segment.end(), block.begin(), block.end());
    jpeg.insert(jpeg.begin() + std::ptrdiff_t(at), segment.begin(), segment.end());
    return true;
}

// Returns nullopt when neither of the two IFDs read here has an entry. Otherwise absent tags leave
// their fields empty or at their defaults.
std::optional<PictureMetadata> ReadExif(std::span<const std::uint8_t> jpeg) {
    const ExifHandle exif(exif_data_new_from_data(jpeg.data(), static_cast<unsigned int>(jpeg.size())));
    if (!exif || exif->ifd[EXIF_IFD_0]->count + exif->ifd[EXIF_IFD_EXIF]->count == 0) {
        return std::nullopt;
    }
    PictureMetadata metadata;
    CaptureRecord& capture = metadata.capture;
    capture.make = Text(exif.get(), EXIF_IFD_0, EXIF_TAG_MAKE);
    capture.model = Text(exif.get(), EXIF_IFD_0, EXIF_TAG_MODEL);
    capture.software = Text(exif.get(), EXIF_IFD_0, EXIF_TAG_SOFTWARE);
    capture.serial = Text(exif.get(), EXIF_IFD_EXIF, EXIF_TAG_BODY_SERIAL_NUMBER);
    const std::string time = Text(exif.get(), EXIF_IFD_EXIF, EXIF_TAG_DATE_TIME_ORIGINAL);
    // 19 characters is the fixed EXIF form, with colons in the date and a space before the time;
    // other lengths leave the time unset.
    if (time.size() == 19) {
        std::string iso = time.substr(0, 4) + "-" + time.substr(5, 2) + "-" + time.substr(8, 2) + "T" +
                          time.substr(11, 8) + "." +
                          Text(exif.get(), EXIF_IFD_EXIF, EXIF_TAG_SUB_SEC_TIME_ORIGINAL);
        // Brings the fraction to exactly three digits: "5" becomes "500", "123456" becomes "123"
        // and a missing one "000". The offset is appended afterwards so that it is not cut off.
        iso.resize(23, '0');
        ParseIsoTime(iso + Text(exif.get(), EXIF_IFD_EXIF, EXIF_TAG_OFFSET_TIME_ORIGINAL), capture);
    }
    if (ExifEntry* entry = exif_content_get_entry(exif->ifd[EXIF_IFD_EXIF], EXIF_TAG_EXPOSURE_TIME);
        entry != nullptr && entry->format == EXIF_FORMAT_RATIONAL && entry->size >= 8) {
        // Numerator and denominator are in seconds, so 12500 / 1000000 reads back as 12.5 ms. A
        // zero denominator is skipped to avoid dividing by it.
        const ExifRational exposure = exif_get_rational(entry->data, exif_data_get_byte_order(exif.get()));
        if (exposure.denominator != 0) {
            capture.exposureMs = 1000.0 * exposure.numerator / exposure.denominator;
        }
    }
    // Only the five letters of the code are compared, not its padding, yet all eight bytes are
    // skipped. The size check ensures at least one character follows them.
    if (ExifEntry* entry = exif_content_get_entry(exif->ifd[EXIF_IFD_EXIF], EXIF_TAG_USER_COMMENT);
        entry != nullptr && entry->size > sizeof kAsciiCode && std::memcmp(entry->data, kAsciiCode, 5) == 0) {
        ReadCommentLines(std::string_view(reinterpret_cast<const char*>(entry->data) + sizeof kAsciiCode,
                                          entry->size - sizeof kAsciiCode),
                         metadata);
    }
    return metadata;
}

}  // namespace kit
