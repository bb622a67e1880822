// The thumbnail list's check of a recorded video (libavformat).
#include "FuzzInput.h"
#include "kit/VideoFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string path = fuzz::WriteScratchFile("video.avi", {data, size});
    kit::VideoInfo info;
    std::string error;
    if (kit::ReadVideoInfo(path, &info, &error)) {
        if (info.width <= 0 || info.height <= 0) {
            std::abort();
        }
    } else if (error.find(path) == std::string::npos) {
        std::abort();  // a failure names the file
    }
    return 0;
}
