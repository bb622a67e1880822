// The sample layout of a TIFF's first directory, which gives an open picture its recorded bit depth.
#include "FuzzInput.h"
#include "kit/DeepTiff.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string path = fuzz::WriteScratchFile("layout.tif", {data, size});
    kit::TiffLayout layout;
    std::string error;
    if (!kit::ReadTiffLayout(path, layout, error) && error.find(path) == std::string::npos) {
        std::abort();  // a failure names the file
    }
    return 0;
}
