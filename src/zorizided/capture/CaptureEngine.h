// Still capture and AVI recording of the camera library: pacing, averaging, encoding and atomic file writing.
// Qt-free; the manager feeds it frames and turns its events into the 0x700 / 0x701 messages.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <opencv2/core.hpp>

#include "camera/CaptureFileTypes.h"
#include "kit/PictureMetadata.h"
#include "kit/TiffCompression.h"

namespace zorizided {

// Values of `captureMode` for stills: each saved picture is the mean of this many consecutive frames
// (accumulated in float, rounded back to the frame's depth), which lowers the noise by sqrt(n).
enum CaptureMode : int {
    kCaptureCurrent = 0,    // 1 frame
    kCaptureOptimised = 1,  // mean of 4 frames
    kCaptureBest = 2,       // mean of 16 frames
};
int FramesAveraged(int captureMode);

struct CaptureSettings {
    std::string folderPath;  // existing, writable folder
    std::string fileName;    // base name, no path separator; unused when timestampName is set
    bool timestampName = false;
    // fileName was chosen in a save dialog: the first file takes it as it is instead of "<fileName>_NNNN";
    // an existing file is still never replaced ("<fileName>_1" and on).
    bool exactName = false;
    int fileType = camera::kFileBmp;  // a code of camera/CaptureFileTypes.h
    int frameCount = 1;               // pictures of a continuous capture
    int intervalMs = 0;               // between continuous pictures
    bool continuousCapture = false;
    uint32_t compressorFourcc = 0;  // AVI encoder; 0 or "DIB " = uncompressed
    int compressorQuality = 90;     // 1 (smallest file) to 100 (best picture), for the lossy encoders
    int captureCount = 1;           // AVI length, in frames or (recordTimeMode) seconds
    bool recordTimeMode = false;
    int captureMode = kCaptureCurrent;  // stills only
    double frameRateHint = 0;  // the AVI's frame rate; 0 = measured from the first frames' time stamps
    bool stack = false;        // continuous stills as the pages of one file (the types that hold pages)
    kit::PictureScale scale;   // every still carries it (the types that have a place for it)
    kit::TiffCompression compression = kit::TiffCompression::None;  // TIFF stills
    // Drawn into each processed still and video frame on the writing thread; empty = written as taken.
    std::function<void(cv::Mat&)> burnIn;
};

// One frame as the processing chain delivers it. The engine keeps references to the pixel buffers instead of
// copying them: hand over buffers the camera will not write into again.
struct CaptureFrame {
    cv::Mat image;   // processed: CV_8UC1, CV_16UC1, CV_8UC3 (BGR) or CV_16UC3; 16-bit spans 0..65535
    cv::Mat sensor;  // raw sensor frame (CV_8UC1 or CV_16UC1) for raw files; may be empty
    std::string sensorFormat;     // e.g. "Mono8", "Mono16", "BayerRG8", "BayerGB16"
    double timestampSec = 0;      // steady clock, the same clock as WantsFrame's nowSec
    kit::CaptureRecord settings;  // the camera and its settings for this frame; the engine adds the time
};

// Status passed with fileSaved, exactly the lParam of 0x700 that the capture page acts on: any value but -1
// adds the file to the pictures, 1 makes the page release the capture, 0 and -1 end the progress display.
enum CaptureStatus : long {
    kSavedMore = 2,  // a still was saved, more follow
    kSavedLast = 0,  // the last still was saved; the capture has ended
    kVideoDone = 1,  // the AVI file is complete (also after an early Stop); the page releases the capture
    kCaptureFailed = -1,  // the capture ended without this file: a write failure (see LastError) or a Stop
                          // with no picture pending
};

struct CaptureEvents {
    // A frame was taken (-> 0x701 wParam). Stills and AVI in frames: the zero-based frame index;
    // AVI in seconds: the whole seconds recorded so far. Called on the writer thread when it takes the frame
    // up, so it always comes before the fileSaved of that picture.
    std::function<void(int frameIndex)> frameTaken;
    // A file was finished or the capture ended (-> 0x700 wParam, lParam). Called on the writer thread;
    // the file already has its final name, which FileName(fileIndex) returns.
    std::function<void(int fileIndex, long status)> fileSaved;
};

struct Compressor {
    uint32_t fourcc;
    std::string name;
    bool hasQuality;  // the encoder takes compressorQuality; the lossless ones have no setting
};

constexpr uint32_t MakeFourcc(const char (&text)[5]) {
    return uint32_t(uint8_t(text[0])) | uint32_t(uint8_t(text[1])) << 8 | uint32_t(uint8_t(text[2])) << 16 |
           uint32_t(uint8_t(text[3])) << 24;
}
constexpr uint32_t kFourccDib = MakeFourcc("DIB ");

class CaptureEngine {
public:
    CaptureEngine();
    ~CaptureEngine();  // stops a running capture, finishing its files
    CaptureEngine(const CaptureEngine&) = delete;
    CaptureEngine& operator=(const CaptureEngine&) = delete;

    // Checks the folder (exists, writable), the base name (not empty, no path separator, not "." or ".."),
    // the type, counts and compressor. On failure returns false with a clear text and changes nothing.
    bool Start(const CaptureSettings& settings, CaptureEvents events, std::string* error);
    // Whether a frame now would be used: a capture runs, its pacing (interval, count) wants one and the
    // writer's queue has room. Lets the camera skip preparing full-resolution frames nobody takes.
    bool WantsFrame(double nowSec) const;
    // Takes a frame when wanted; never blocks on file writing. Call from the camera's processing thread.
    // A still that finds the queue full is taken from a later frame; a video frame is dropped and counted.
    void OfferFrame(const CaptureFrame& frame);
    // Ends the capture early: no further frames; pictures already taken are written, an AVI gets its index.
    // Returns when the last event has been delivered (at once when called from an event).
    void Stop();
    // Ends the capture early because it cannot go on (the camera went away), without waiting: pictures
    // already taken are written, a video gets its index, and LastError names `reason`. Any thread.
    void Interrupt(const std::string& reason);
    // From Start until the capture ends; already false when the last fileSaved event arrives. On any other
    // thread it turns false only once that event has been delivered (it waits while the event runs).
    bool Busy() const;

    // Final path of a file by its index (indices grow over the engine's life); empty when unknown.
    std::string FileName(int fileIndex) const;
    // Why the last capture failed; empty when it did not.
    std::string LastError() const;
    // AVI frames offered while the encoder's queue was full, in the current or last capture. Their time stays
    // in the file as repeated frames.
    int DroppedFrames() const;

    // Compressors with an encoder here, "DIB " (uncompressed) first.
    static std::vector<Compressor> AvailableCompressors();
    // Loads the encoders in the background, ahead of the first capture that needs them.
    static void PrepareEncoders();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace zorizided
