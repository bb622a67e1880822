// The header in front of a raw frame file.
#include <cstdlib>

#include "capture/StillWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    zorizided::RawHeader header;
    if (zorizided::ReadRawHeader(data, size, &header) && header.pixelFormat.size() > 16) {
        std::abort();
    }
    return 0;
}
