/*
 * Maps compressions to their names and back; the search by name compares against the texts of the
 * first function, so a new compression needs both its case and a place in the list searched.
 */
#include "kit/TiffCompression.h"

namespace kit {

const char* TiffCompressionName(TiffCompression compression) {
    switch (compression) {
        case TiffCompression::Deflate:
            return "deflate";
        case TiffCompression::Zstd:
            return "zstd";
        case TiffCompression::None:
            break;
    }
    return "none";
}

std::optional<TiffCompression> TiffCompressionNamed(std::string_view name) {
    for (TiffCompression c : {TiffCompression::None, TiffCompression::Deflate, TiffCompression::Zstd}) {
        if (name == TiffCompressionName(c)) {
            return c;
        }
    }
    return std::nullopt;
}

}  // namespace kit
