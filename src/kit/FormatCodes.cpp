// Extension and kind rules of the picture formats, and the dialogs' format table.
#include "kit/FormatCodes.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace kit {
namespace {

// Maps file names and extensions to format codes, and format codes to rows of the file dialogs.
// Two rule tables serve different callers: one matches the first three characters of an extension,
// the other the last characters of a path. Both are searched in order on lower-cased text. A third
// table holds the dialog rows, from which the filter index and the extensions for a code are
// derived. The tables are constant, so pointers to rows stay valid while the program runs.
std::string Lower(std::string_view text) {
    std::string out(text);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which bytes above 127 have where char is signed.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The input is cut to three characters and lower-cased before the comparison, so a prefix must be
// three lower-case characters to match. "jpeg" is found through "jpe" and "tiff" through "tif".
struct PrefixRule {
    const char* prefix;  // first three characters of the extension
    int code;
};

// Checked in this order; the first match wins.
constexpr PrefixRule kExtensionRules[] = {
    {"bmp", kFormatBmp},  {"jpg", kFormatJpeg}, {"jpe", kFormatJpeg}, {"jfi", kFormatJpeg},
    {"gif", kFormatGif},  {"png", kFormatPng},  {"ico", kFormatIco},  {"cur", kFormatIco},
    {"tif", kFormatTiff}, {"tga", kFormatTga},  {"pcx", kFormatPcx},  {"wbm", kFormatWbmp},
    {"wmf", kFormatWmf},  {"emf", kFormatWmf},  {"jp2", kFormatJp2},  {"j2k", kFormatJp2},
    {"jpc", kFormatJpc},  {"j2c", kFormatJpc},  {"pgx", kFormatPgx},  {"ras", kFormatRas},
    {"pnm", kFormatPnm},  {"pgm", kFormatPnm},  {"ppm", kFormatPnm},  {"mng", kFormatMng},
    {"jng", kFormatMng},  {"ska", kFormatSka},  {"psd", kFormatPsd},  {"nef", kFormatRaw},
    {"crw", kFormatRaw},  {"cr2", kFormatRaw},  {"dng", kFormatRaw},  {"arw", kFormatRaw},
    {"erf", kFormatRaw},  {"3fr", kFormatRaw},  {"dcr", kFormatRaw},  {"raw", kFormatRaw},
    {"x3f", kFormatRaw},  {"mef", kFormatRaw},  {"raf", kFormatRaw},  {"mrw", kFormatRaw},
    {"pef", kFormatRaw},  {"sr2", kFormatRaw},  {"orf", kFormatRaw},
};

// Suffixes are lower-case and at most four characters, as PictureKindOf looks at no more of the
// path. "wbmp" has to stand before "bmp", which would otherwise match the same names.
struct SuffixRule {
    const char* suffix;
    int kind;
};

// The thumbnail list's rule, in order: the four-letter endings are tested where the table says so.
constexpr SuffixRule kKindRules[] = {
    {"wbmp", kFormatWbmp}, {"bmp", kFormatBmp},    {"gif", kFormatGif},   {"jpg", kFormatJpeg},
    {"jpeg", kFormatJpeg}, {"png", kFormatPng},    {"mng", kFormatMng},   {"jng", kFormatMng},
    {"ico", kFormatIco},   {"tif", kFormatTiff},   {"tiff", kFormatTiff}, {"tga", kFormatTga},
    {"pcx", kFormatPcx},   {"wmf", kFormatWmf},    {"emf", kFormatWmf},   {"j2k", kFormatJp2},
    {"jp2", kFormatJp2},   {"j2c", kFormatJpc},    {"jpc", kFormatJpc},   {"pgx", kFormatPgx},
    {"ras", kFormatRas},   {"pnm", kFormatPnm},    {"pgm", kFormatPnm},   {"ppm", kFormatPnm},
    {"avi", kKindVideo},   {"raw", kKindRawFrame},
};

// The row order is the order in the dialogs and decides the filter index. The first pattern of a
// row also supplies its extension, so reordering patterns changes the names given to files. The
// array size has to follow the number of rows.
constexpr std::array<ImageFileType, 17> kImageFileTypes{{
    {kFormatAllSupported, true, true, "Supported files",
     "*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.ico;*.tif;*.tiff;*.tga;*.pcx;*.wbmp;*.wmf;*.emf;*.j2k;*.jp2;*.jbg;"
     "*.j2c;*.jpc;*.pgx;*.pnm;*.pgm;*.ppm;*.ras"},
    {kFormatBmp, true, true, "BMP files", "*.bmp"},
    {kFormatGif, true, true, "GIF files", "*.gif"},
    {kFormatJpeg, true, true, "JPG files", "*.jpg;*.jpeg"},
    {kFormatPng, true, true, "PNG files", "*.png"},
    {kFormatMng, true, true, "MNG files", "*.mng;*.jng;*.png"},
    {kFormatIco, true, true, "ICO CUR files", "*.ico;*.cur"},
    {kFormatTiff, true, true, "TIF files", "*.tif;*.tiff"},
    {kFormatTga, true, true, "TGA files", "*.tga"},
    {kFormatPcx, true, true, "PCX files", "*.pcx"},
    {kFormatWbmp, true, true, "WBMP files", "*.wbmp"},
    {kFormatWmf, true, false, "WMF EMF files", "*.wmf;*.emf"},
    {kFormatJp2, true, true, "JP2 files", "*.j2k;*.jp2"},
    {kFormatJpc, true, true, "JPC files", "*.j2c;*.jpc"},
    {kFormatPgx, true, true, "PGX files", "*.pgx"},
    {kFormatRas, true, true, "RAS files", "*.ras"},
    {kFormatPnm, true, true, "PNM files", "*.pnm;*.pgm;*.ppm"},
}};

bool EndsWith(std::string_view text, std::string_view suffix) {
    // The size test comes first because the unsigned subtraction would wrap for a text shorter
    // than the suffix.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

std::string ExtensionOf(std::string_view path) {
    const size_t slash = path.find_last_of("/\\");
    // The folder part is removed before the dot is sought, so "a.b/file" has no extension instead
    // of "b/file". The result is lower-case and without the dot: "scan.old.TIF" gives "tif".
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string() : Lower(name.substr(dot + 1));
}

int FormatFromExtension(std::string_view extension) {
    // Expects the extension without its dot, as ExtensionOf returns it. Fewer than three
    // characters are allowed and match no rule.
    const std::string head = Lower(extension.substr(0, 3));
    for (const PrefixRule& rule : kExtensionRules) {
        if (head == rule.prefix) {
            return rule.code;
        }
    }
    return kFormatUnknown;
}

int PictureKindOf(std::string_view path) {
    // No dot is required before the ending: "a.tif" is tested as ".tif", and a file named just
    // "gif" counts as a GIF. A path that matches no rule gives 0.
    const std::string lower = Lower(path.substr(path.size() > 4 ? path.size() - 4 : 0));
    for (const SuffixRule& rule : kKindRules) {
        if (EndsWith(lower, rule.suffix)) {
            return rule.kind;
        }
    }
    return 0;
}

std::span<const ImageFileType> ImageFileTypes() {
    return kImageFileTypes;
}

const ImageFileType* FindImageFileType(int code) {
    for (const ImageFileType& row : kImageFileTypes) {
        if (row.code == code) {
            return &row;
        }
    }
    return nullptr;
}

std::vector<const ImageFileType*> DialogRows(bool open) {
    std::vector<const ImageFileType*> rows;
    for (const ImageFileType& row : kImageFileTypes) {
        if (open ? row.offeredForOpen : row.offeredForSave) {
            rows.push_back(&row);
        }
    }
    return rows;
}

int DialogFilterIndex(int code, bool open) {
    // An unknown format starts at the BMP row. Indices count from 1 among the rows offered, so
    // BMP, second in the table, gives 2. A code without an offered row gives 1, the first row.
    const int start = code != kFormatUnknown ? code : kFormatBmp;
    const std::vector<const ImageFileType*> rows = DialogRows(open);
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]->code == start) {
            return static_cast<int>(i) + 1;
        }
    }
    return 1;
}

namespace {

// Characters first + 1 to 5 (counted from 1) of a row's patterns.
std::string PatternCharacters(int code, size_t first) {
    const ImageFileType* row = FindImageFileType(code);
    // For "*.jpg;*.jpeg", a first of 2 takes three characters, "jpg", and a first of 1 takes four,
    // ".jpg". A code without a row gives an empty string.
    return row != nullptr ? std::string(row->patterns).substr(first, 5 - first) : std::string();
}

}  // namespace

std::string DefaultExtension(int code) {
    return PatternCharacters(code != kFormatUnknown ? code : kFormatBmp, 2);
}

// Keeps the dot, and unlike DefaultExtension does not replace an unknown format with BMP.
std::string ProposedExtension(int code) {
    return PatternCharacters(code, 1);
}

}  // namespace kit
