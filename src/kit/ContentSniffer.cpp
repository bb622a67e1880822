// Format detection from a file's content, for files whose extension is missing or wrong.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "Codecs.h"

namespace kit::detail {
namespace {

struct Signature {
    size_t offset;
    std::string_view bytes;
    const char* name;
};

using namespace std::string_view_literals;

// Unambiguous signatures first; camera raw files built on TIFF are read as TIFF here, the
// others have their own signatures.
constexpr Signature kSignatures[] = {
    {0, "\x89PNG\r\n\x1a\n"sv, "PNG"},
    {0, "\x8aMNG\r\n\x1a\n"sv, "MNG"},
    {0, "\x8bJNG\r\n\x1a\n"sv, "JNG"},
    {0, "\xff\xd8\xff"sv, "JPEG"},
    {0, "GIF87a"sv, "GIF"},
    {0, "GIF89a"sv, "GIF"},
    {0, "\0\0\0\x0cjP  \r\n\x87\n"sv, "JP2"},
    {0, "\xff\x4f\xff\x51"sv, "JPC"},
    {0, "II*\0"sv, "TIFF"},
    {0, "MM\0*"sv, "TIFF"},
    {0, "II+\0"sv, "TIFF"},
    {0, "MM\0+"sv, "TIFF"},
    {0, "8BPS"sv, "PSD"},
    {0, "\x59\xa6\x6a\x95"sv, "RAS"},
    {0, "\xd7\xcd\xc6\x9a"sv, "WMF"},
    {0, "\x01\0\x09\0"sv, "WMF"},
    {0, "\x02\0\x09\0"sv, "WMF"},
    {40, " EMF"sv, "EMF"},
    {0, "PG ML"sv, "PGX"},
    {0, "PG LM"sv, "PGX"},
    {0, "II\x1a\0\0\0HEAPCCDR"sv, "RAW"},
    {0, "FUJIFILM"sv, "RAW"},
    {0, "FOVb"sv, "RAW"},
    {0, "\0MRM"sv, "RAW"},
    {0, "IIRO"sv, "RAW"},
    {0, "IIRS"sv, "RAW"},
    {0, "MMOR"sv, "RAW"},
    {0, "IIU\0"sv, "RAW"},
    {0, "BM"sv, "BMP"},
};

bool Matches(std::span<const std::uint8_t> bytes, const Signature& sig) {
    return bytes.size() >= sig.offset + sig.bytes.size() &&
           std::memcmp(bytes.data() + sig.offset, sig.bytes.data(), sig.bytes.size()) == 0;
}

bool LooksLikePnm(std::span<const std::uint8_t> b) {
    return b.size() >= 3 && b[0] == 'P' && b[1] >= '1' && b[1] <= '7' && std::isspace(b[2]);
}

bool LooksLikeIcon(std::span<const std::uint8_t> b, int type) {
    return b.size() >= 6 && b[0] == 0 && b[1] == 0 && b[2] == type && b[3] == 0 && (b[4] | b[5]) != 0;
}

bool LooksLikePcx(std::span<const std::uint8_t> b) {
    return b.size() >= 128 && b[0] == 0x0a && b[1] <= 5 && b[2] == 1 &&
           (b[3] == 1 || b[3] == 2 || b[3] == 4 || b[3] == 8);
}

// TGA has no leading signature; version 2 files end with one.
bool LooksLikeTga(std::span<const std::uint8_t> b) {
    constexpr std::string_view footer = "TRUEVISION-XFILE.\0"sv;
    if (b.size() >= 26 + footer.size() &&
        std::memcmp(b.data() + b.size() - footer.size(), footer.data(), footer.size()) == 0) {
        return true;
    }
    const int imageType = b.size() >= 18 ? b[2] : -1;
    const bool knownType = imageType == 1 || imageType == 2 || imageType == 3 || imageType == 9 ||
                           imageType == 10 || imageType == 11;
    const int depth = b.size() >= 18 ? b[16] : 0;
    return knownType && b[1] <= 1 && (depth == 8 || depth == 15 || depth == 16 || depth == 24 || depth == 32);
}

}  // namespace

const char* SniffFormat(std::span<const std::uint8_t> bytes, bool signaturesOnly) {
    for (const Signature& sig : kSignatures) {
        if (Matches(bytes, sig)) {
            return sig.name;
        }
    }
    if (signaturesOnly) {
        return nullptr;
    }
    if (LooksLikePnm(bytes)) {
        return "PNM";
    }
    if (LooksLikeIcon(bytes, 1)) {
        return "ICO";
    }
    if (LooksLikeIcon(bytes, 2)) {
        return "CUR";
    }
    if (LooksLikePcx(bytes)) {
        return "PCX";
    }
    if (LooksLikeTga(bytes)) {
        return "TGA";
    }
    return nullptr;
}

bool ReadJpegSize(std::span<const std::uint8_t> b, int& width, int& height, int& components) {
    size_t i = 2;
    while (i + 4 <= b.size()) {
        if (b[i] != 0xff) {
            return false;
        }
        const std::uint8_t marker = b[i + 1];
        if (marker == 0xff) {  // fill byte
            ++i;
            continue;
        }
        const size_t length = (size_t(b[i + 2]) << 8) | b[i + 3];
        const bool frame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            if (i + 10 > b.size()) {
                return false;
            }
            height = (b[i + 5] << 8) | b[i + 6];
            width = (b[i + 7] << 8) | b[i + 8];
            components = b[i + 9];
            return width > 0 && height > 0;
        }
        if (marker == 0xda || length < 2) {
            return false;
        }
        i += 2 + length;
    }
    return false;
}

