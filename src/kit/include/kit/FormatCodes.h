// The imaging kit's picture format codes, the extension rules that map file names to them and the
// format table the file dialogs are built from.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// Format codes as pictures, files and dialogs use them. The numbers are fixed: they travel between
// the picture list, the documents and the kit as plain integers.
enum FormatCode : int {
    kFormatAllSupported = -1,  // only in the dialog table: every supported format together
    kFormatUnknown = 0,
    kFormatBmp = 1,
    kFormatGif = 2,
    kFormatJpeg = 3,
    kFormatPng = 4,
    kFormatIco = 5,
    kFormatTiff = 6,
    kFormatTga = 7,
    kFormatPcx = 8,
    kFormatWbmp = 9,
    kFormatWmf = 10,
    kFormatJp2 = 11,
    kFormatJpc = 12,
    kFormatPgx = 13,
    kFormatPnm = 14,
    kFormatRas = 15,
    kFormatJbig = 16,
    kFormatMng = 17,
    kFormatSka = 18,
    kFormatRaw = 19,
    kFormatPsd = 20,
};

// Picture kinds of the thumbnail list: the format codes 1 to 17 plus these two.
inline constexpr int kKindVideo = 21;
inline constexpr int kKindRawFrame = 22;

// The extension of a path: the text after the last '.' of its file name, lower-cased; empty when
// the file name has no '.'. Dots in folder names do not count.
std::string ExtensionOf(std::string_view path);

// Extension (lower case, without the dot) to format code: the first three characters decide, so
// "jpeg" and "tiff" map like "jpg" and "tif". Unknown extensions give kFormatUnknown.
int FormatFromExtension(std::string_view extension);

// The format code for a path by its extension.
inline int FormatFromPath(std::string_view path) {
    return FormatFromExtension(ExtensionOf(path));
}

// The thumbnail list's own rule: only the end of the path counts (no dot needed), compared without
// regard to case; 0 means "not a picture", kKindVideo and kKindRawFrame are not kit formats.
int PictureKindOf(std::string_view path);

// One row of the file dialogs' format table.
struct ImageFileType {
    int code;
    bool offeredForOpen;
    bool offeredForSave;
    const char* description;
    const char* patterns;  // "*.jpg;*.jpeg"
};

// The 17 rows in dialog order; the first is "Supported files".
std::span<const ImageFileType> ImageFileTypes();

// The row of a format code, or nullptr when the code has none.
const ImageFileType* FindImageFileType(int code);

// The rows a dialog offers (open or save), in table order.
std::vector<const ImageFileType*> DialogRows(bool open);

// The dialog's starting filter for a format: 1 + its position among the offered rows (1-based, so
// "Supported files" is 1 and BMP 2); 1 when the format has no row. Code 0 starts at BMP.
int DialogFilterIndex(int code, bool open);

// Characters 3 to 5 of a format's patterns: "jpg" for "*.jpg;*.jpeg", "bmp" for the supported
// files row; empty when the format has no row. Code 0 gives BMP's.
std::string DefaultExtension(int code);

// Characters 2 to 5 of a format's patterns: ".jpg"; empty when the format has no row (code 0
// included).
std::string ProposedExtension(int code);

}  // namespace kit
