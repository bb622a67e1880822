// What the kit reads of a picture without decoding it: its format from the content, the size its header
// claims (checked against the pixel and byte limits before any decoder runs) and whether a JPEG is complete.
#include <cstdlib>

#include "Codecs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    kit::detail::SniffFormat(bytes);
    kit::detail::SniffFormat(bytes, true);
    // By content, and as each format whose header gives the size.
    for (const char* readAs : {"", "PNG", "BMP", "JPEG", "TIFF", "PNM", "JP2", "JPC", "JBIG"}) {
        kit::detail::ClaimedSize claim;
        if (kit::detail::ReadHeaderSize(bytes, claim, readAs)) {
            if (claim.width < 0 || claim.height < 0 || claim.bytesPerPixel < 1) {
                std::abort();
            }
            kit::detail::TooLarge(claim.width, claim.height, claim.bytesPerPixel);  // must not overflow
        }
    }
    int jpegWidth = 0;
    int jpegHeight = 0;
    int components = 0;
    if (kit::detail::ReadJpegSize(bytes, jpegWidth, jpegHeight, components) &&
        (jpegWidth <= 0 || jpegHeight <= 0)) {
        std::abort();
    }
    if (size > 0) {
        kit::detail::JpegLooksComplete(bytes);
    }
    return 0;
}
