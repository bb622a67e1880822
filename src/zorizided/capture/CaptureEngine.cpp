#include "CaptureEngine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "CaptureNaming.h"
#include "EncoderModules.h"
#include "FrameAverager.h"
#include "StillWriter.h"
#include "platform/AtomicFile.h"
#include "platform/Reason.h"

namespace zorizided {

int FramesAveraged(int captureMode) {
    switch (captureMode) {
        case kCaptureOptimised:
            return 4;
        case kCaptureBest:
            return 16;
        default:
            return 1;
    }
}

namespace {

using Clock = std::chrono::system_clock;

constexpr size_t kStillQueueLimit = 4;   // finished pictures waiting for the disk
constexpr size_t kVideoQueueLimit = 16;  // frames waiting for the encoder
constexpr size_t kFramesForRate = 8;     // frames that measure the rate when the camera gave none
constexpr size_t kNamesKept = 10000;
constexpr double kPacingSlackSec = 0.005;                    // a frame this early still counts as on time
constexpr const char* kTemporaryLabel = "halvicap-capture";  // files in the making: .halvicap-capture-*.part

// Set on a writer thread, so that Stop called from an event knows not to wait for itself.
thread_local const void* writerOf = nullptr;

// A picture or a video frame on its way to the writer thread.
struct Job {
    StillPicture picture;
    int frameIndex = 0;
};

std::string FolderProblem(const std::filesystem::path& folder) {
    if (folder.empty()) {
        return QT_TRANSLATE_NOOP("reasons", "No save folder is set");
    }
    std::error_code failure;
    const auto status = std::filesystem::status(folder, failure);
    if (!std::filesystem::exists(status)) {
        return platform::Reason(QT_TRANSLATE_NOOP("reasons", "The folder %1 does not exist"),
                                folder.string());
    }
    if (!std::filesystem::is_directory(status)) {
        return platform::Reason(QT_TRANSLATE_NOOP("reasons", "%1 is not a folder"), folder.string());
    }
    // Creating a file is the only honest test of writability (read-only mounts, quotas, special folders).
    platform::AtomicFile probe;
    if (!probe.OpenIn(folder, kTemporaryLabel)) {
        return platform::Reason(QT_TRANSLATE_NOOP("reasons", "The folder %1 is not writable"),
                                folder.string()) +
               ": " + probe.Error();
    }
    return {};
}

std::string SettingsProblem(const CaptureSettings& settings) {
    const camera::CaptureFileType* type = camera::FindCaptureFileType(settings.fileType);
    if (type == nullptr) {
        return "Unknown file type " + std::to_string(settings.fileType);
    }
    if (!settings.timestampName) {
        if (std::string problem = BaseNameProblem(settings.fileName); !problem.empty()) {
            return problem;
        }
    }
    if (type->video) {
        if (settings.captureCount < 1) {
            return QT_TRANSLATE_NOOP("reasons", "The video length must be at least 1");
        }
        if (std::string why; !HasVideoEncoder(settings.compressorFourcc, &why)) {
            return why.empty()
                       ? std::string(
                             QT_TRANSLATE_NOOP("reasons", "The chosen video compressor is not available"))
                       : std::string(QT_TRANSLATE_NOOP("reasons", "Videos cannot be recorded")) + ": " + why;
        }
        if (settings.compressorQuality < 1 || settings.compressorQuality > 100) {
            return QT_TRANSLATE_NOOP("reasons", "The video quality must be between 1 and 100");
        }
        return {};
    }
    if (type->codecModule) {
        if (std::string why = StillCodecsProblem(); !why.empty()) {
            return std::string(QT_TRANSLATE_NOOP("reasons", "Pictures of this type cannot be written")) +
                   ": " + why;
        }
    }
    if (type->compresses && settings.compression != kit::TiffCompression::None) {
        if (std::string why = TiffCompressionProblem(settings.compression); !why.empty()) {
            return std::string(QT_TRANSLATE_NOOP("reasons", "The pictures cannot be compressed")) + ": " +
                   why;
        }
    }
    if (settings.stack && (type->stack == nullptr || !settings.continuousCapture)) {
        return platform::Reason(
            QT_TRANSLATE_NOOP("reasons",
                              "Only continuous captures of a type with pages can go into one file, not %1"),
            type->extension);
    }
    if (settings.continuousCapture && settings.frameCount < 1) {
        return QT_TRANSLATE_NOOP("reasons", "The number of pictures must be at least 1");
    }
    if (settings.intervalMs < 0) {
        return QT_TRANSLATE_NOOP("reasons", "The interval must not be negative");
    }
    if (settings.captureMode < kCaptureCurrent || settings.captureMode > kCaptureBest) {
        return "Unknown capture mode " + std::to_string(settings.captureMode);
    }
    return {};
}

}  // namespace

struct CaptureEngine::Impl {
    // Guards every member below except `writer`, which `joinMutex` guards.
    mutable std::mutex mutex;
    std::condition_variable wake;
    CaptureSettings settings;
    CaptureEvents events;
    bool busy = false;
    // The last event is being delivered: Busy() already says false to the receiver of that event, and
    // makes other threads wait for `ended`, so that whoever sees the capture end also sees its last event.
    bool finishing = false;
    std::condition_variable ended;
    bool accepting = false;
    std::deque<Job> queue;
    std::unique_ptr<CaptureNaming> naming;
    int nextFileIndex = 0;
    std::map<int, std::string> names;
    std::string lastError;
    std::string interruption;  // why the capture was ended early, reported when nothing else failed
    int dropped = 0;
    // Stills: pacing and averaging, on the camera's thread.
    int picturesPlanned = 0;
    int picturesTaken = 0;
    double nextDueSec = 0;
    std::unique_ptr<FrameAverager> averager;
    Clock::time_point pictureTaken;
    double pictureTimestamp = 0;
    kit::CaptureRecord pictureSettings;  // of the picture's first frame
    // Video.
    int framesOffered = 0;
    double firstTimestamp = 0;

