// The lossless compressions of the TIFF files Halvicap writes, and their names on command lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kit {

// None is read by every program, Deflate by nearly all (ImageJ included), Zstandard is faster and smaller but
// unknown to ImageJ and older readers.
enum class TiffCompression : std::uint8_t { None = 0, Deflate = 1, Zstd = 2 };
const char* TiffCompressionName(TiffCompression compression);  // "none", "deflate", "zstd"
std::optional<TiffCompression> TiffCompressionNamed(std::string_view name);

}  // namespace kit
