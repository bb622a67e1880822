// The kit's own PGX reader.
#include "PictureHints.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    fuzz::LoadPicture(fuzz::kPgxHints, data, size);
    return 0;
}
