// The capture engine's heavy encoders live in modules loaded with the first capture that needs them: the
// JPEG and TIFF still codecs (StillCodecs.cpp) and the AVI recorder over FFmpeg (AviRecorder.cpp). The
// still codecs are reached through StillWriter.h's functions; the recorder through a VideoEncoder.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <opencv2/core.hpp>

#include "CaptureEngine.h"
#include "StillWriter.h"
#include "kit/TiffPages.h"

namespace platform {
class AtomicFile;
}  // namespace platform

namespace zorizided {

// A video being written into an output file.
class VideoEncoder {
public:
    virtual ~VideoEncoder() = default;
    // fourcc 0 means "DIB ". Frames of another size are scaled to `size`. `quality` (1 to 100) sets the
    // lossy encoders' quantiser; the lossless ones ignore it.
    virtual bool Open(platform::AtomicFile& file, uint32_t fourcc, int quality, cv::Size size,
                      double framesPerSecond, std::string* error) = 0;
    // `frameNumber` counts frame periods from the start; a number skipped leaves an empty chunk, so players
    // repeat the previous frame and the timing stays real.
    virtual bool Write(const cv::Mat& frame, int64_t frameNumber) = 0;
    // Flushes the encoder and writes the index; the file then plays anywhere.
    virtual bool Finish() = 0;
    virtual double FramesPerSecond() const = 0;
};

struct StillCodecsApi {
    decltype(&WriteJpeg) writeJpeg;
    decltype(&WriteTiff) writeTiff;
    decltype(&WriteOmeTiff) writeOmeTiff;
    decltype(&DecodeJpeg) decodeJpeg;
    decltype(&kit::TiffCompressionAvailable) tiffCompressionAvailable;
    StackWriter* (*newStack)(bool ome);
};

struct VideoEncoderApi {
    VideoEncoder* (*create)();
    bool (*hasEncoder)(uint32_t fourcc);
    std::vector<Compressor> (*available)();
};

// Loads both modules on a low-priority thread of its own (once), so that the first JPEG, TIFF or video
// capture does not wait for them on the user's thread.
void PreloadEncoderModules();
// Empty when the still codecs' module loads, else the module and the reason.
std::string StillCodecsProblem();
// Empty when TIFF stills can be written with `compression`, else why not.
std::string TiffCompressionProblem(kit::TiffCompression compression);
// A new recorder; nullptr with the module and the reason in *error when its module cannot be loaded.
std::unique_ptr<VideoEncoder> NewVideoEncoder(std::string* error);
// Whether an encoder for `fourcc` exists; when it does not, *why names the missing module if that is why.
bool HasVideoEncoder(uint32_t fourcc, std::string* why);
// The compressors that encode here; none without the recorder's module.
std::vector<Compressor> VideoEncoders();

}  // namespace zorizided
