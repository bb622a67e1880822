// The table of capture file types (camera/CaptureFileTypes.h).
#include "camera/CaptureFileTypes.h"

#include <algorithm>
#include <array>

#include "StillWriter.h"

namespace camera {
namespace {

// The file-save section's order.
constexpr std::array<CaptureFileType, 6> kTypes = {{
    {.code = kFileBmp, .name = "bmp", .extension = ".bmp", .writer = &zorizided::WriteBmp},
    {.code = kFileJpg,
     .name = "jpg",
     .extension = ".jpg",
     .codecModule = true,
     .writer = &zorizided::WriteJpeg},
    {.code = kFileTif,
     .name = "tif",
     .extension = ".tif",
     .sixteenBit = true,
     .codecModule = true,
     .compresses = true,
     .writer = &zorizided::WriteTiff,
     .stack = &zorizided::NewImageJStack},
    {.code = kFileOmeTif,
     .name = "ome-tif",
     .extension = ".ome.tif",
     .sixteenBit = true,
     .codecModule = true,
     .compresses = true,
     .writer = &zorizided::WriteOmeTiff,
     .stack = &zorizided::NewOmeStack},
    {.code = kFileRaw,
     .name = "raw",
     .extension = ".raw",
     .sixteenBit = true,
     .sensorFrame = true,
     .writer = &zorizided::WriteRawStill},
    {.code = kFileAvi, .name = "avi", .extension = ".avi", .video = true},
}};

}  // namespace

// The span views the static table itself, so it stays valid for the whole program and lists the
// rows in the order they are written above.
std::span<const CaptureFileType> CaptureFileTypes() {
    return kTypes;
}

// Searches the table row by row. An unknown code gives null, which ExtensionOf in
// CaptureNaming.cpp turns into an empty extension. The pointer refers to a row of the static
// table, so the caller must not free it.
const CaptureFileType* FindCaptureFileType(int code) {
    const auto row =
        std::find_if(kTypes.begin(), kTypes.end(), [&](const auto& t) { return t.code == code; });
    return row == kTypes.end() ? nullptr : &*row;
}

// The same search by short name, compared exactly and with case: "tif" finds its row, while "TIF"
// and ".tif" give null.
const CaptureFileType* CaptureFileTypeNamed(std::string_view name) {
    const auto row =
        std::find_if(kTypes.begin(), kTypes.end(), [&](const auto& t) { return t.name == name; });
    return row == kTypes.end() ? nullptr : &*row;
}

}  // namespace camera