    std::mutex joinMutex;
    std::thread writer;

    // The row of settings.fileType, which Start has checked.
    const camera::CaptureFileType& Type() const { return *camera::FindCaptureFileType(settings.fileType); }
    bool IsVideo() const { return Type().video; }
    bool StillWanted(double nowSec) const;
    void OfferStill(const CaptureFrame& frame);
    void OfferVideoFrame(const CaptureFrame& frame);

    // Writer thread. The Write functions return how the capture ended; their files are closed and any
    // unfinished one removed by then, so the end is announced only once the folder holds final files only.
    struct Ending {
        int fileIndex = 0;
        long status = kCaptureFailed;
        std::string error;
    };
    Ending WriteStills();
    Ending WriteStack();
    Ending WriteVideo();
    double VideoFrameRate();
    bool NextJob(Job* job);  // false once the queue is empty and no frames come any more
    // What the settings burn in, drawn into a copy: the camera's buffer is never written.
    void BurnIn(cv::Mat& pixels) const;
    int NewFileIndex();
    bool Commit(platform::AtomicFile& file, Clock::time_point taken, int fileIndex,
                const std::string& marker = {});
    void Finish(const Ending& ending);
};

void CaptureEngine::Impl::BurnIn(cv::Mat& pixels) const {
    if (!settings.burnIn || pixels.empty()) {
        return;
    }
    cv::Mat drawn = pixels.clone();
    settings.burnIn(drawn);
    pixels = drawn;
}

bool CaptureEngine::Impl::StillWanted(double nowSec) const {
    if (!accepting) {
        return false;
    }
    if (averager->Count() > 0) {
        return true;  // the frames of one picture are consecutive
    }
    return queue.size() < kStillQueueLimit && (picturesTaken == 0 || nowSec >= nextDueSec - kPacingSlackSec);
}

void CaptureEngine::Impl::OfferStill(const CaptureFrame& frame) {
    if (!StillWanted(frame.timestampSec)) {
        return;
    }
    const bool sensor = Type().sensorFrame && !frame.sensor.empty();
    const cv::Mat& source = sensor ? frame.sensor : frame.image;
    if (source.empty()) {
        return;
    }
    if (averager->Count() == 0) {
        pictureTaken = Clock::now();
        pictureTimestamp = frame.timestampSec;
        pictureSettings = frame.settings;
    }
    if (!averager->Add(source)) {
        return;
    }
    Job job;
    job.picture.pixels = averager->Take();
    job.picture.pixelFormat =
        sensor && !frame.sensorFormat.empty() ? frame.sensorFormat : PixelFormatOf(job.picture.pixels);
    job.picture.taken = pictureTaken;
    job.picture.timestampSec = pictureTimestamp;
    job.picture.metadata.scale = settings.scale;
    job.picture.metadata.capture = std::move(pictureSettings);
    kit::SetTakenTime(job.picture.metadata.capture, pictureTaken);
    job.picture.compression = settings.compression;
    job.frameIndex = picturesTaken;
    const double interval = settings.intervalMs / 1000.0;
    // Pictures keep to the interval grid; after a stall the next one is taken at once, not in a burst.
    nextDueSec =
        std::max((picturesTaken == 0 ? pictureTimestamp : nextDueSec) + interval, frame.timestampSec);
    if (++picturesTaken >= picturesPlanned) {
        accepting = false;
    }
    queue.push_back(std::move(job));
    wake.notify_all();
}

void CaptureEngine::Impl::OfferVideoFrame(const CaptureFrame& frame) {
    if (!accepting || frame.image.empty()) {
        return;
    }
    if (framesOffered == 0) {
        firstTimestamp = frame.timestampSec;
    }
    if (settings.recordTimeMode && frame.timestampSec - firstTimestamp >= settings.captureCount) {
        accepting = false;
        wake.notify_all();
        return;
    }
    const int index = framesOffered++;
    if (queue.size() >= kVideoQueueLimit) {
        ++dropped;  // the camera never waits for the encoder
    } else {
        queue.push_back({{frame.image, {}, Clock::now(), frame.timestampSec}, index});
    }
    if (!settings.recordTimeMode && framesOffered >= settings.captureCount) {
        accepting = false;
    }
    wake.notify_all();
}

bool CaptureEngine::Impl::NextJob(Job* job) {
    std::unique_lock lock(mutex);
    wake.wait(lock, [&] { return !queue.empty() || !accepting; });
    if (queue.empty()) {
        return false;
    }
    *job = std::move(queue.front());
    queue.pop_front();
    wake.notify_all();
    return true;
}

int CaptureEngine::Impl::NewFileIndex() {
    std::lock_guard lock(mutex);
    return nextFileIndex++;
}

bool CaptureEngine::Impl::Commit(platform::AtomicFile& file, Clock::time_point taken, int fileIndex,
                                 const std::string& marker) {
    std::filesystem::path finalPath;
    int used = 0;
    const bool committed = file.CommitNew(
        [&](int attempt) {
            used = attempt;
            return naming->Candidate(taken, attempt, marker);
        },
        &finalPath);
    if (!committed) {
        return false;
    }
    naming->Used(used);
    std::lock_guard lock(mutex);
    names[fileIndex] = finalPath.string();
    if (names.size() > kNamesKept) {
        names.erase(names.begin());
    }
    return true;
}

// The last event of a capture; Busy() turns false before it so that the receiver sees the capture ended.
void CaptureEngine::Impl::Finish(const Ending& ending) {
    CaptureEvents finished;
    {
        std::lock_guard lock(mutex);
        accepting = false;
        queue.clear();
        lastError = ending.error.empty() ? interruption : ending.error;
        busy = false;
        finishing = true;
        finished = events;
    }
    if (finished.fileSaved) {
        finished.fileSaved(ending.fileIndex, ending.status);
    }
    std::lock_guard lock(mutex);
    finishing = false;
    ended.notify_all();
}

CaptureEngine::Impl::Ending CaptureEngine::Impl::WriteStills() {
    const std::filesystem::path folder(settings.folderPath);
    Job job;
    while (NextJob(&job)) {
        if (events.frameTaken) {
            events.frameTaken(job.frameIndex);
        }
        const int fileIndex = NewFileIndex();
        if (!Type().sensorFrame) {
            BurnIn(job.picture.pixels);
        }
        platform::AtomicFile file;
        const bool written = file.OpenIn(folder, kTemporaryLabel) && Type().writer(file, job.picture);
        job.picture.pixels.release();  // the camera's buffer goes back before the capture can end
        if (!written || !Commit(file, job.picture.taken, fileIndex)) {
            return {fileIndex, kCaptureFailed,
                    file.Failed() ? file.Error()
                                  : QT_TRANSLATE_NOOP("reasons", "The picture could not be encoded")};
        }
        bool last;
        {
            std::lock_guard lock(mutex);
            last = queue.empty() && !accepting;
        }
        if (last) {
            return {fileIndex, kSavedLast, {}};
        }
        if (events.fileSaved) {
            events.fileSaved(fileIndex, kSavedMore);
        }
    }
    // Stopped with no picture pending: the capture still has to end for the receiver.
    return {NewFileIndex(), kCaptureFailed, {}};
}

// Every picture a page of one file. The file gets its name once its last page is written; a capture that
// ends early (a camera pulled out) keeps the pages taken as a whole file marked as partial, and says so.
CaptureEngine::Impl::Ending CaptureEngine::Impl::WriteStack() {
    const int fileIndex = NewFileIndex();
    platform::AtomicFile file;
    std::unique_ptr<StackWriter> stack;
    Clock::time_point firstTaken;
    const auto failed = [&](const std::string& why) {
        return Ending{fileIndex, kCaptureFailed, file.Failed() ? file.Error() : why};
    };
    Job job;
    while (NextJob(&job)) {
        if (events.frameTaken) {
            events.frameTaken(job.frameIndex);
        }
        if (stack == nullptr) {
            stack.reset(Type().stack());
            firstTaken = job.picture.taken;
            if (stack == nullptr || !file.OpenIn(settings.folderPath, kTemporaryLabel) ||
                !stack->Open(file, job.picture, picturesPlanned, settings.intervalMs / 1000.0)) {
                return failed(stack != nullptr
                                  ? stack->Error()
                                  : std::string(QT_TRANSLATE_NOOP("reasons", "The stack cannot be written")) +
                                        ": " + StillCodecsProblem());
            }
        }
        BurnIn(job.picture.pixels);
        const bool added = stack->Add(job.picture);
        job.picture.pixels.release();  // the camera's buffer goes back before the capture can end
        if (!added) {
            return failed(stack->Error());
        }
    }
    if (stack == nullptr) {
        return {fileIndex, kCaptureFailed, {}};  // stopped before the first picture
    }
    const int pages = stack->Pages();
    const bool whole = pages == picturesPlanned;
    if (!stack->Finish() || !Commit(file, firstTaken, fileIndex, whole ? "" : std::string(kPartialMarker))) {
        return failed(stack->Error().empty() ? QT_TRANSLATE_NOOP("reasons", "The stack could not be finished")
                                             : stack->Error());
    }
    std::string note;
    {
        std::lock_guard lock(mutex);
        if (!whole && !interruption.empty()) {
            note = interruption + ": " + names[fileIndex] + " holds the " + std::to_string(pages) + " of " +
                   std::to_string(picturesPlanned) + " pictures taken before";
        }
    }
    return {fileIndex, kSavedLast, note};
}

// The camera's rate when it gave one, else measured over the first frames (a single frame gets 25 fps).
double CaptureEngine::Impl::VideoFrameRate() {
    if (settings.frameRateHint > 0) {
        return settings.frameRateHint;
    }
    std::unique_lock lock(mutex);
    wake.wait(lock, [&] { return queue.size() >= kFramesForRate || !accepting; });
    if (queue.size() >= 2 && queue.back().picture.timestampSec > queue.front().picture.timestampSec) {
        return double(queue.back().frameIndex - queue.front().frameIndex) /
               (queue.back().picture.timestampSec - queue.front().picture.timestampSec);
    }
    return 25;
}

CaptureEngine::Impl::Ending CaptureEngine::Impl::WriteVideo() {
    double fps = VideoFrameRate();
    const int fileIndex = NewFileIndex();
    platform::AtomicFile file;
    std::string error;
    const std::unique_ptr<VideoEncoder> recorder = NewVideoEncoder(&error);
    Job job;
    bool opened = false;
    Clock::time_point firstTaken;
    int64_t lastFrameNumber = -1;
    double start = 0;
    while (NextJob(&job)) {
        if (!opened) {
            if (recorder == nullptr) {
                return {fileIndex, kCaptureFailed, error};
            }
            if (!file.OpenIn(settings.folderPath, kTemporaryLabel) ||
                !recorder->Open(file, settings.compressorFourcc, settings.compressorQuality,
                                job.picture.pixels.size(), fps, &error)) {
                return {fileIndex, kCaptureFailed, file.Failed() ? file.Error() : error};
            }
            opened = true;
            firstTaken = job.picture.taken;
            fps = recorder->FramesPerSecond();
            start = job.picture.timestampSec;
        }
        BurnIn(job.picture.pixels);
        const double elapsed = job.picture.timestampSec - start;
        const int64_t frameNumber = std::max<int64_t>(lastFrameNumber + 1, std::llround(elapsed * fps));
        const bool encoded = recorder->Write(job.picture.pixels, frameNumber);
        job.picture.pixels.release();  // the camera's buffer goes back before the capture can end
        if (!encoded) {
            return {fileIndex, kCaptureFailed,
                    file.Failed() ? file.Error() : QT_TRANSLATE_NOOP("reasons", "The video encoder failed")};
        }
        lastFrameNumber = frameNumber;
        if (events.frameTaken) {
            events.frameTaken(settings.recordTimeMode ? int(elapsed) : job.frameIndex);
        }
    }
    if (!opened) {
        return {fileIndex, kCaptureFailed, {}};
    }
    if (!recorder->Finish() || !Commit(file, firstTaken, fileIndex)) {
        return {
            fileIndex, kCaptureFailed,
            file.Failed() ? file.Error() : QT_TRANSLATE_NOOP("reasons", "The video could not be finished")};
    }
    return {fileIndex, kVideoDone, {}};
}

CaptureEngine::CaptureEngine() : impl(std::make_unique<Impl>()) {}

CaptureEngine::~CaptureEngine() {
    Stop();
}

bool CaptureEngine::Start(const CaptureSettings& settings, CaptureEvents events, std::string* error) {
    std::string problem = SettingsProblem(settings);
    if (problem.empty()) {
        problem = FolderProblem(settings.folderPath);
    }
    std::lock_guard join(impl->joinMutex);
    if (Busy()) {
        problem = "A capture is already running";
    }
    if (!problem.empty()) {
        if (error != nullptr) {
            *error = problem;
        }
        return false;
    }
    if (impl->writer.joinable()) {
        impl->writer.join();  // the previous capture has delivered its last event
    }
    {
        std::lock_guard lock(impl->mutex);
        Impl& s = *impl;
        s.settings = settings;
        s.events = std::move(events);
        s.busy = true;
        s.accepting = true;
        s.queue.clear();
        s.lastError.clear();
        s.interruption.clear();
        s.dropped = 0;
        const auto style = settings.timestampName ? CaptureNaming::Style::Timestamp
                           : settings.exactName   ? CaptureNaming::Style::Exact
                                                  : CaptureNaming::Style::Numbered;
        s.naming =
            std::make_unique<CaptureNaming>(settings.folderPath, settings.fileName, style, settings.fileType);
        s.picturesPlanned = settings.continuousCapture ? settings.frameCount : 1;
        s.picturesTaken = 0;
        s.nextDueSec = 0;
        s.averager = std::make_unique<FrameAverager>(FramesAveraged(settings.captureMode));
        s.framesOffered = 0;
    }
    impl->writer = std::thread([this] {
        writerOf = impl.get();
        impl->Finish(impl->IsVideo()        ? impl->WriteVideo()
                     : impl->settings.stack ? impl->WriteStack()
                                            : impl->WriteStills());
    });
    return true;
}

bool CaptureEngine::WantsFrame(double nowSec) const {
    std::lock_guard lock(impl->mutex);
    if (impl->IsVideo()) {
        return impl->accepting && impl->queue.size() < kVideoQueueLimit;
    }
    return impl->StillWanted(nowSec);
}

void CaptureEngine::OfferFrame(const CaptureFrame& frame) {
    std::lock_guard lock(impl->mutex);
    if (impl->IsVideo()) {
        impl->OfferVideoFrame(frame);
    } else {
        impl->OfferStill(frame);
    }
}

void CaptureEngine::Stop() {
    const auto endAccepting = [this] {
        std::lock_guard lock(impl->mutex);
        impl->accepting = false;
        impl->wake.notify_all();
    };
    if (writerOf == impl.get()) {
        endAccepting();  // called from an event: the writer ends by itself
        return;
    }
    // Under the join lock, so that a capture started by another thread between ending and joining is
    // not the one waited for: that wait would last until it ended on its own.
    std::lock_guard join(impl->joinMutex);
    endAccepting();
    if (impl->writer.joinable()) {
        impl->writer.join();
    }
}

void CaptureEngine::Interrupt(const std::string& reason) {
    std::lock_guard lock(impl->mutex);
    if (!impl->busy || !impl->accepting) {
        return;
    }
    impl->interruption = reason;
    impl->accepting = false;
    impl->wake.notify_all();
}

bool CaptureEngine::Busy() const {
    std::unique_lock lock(impl->mutex);
    if (writerOf != impl.get()) {
        impl->ended.wait(lock, [&] { return !impl->finishing; });
    }
    return impl->busy;
}

std::string CaptureEngine::FileName(int fileIndex) const {
    std::lock_guard lock(impl->mutex);
    const auto found = impl->names.find(fileIndex);
    return found == impl->names.end() ? std::string() : found->second;
}

std::string CaptureEngine::LastError() const {
    std::lock_guard lock(impl->mutex);
    return impl->lastError;
}

int CaptureEngine::DroppedFrames() const {
    std::lock_guard lock(impl->mutex);
    return impl->dropped;
}

std::vector<Compressor> CaptureEngine::AvailableCompressors() {
    return VideoEncoders();
}

void CaptureEngine::PrepareEncoders() {
    PreloadEncoderModules();
}

}  // namespace zorizided
