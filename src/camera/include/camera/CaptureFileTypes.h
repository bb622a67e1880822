// The file types a capture can write, one row each: the capture engine writes with the row's writer, the
// program's file-save section lists the rows and halvicap-cli takes their names. A new type is one row in
// CaptureFileTypes.cpp and its writer.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace platform {
class AtomicFile;
}
namespace zorizided {
struct StillPicture;
class StackWriter;
}  // namespace zorizided

namespace camera {

// Values of CameraCaptureConfig::fileType. Settings files keep them: a code never changes its meaning.
inline constexpr std::uint8_t kFileJpg = 1;
inline constexpr std::uint8_t kFileBmp = 2;
inline constexpr std::uint8_t kFileRaw = 4;
inline constexpr std::uint8_t kFileTif = 8;
inline constexpr std::uint8_t kFileOmeTif = 0x10;
inline constexpr std::uint8_t kFileAvi = 0x20;

// Writes one captured still into an open output file; false when it could not (the file's error says why
// when the disk refused).
using StillWriter = bool (*)(platform::AtomicFile& file, const zorizided::StillPicture& picture);
// A writer of continuous stills into one file, for the types that hold pages; nullptr when it is not there.
using StackWriterFactory = zorizided::StackWriter* (*)();

struct CaptureFileType {
    std::uint8_t code = 0;
    const char* name = "";         // halvicap-cli's --type
    const char* extension = "";    // with its dot, as the file-save section lists it
    bool sixteenBit = false;       // keeps 16-bit samples; other types bring 16-bit frames down to 8 bits
    bool video = false;            // the video recorder writes it frame by frame; stills have a writer
    bool sensorFrame = false;      // holds the sensor's frame as it came, when the camera gives one
    bool codecModule = false;      // its writer needs the still codecs' module (the capture checks it first)
    bool compresses = false;       // takes the lossless compression of the request (TIFF)
    StillWriter writer = nullptr;  // nullptr for video
    StackWriterFactory stack = nullptr;  // nullptr for the types that hold one picture
};

// Every type, in the order the file-save section lists them.
std::span<const CaptureFileType> CaptureFileTypes();
// nullptr for a code or a name no row has.
const CaptureFileType* FindCaptureFileType(int code);
const CaptureFileType* CaptureFileTypeNamed(std::string_view name);

}  // namespace camera
