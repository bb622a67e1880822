// Camera raw files, which LibRaw develops for the kit.
#include "PictureHints.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    fuzz::LoadPicture(fuzz::kLibRawHints, data, size);
    return 0;
}
