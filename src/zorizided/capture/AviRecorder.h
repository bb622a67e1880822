// AVI recording through FFmpeg: the encoder chosen by FourCC, frames placed on a time base from the frame
// rate.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <opencv2/core.hpp>

#include "CaptureEngine.h"

namespace platform {
class AtomicFile;
}  // namespace platform

namespace zorizided {

class AviRecorder {
public:
    AviRecorder();
    ~AviRecorder();  // without Finish the file is left without its index: callers discard it
    AviRecorder(const AviRecorder&) = delete;
    AviRecorder& operator=(const AviRecorder&) = delete;

    // fourcc 0 means "DIB ". Frames of another size are scaled to `size`. `quality` (1 to 100) sets the
    // lossy encoders' quantiser; the lossless ones ignore it.
    bool Open(platform::AtomicFile& file, uint32_t fourcc, int quality, cv::Size size, double framesPerSecond,
              std::string* error);
    // `frameNumber` counts frame periods from the start; a number skipped leaves an empty chunk, so players
    // repeat the previous frame and the timing stays real.
    bool Write(const cv::Mat& frame, int64_t frameNumber);
    // Flushes the encoder and writes the index; the file then plays anywhere.
    bool Finish();
    double FramesPerSecond() const;

    static bool HasEncoder(uint32_t fourcc);
    static std::vector<Compressor> Available();

private:
    struct Codec;
    std::unique_ptr<Codec> codec;
};

}  // namespace zorizided
