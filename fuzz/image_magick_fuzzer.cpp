// The long tail of formats ImageMagick reads for the kit: by each hint and by content.
#include "PictureHints.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    fuzz::LoadPicture(fuzz::kMagickHints, data, size);
    return 0;
}