namespace {

// Sides are capped here, so that their product never overflows; beyond it a picture is too large anyway.
constexpr long long kSideCap = 1LL << 31;

// Bounds-checked reads of the header fields; every reader answers false past the end of the bytes.
struct HeaderBytes {
    std::span<const std::uint8_t> b;
    bool bigEndian = false;

    bool Has(size_t at, size_t count) const { return at <= b.size() && count <= b.size() - at; }
    bool Get(size_t at, size_t count, std::uint64_t& value) const {
        if (!Has(at, count)) {
            return false;
        }
        value = 0;
        for (size_t i = 0; i < count; ++i) {
            const std::uint64_t byte = b[at + (bigEndian ? i : count - 1 - i)];
            value = (value << 8) | byte;
        }
        return true;
    }
};

// The first image directory's ImageWidth (256), ImageLength (257), BitsPerSample (258, the first sample's)
// and SamplesPerPixel (277), of classic and big TIFF alike.
bool ReadTiffSize(std::span<const std::uint8_t> b, ClaimedSize& claim) {
    HeaderBytes h{b, b.size() >= 2 && b[0] == 'M'};
    const bool big = b.size() >= 4 && (b[2] == '+' || b[3] == '+');
    const size_t offsetBytes = big ? 8 : 4;  // also the size of an entry's count field
    const size_t countBytes = big ? 8 : 2;
    const size_t entryBytes = big ? 20 : 12;
    std::uint64_t directory = 0;
    std::uint64_t entries = 0;
    if (!h.Get(big ? 8 : 4, offsetBytes, directory) || directory > b.size() ||
        !h.Get(directory, countBytes, entries)) {
        return false;
    }
    std::uint64_t found[2] = {0, 0};
    bool seen[2] = {false, false};
    std::uint64_t bits = 1;
    std::uint64_t samples = 1;
    for (std::uint64_t i = 0; i < entries; ++i) {
        const size_t entry = directory + countBytes + i * entryBytes;
        std::uint64_t tag = 0;
        std::uint64_t type = 0;
        std::uint64_t count = 0;
        if (!h.Has(entry, entryBytes) || !h.Get(entry, 2, tag) || !h.Get(entry + 2, 2, type) ||
            !h.Get(entry + 4, offsetBytes, count)) {
            break;
        }
        if (tag != 256 && tag != 257 && tag != 258 && tag != 277) {
            continue;
        }
        // SHORT, LONG or LONG8, left-justified in the value field, or elsewhere when they do not fit.
        const size_t valueBytes = type == 3 ? 2 : type == 4 ? 4 : type == 16 ? 8 : 0;
        size_t valueAt = entry + 4 + offsetBytes;
        std::uint64_t elsewhere = 0;
        if (count > 1 && count * valueBytes > offsetBytes && h.Get(valueAt, offsetBytes, elsewhere)) {
            valueAt = static_cast<size_t>(std::min<std::uint64_t>(elsewhere, b.size()));
        }
        std::uint64_t value = 0;
        if (valueBytes == 0 || !h.Get(valueAt, valueBytes, value)) {
            if (tag >= 258) {
                continue;  // the size decides; these only refine it
            }
            return false;
        }
        if (tag == 258) {
            bits = std::clamp<std::uint64_t>(value, 1, 64);
        } else if (tag == 277) {
            samples = std::clamp<std::uint64_t>(value, 1, 65535);
        } else {
            found[tag - 256] = value;
            seen[tag - 256] = true;
        }
    }
    if (!seen[0] || !seen[1]) {
        return false;
    }
    claim.width = static_cast<long long>(std::min<std::uint64_t>(found[0], kSideCap));
    claim.height = static_cast<long long>(std::min<std::uint64_t>(found[1], kSideCap));
    claim.bytesPerPixel = TiffPixelBytes(static_cast<long long>(samples), static_cast<long long>(bits));
    return true;
}

// The size of a PNM (P1 to P6: magic, width, height, maximum value, with comments) or PAM (P7: WIDTH,
// HEIGHT, DEPTH and MAXVAL lines) header. OpenCV decodes bi-level pictures to 8 bits, the rest to 8 or 16.
bool ReadPnmSize(std::span<const std::uint8_t> b, ClaimedSize& claim) {
    if (b.size() < 3 || b[0] != 'P') {
        return false;
    }
    size_t at = 2;
    auto skipBlanksAndComments = [&] {
        while (at < b.size() && (std::isspace(b[at]) || b[at] == '#')) {
            if (b[at] == '#') {
                while (at < b.size() && b[at] != '\n') {
                    ++at;
                }
            } else {
                ++at;
            }
        }
    };
    // Numbers past nine digits are capped: they are too large either way.
    auto number = [&](long long& value) {
        skipBlanksAndComments();
        const size_t start = at;
        value = 0;
        for (; at < b.size() && std::isdigit(b[at]); ++at) {
            value = std::min(value * 10 + (b[at] - '0'), 1'000'000'000LL);
        }
        return at > start;
    };
    const char kind = static_cast<char>(b[1]);
    long long maximum = 255;
    long long depth = kind == '3' || kind == '6' ? 3 : 1;
    if (kind != '7') {
        if (!number(claim.width) || !number(claim.height)) {
            return false;
        }
        if (kind != '1' && kind != '4') {
            number(maximum);
        }
    } else {
        bool haveWidth = false;
        bool haveHeight = false;
        while (at < b.size()) {
            skipBlanksAndComments();
            const std::string_view rest(reinterpret_cast<const char*>(b.data()) + at, b.size() - at);
            auto field = [&](std::string_view name, long long& value) {
                if (!rest.starts_with(name)) {
                    return false;
                }
                at += name.size();
                return number(value);
            };
            if (rest.starts_with("ENDHDR")) {
                break;
            }
            if (field("WIDTH", claim.width)) {
                haveWidth = true;
            } else if (field("HEIGHT", claim.height)) {
                haveHeight = true;
            } else if (!field("DEPTH", depth) && !field("MAXVAL", maximum)) {
                while (at < b.size() && b[at] != '\n') {
                    ++at;
                }
            }
        }
        if (!haveWidth || !haveHeight) {
            return false;
        }
    }
    claim.bytesPerPixel = std::clamp(depth, 1LL, 65535LL) * (maximum > 255 ? 2 : 1);
    return true;
}

// Bytes per decoded pixel of `components` samples of `bits` each (at most 16 bits for JPEG 2000 and PNG).
long long SampleBytes(std::uint64_t components, std::uint64_t bits) {
    return static_cast<long long>(std::clamp<std::uint64_t>(components, 1, 16384) * (bits > 8 ? 2 : 1));
}

// A JPEG 2000 component count (2 bytes) and the first component's depth (1 byte: bits - 1, sign bit on top)
// at `at`, as the SIZ segment and the JP2 image header both keep them.
void ReadJpeg2000Depth(HeaderBytes h, size_t at, ClaimedSize& claim) {
    std::uint64_t components = 0;
    std::uint64_t depth = 0;
    if (h.Get(at, 2, components) && h.Get(at + 2, 1, depth)) {
        claim.bytesPerPixel = SampleBytes(components, (depth & 0x7f) + 1);
    }
}

// The image area of a JPEG 2000 code stream's SIZ segment (Xsiz - XOsiz by Ysiz - YOsiz), with its
// component count (Csiz) and the first component's depth (Ssiz).
bool ReadSizSegment(HeaderBytes h, size_t at, ClaimedSize& claim) {
    std::uint64_t marker = 0;
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    std::uint64_t xOffset = 0;
    std::uint64_t yOffset = 0;
    if (!h.Get(at, 4, marker) || marker != 0xff4fff51 || !h.Get(at + 8, 4, x) || !h.Get(at + 12, 4, y) ||
        !h.Get(at + 16, 4, xOffset) || !h.Get(at + 20, 4, yOffset)) {
        return false;
    }
    claim.width = static_cast<long long>(x) - static_cast<long long>(std::min(xOffset, x));
    claim.height = static_cast<long long>(y) - static_cast<long long>(std::min(yOffset, y));
    ReadJpeg2000Depth(h, at + 40, claim);
    return true;
}

// A JP2 file: the code stream box's SIZ segment, or else the image header box of the header box.
bool ReadJp2Size(std::span<const std::uint8_t> b, ClaimedSize& claim) {
    const HeaderBytes h{b, true};
    size_t at = 0;
    bool fromHeader = false;
    std::uint64_t length = 0;
    std::uint64_t type = 0;
    while (h.Get(at, 4, length) && h.Get(at + 4, 4, type)) {
        size_t contents = at + 8;
        if (length == 1) {  // a 64-bit length follows the type
            if (!h.Get(at + 8, 8, length) || length < 16) {
                return fromHeader;
            }
            contents = at + 16;
        } else if (length == 0) {  // the last box runs to the end
            length = b.size() - at;
        } else if (length < 8) {
            return fromHeader;
        }
        if (type == 0x6a703263) {  // "jp2c"
            return ReadSizSegment(h, contents, claim) || fromHeader;
        }
        if (type == 0x6a703268) {  // "jp2h", whose first box is "ihdr": height, width, components, depth
            std::uint64_t ihdr = 0;
            std::uint64_t y = 0;
            std::uint64_t x = 0;
            if (h.Get(contents + 4, 4, ihdr) && ihdr == 0x69686472 && h.Get(contents + 8, 4, y) &&
                h.Get(contents + 12, 4, x)) {
                claim.width = static_cast<long long>(x);
                claim.height = static_cast<long long>(y);
                ReadJpeg2000Depth(h, contents + 16, claim);
                fromHeader = true;
            }
        }
        if (length > b.size() - at) {
            break;
        }
        at += length;
    }
    return fromHeader;
}

// OpenCV decodes a PNG to grey, grey with alpha, colour or colour with alpha (a palette with
// transparency), of 8 or 16 bits.
long long PngPixelBytes(std::uint64_t bitDepth, std::uint64_t colourType) {
    const std::uint64_t components = colourType == 0 ? 1 : colourType == 4 ? 2 : colourType == 2 ? 3 : 4;
    return SampleBytes(components, bitDepth);
}

bool ReadClaimedSize(std::span<const std::uint8_t> b, std::string_view readAs, ClaimedSize& claim) {
    // A signature decides; a file without one is taken for the format it is read as when that format has
    // no signature either (so a JBIG file that looks like an icon is still checked), else for the format its
    // layout suggests.
    const bool readAsUnsigned = readAs == "JBIG";
    const char* signature = SniffFormat(b, true);
    const char* layout = SniffFormat(b);
    const std::string_view name = signature != nullptr ? signature
                                  : readAsUnsigned     ? readAs
                                  : layout != nullptr  ? layout
                                                       : "";
    const HeaderBytes big{b, true};
    const HeaderBytes little{b, false};
    std::uint64_t w = 0;
    std::uint64_t h = 0;
    if (name == "PNG" && big.Get(16, 4, w) && big.Get(20, 4, h)) {
        claim.width = static_cast<long long>(w);
        claim.height = static_cast<long long>(h);
        std::uint64_t bitDepth = 0;
        std::uint64_t colourType = 0;
        if (big.Get(24, 1, bitDepth) && big.Get(25, 1, colourType)) {
            claim.bytesPerPixel = PngPixelBytes(bitDepth, colourType);
        }
        return true;
    }
    if (name == "BMP" && little.Get(18, 4, w) && little.Get(22, 4, h)) {
        claim.width = std::abs(static_cast<long long>(static_cast<std::int32_t>(w)));
        claim.height =
            std::abs(static_cast<long long>(static_cast<std::int32_t>(h)));  // negative for top-down rows
        return true;
    }
    if (name == "TIFF") {
        return ReadTiffSize(b, claim);
    }
    if (name == "PNM") {
        return ReadPnmSize(b, claim);
    }
    if (name == "JP2") {
        return ReadJp2Size(b, claim);
    }
    if (name == "JPC") {
        return ReadSizSegment(big, 0, claim);
    }
    // The bi-level image header: planes, then the width and height of the lowest resolution layer.
    if (name == "JBIG" && big.Get(4, 4, w) && big.Get(8, 4, h)) {
        claim.width = static_cast<long long>(w);
        claim.height = static_cast<long long>(h);
        return true;
    }
    int jpegWidth = 0;
    int jpegHeight = 0;
    int components = 0;
    if (name == "JPEG" && ReadJpegSize(b, jpegWidth, jpegHeight, components)) {
        claim.width = jpegWidth;
        claim.height = jpegHeight;
        claim.bytesPerPixel = SampleBytes(static_cast<std::uint64_t>(components), 8);
        return true;
    }
    return false;
}

}  // namespace

bool ReadHeaderSize(std::span<const std::uint8_t> b, ClaimedSize& claim, std::string_view readAs) {
    ClaimedSize read;
    if (!ReadClaimedSize(b, readAs, read)) {
        return false;
    }
    claim.width = std::clamp(read.width, 0LL, kSideCap);
    claim.height = std::clamp(read.height, 0LL, kSideCap);
    claim.bytesPerPixel = std::max(read.bytesPerPixel, 1LL);
    return true;
}

bool JpegLooksComplete(std::span<const std::uint8_t> b) {
    // Padding after the end marker is common; a missing end marker means the file was cut short.
    const size_t tail = std::min<size_t>(b.size(), 4096);
    for (size_t i = b.size() - tail; i + 1 < b.size(); ++i) {
        if (b[i] == 0xff && b[i + 1] == 0xd9) {
            return true;
        }
    }
    return false;
}

}  // namespace kit::detail
