// TIFF: libtiff for floating-point samples and reduced thumbnails, OpenCV for the rest.
#include "PictureHints.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    fuzz::LoadPicture(fuzz::kTiffHints, data, size);
    return 0;
}
