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

bool ReadHeaderSize(std::span<const std::uint8_t> b, long long& width, long long& height) {
    auto big32 = [&b](size_t at) {
        return (static_cast<long long>(b[at]) << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
    };
    auto little32 = [&b](size_t at) {
        return static_cast<long long>(static_cast<std::int32_t>(
            b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24)));
    };
    const char* format = SniffFormat(b, true);
    if (format == nullptr) {
        return false;
    }
    const std::string_view name(format);
    if (name == "PNG" && b.size() >= 24) {
        width = big32(16);
        height = big32(20);
        return true;
    }
    if (name == "BMP" && b.size() >= 26) {
        width = std::abs(little32(18));
        height = std::abs(little32(22));  // negative for top-down rows
        return true;
    }
    int w = 0;
    int h = 0;
    int components = 0;
    if (name == "JPEG" && ReadJpegSize(b, w, h, components)) {
        width = w;
        height = h;
        return true;
    }
    return false;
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
