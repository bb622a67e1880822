// AVI recording through FFmpeg: the encoder chosen by FourCC, frames placed on a time base from the frame
// rate. Built into the recorder's module (EncoderModules.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <opencv2/core.hpp>

#include "CaptureEngine.h"
#include "EncoderModules.h"

namespace platform {
class AtomicFile;
}  // namespace platform

namespace zorizided {

class AviRecorder : public VideoEncoder {
public:
    AviRecorder();
    ~AviRecorder() override;  // without Finish the file is left without its index: callers discard it
    AviRecorder(const AviRecorder&) = delete;
    AviRecorder& operator=(const AviRecorder&) = delete;

    bool Open(platform::AtomicFile& file, uint32_t fourcc, int quality, cv::Size size, double framesPerSecond,
              std::string* error) override;
    bool Write(const cv::Mat& frame, int64_t frameNumber) override;
    bool Finish() override;
    double FramesPerSecond() const override;

    static bool HasEncoder(uint32_t fourcc);
    static std::vector<Compressor> Available();

private:
    struct Codec;
    std::unique_ptr<Codec> codec;
};

}  // namespace zorizided
