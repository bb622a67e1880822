/*
 * Streams a UVC camera through memory-mapped V4L2 buffers and hands each decoded frame to a sink.
 * Open checks the node, and the constructor reads its modes and sets its controls. StartLocked
 * sets the format, maps and queues the buffers, turns the stream on and starts the thread for Run;
 * StopLocked undoes this in reverse. `streamLock` lets one start, stop or restart run at a time,
 * and `lock` is taken inside it. Run takes neither, so buffers and format may change only while
 * its thread is not running.
 */
#include "backends/v4l2/V4l2Camera.h"

#include <linux/videodev2.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>

#include <opencv2/imgproc.hpp>

#include "capture/StillWriter.h"
#include "platform/TextMarker.h"

namespace zorizided {
namespace {

constexpr unsigned kBufferCount = 4;
// Run looks at `stopRequested` between waits of this length, so it also bounds how long an idle
// stream takes to stop.
constexpr int kWaitMs = 100;
// The formats the library reads, in the order 8-bit data prefers them (colour first).
constexpr std::uint32_t kFormats[] = {V4L2_PIX_FMT_YUYV, V4L2_PIX_FMT_MJPEG, V4L2_PIX_FMT_GREY,
                                      V4L2_PIX_FMT_Y16};

bool Readable(std::uint32_t fourcc) {
    return std::find(std::begin(kFormats), std::end(kFormats), fourcc) != std::end(kFormats);
}

bool IsMono(std::uint32_t fourcc) {
    return fourcc == V4L2_PIX_FMT_GREY || fourcc == V4L2_PIX_FMT_Y16;
}

double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

std::unique_ptr<V4l2Camera> V4l2Camera::Open(std::shared_ptr<V4l2Io> io, const std::string& node,
                                             const std::string& devicePath, std::string* error) {
    const int fd = io->Open(node);
    if (fd < 0) {
        *error = node + ": " + std::strerror(errno);
        return nullptr;
    }
    v4l2_capability caps{};
    if (io->Ioctl(fd, VIDIOC_QUERYCAP, &caps) < 0) {
        *error = node + ": not a V4L2 device: " + std::strerror(errno);
        // The message is built first, since closing may overwrite errno.
        io->Close(fd);
        return nullptr;
    }
    // `capabilities` covers the whole physical device and `device_caps` only this node. A camera
    // may have a second node for metadata, which must not pass as a capture node.
    const std::uint32_t have =
        (caps.capabilities & V4L2_CAP_DEVICE_CAPS) ? caps.device_caps : caps.capabilities;
    if (!(have & V4L2_CAP_VIDEO_CAPTURE) || !(have & V4L2_CAP_STREAMING)) {
        *error = node + ": no streaming video capture";
        io->Close(fd);
        return nullptr;
    }
    std::unique_ptr<V4l2Camera> camera(
        new V4l2Camera(std::move(io), fd, devicePath, reinterpret_cast<const char*>(caps.card)));
    // The camera owns `fd` by now and its destructor closes it, so this return needs no Close.
    if (camera->model.resolutions.empty()) {
        *error = node + ": offers none of YUYV, MJPEG, GREY, Y16";
        return nullptr;
    }
    return camera;
}

V4l2Camera::V4l2Camera(std::shared_ptr<V4l2Io> io, int fd, std::string path, std::string name)
    : io(std::move(io)), fd(fd), devicePath(std::move(path)) {
    model.code = 0;  // a camera the library identifies, none of the fixed models
    model.name = name.empty() ? "UVC camera" : name;
    model.binsResolutions = false;  // a UVC camera's modes may be crops or scaled
    model.gainMode = 2;
    model.exposureMaxRows = 10000;  // ms for gain-value cameras
    model.frameSpeed = false;
    model.resLock = false;
    model.blackLevel = true;  // the library's own
    ReadModes();
    std::int32_t low = 0, high = 0;
    // A device range of 3 to 2047 becomes 1 to 204 ms: the division drops fractions and the
    // minimum never goes below 1.
    if (ControlRange(V4L2_CID_EXPOSURE_ABSOLUTE, &low, &high)) {
        model.exposureMin = std::max(1, low / 10);  // 100 µs units
        model.exposureMax = std::max(model.exposureMin, high / 10);
        model.fixedExposureRange = true;
    }
    SetControl(V4L2_CID_EXPOSURE_AUTO, V4L2_EXPOSURE_MANUAL);  // the library's loop drives the exposure
    NeutraliseColourControls();
}

// Colour, white balance and tone are the library's processing for every camera. The device's own are set to
// their defaults, with its automatic white balance off, so that the two do not fight and a picture does not
// depend on what another program last left in the camera.
void V4l2Camera::NeutraliseColourControls() {
    // Off first: devices commonly refuse a colour temperature while the automatic is on.
    SetControl(V4L2_CID_AUTO_WHITE_BALANCE, 0);
    for (const std::uint32_t id : {V4L2_CID_WHITE_BALANCE_TEMPERATURE, V4L2_CID_BRIGHTNESS, V4L2_CID_CONTRAST,
                                   V4L2_CID_SATURATION, V4L2_CID_HUE, V4L2_CID_GAMMA}) {
        v4l2_queryctrl query;
        if (QueryControl(id, &query)) {
            SetControl(id, query.default_value);
        }
    }
}

V4l2Camera::~V4l2Camera() {
    // The streaming thread and the mapped buffers depend on `fd`, so they go before it is closed.
    StopStream();
    io->Close(fd);
}

void V4l2Camera::ReadModes() {
    std::vector<Mode> all;
    v4l2_fmtdesc format{};
    format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    for (format.index = 0; io->Ioctl(fd, VIDIOC_ENUM_FMT, &format) == 0; ++format.index) {
        if (!Readable(format.pixelformat)) {
            continue;
        }
        v4l2_frmsizeenum size{};
        size.pixel_format = format.pixelformat;
        for (size.index = 0; io->Ioctl(fd, VIDIOC_ENUM_FRAMESIZES, &size) == 0; ++size.index) {
            if (size.type == V4L2_FRMSIZE_TYPE_DISCRETE) {
                all.push_back({format.pixelformat, {int(size.discrete.width), int(size.discrete.height)}});
            } else {  // stepwise or continuous: the largest size
                all.push_back(
                    {format.pixelformat, {int(size.stepwise.max_width), int(size.stepwise.max_height)}});
                break;
            }
        }
    }
    // Largest first; each size once, with the formats it comes in.
    std::stable_sort(all.begin(), all.end(), [](const Mode& a, const Mode& b) {
        return a.size.width * a.size.height > b.size.width * b.size.height;
    });
    // Fills `model.resolutions` and `modes` in step, so one index serves both: YUYV and MJPEG at
    // 1280 x 720 plus YUYV at 640 x 480 give two resolutions, with two modes under the first and
    // one under the second.
    for (const Mode& mode : all) {
        if (model.resolutions.empty() || model.resolutions.back().width != mode.size.width ||
            model.resolutions.back().height != mode.size.height) {
            model.resolutions.push_back(mode.size);
            modes.emplace_back();
        }
        modes.back().push_back(mode);
        model.colour = model.colour || !IsMono(mode.fourcc);
        model.wide16 = model.wide16 || mode.fourcc == V4L2_PIX_FMT_Y16;
    }
}

bool V4l2Camera::QueryControl(std::uint32_t id, v4l2_queryctrl* query) {
    *query = v4l2_queryctrl{};
    query->id = id;
    return io->Ioctl(fd, VIDIOC_QUERYCTRL, query) == 0 && !(query->flags & V4L2_CTRL_FLAG_DISABLED);
}

bool V4l2Camera::ControlRange(std::uint32_t id, std::int32_t* minimum, std::int32_t* maximum) {
    v4l2_queryctrl query;
    if (!QueryControl(id, &query)) {
        return false;
    }
    *minimum = query.minimum;
    *maximum = query.maximum;
    return true;
}

// The callers ignore the result, so a control the device lacks or refuses does not stop the camera
// from opening or streaming.
bool V4l2Camera::SetControl(std::uint32_t id, std::int32_t value) {
    v4l2_control control{id, value};
    return io->Ioctl(fd, VIDIOC_S_CTRL, &control) == 0;
}

double V4l2Camera::RowTimeUs(int, bool) const {
    return 10.0;  // UVC cameras time themselves
}

// Needs `lock` held by the caller. Exposure goes out in 100 µs units, so 12.5 ms is sent as 125.
void V4l2Camera::ApplyLocked(const SensorSettings& settings) {
    SetControl(V4L2_CID_EXPOSURE_ABSOLUTE, std::int32_t(std::lround(settings.exposureMs * 10.0)));
    std::int32_t low = 0, high = 0;
    if (ControlRange(V4L2_CID_GAIN, &low, &high)) {
        // The library's linear gain of 1 to 16 spread over the device's range.
        const double part = std::clamp((settings.gain - 1.0) / 15.0, 0.0, 1.0);
        // On a device range of 0 to 255, a gain of 4 gives (4 - 1) / 15 = 0.2 and so 51; gains
        // above 16 get the maximum.
        SetControl(V4L2_CID_GAIN, low + std::int32_t(std::lround(part * (high - low))));
    }
}

void V4l2Camera::Apply(const SensorSettings& settings, bool) {
    // The frame worker (automatic exposure) and the user-interface thread both apply settings: one restart at
    // a time, and none after a stop.
    std::lock_guard<std::mutex> restart(streamLock);
    {
        std::lock_guard<std::mutex> guard(lock);
        // With no buffers there is no stream, and setting the controls is enough. With one, a
        // switch to 16 bits restarts it only if this size is offered in Y16. `lock` is released
        // before the restart because StartLocked takes it itself.
        if (buffers.empty() || ChooseMode(streamResolution, settings.wide16).fourcc == streaming.fourcc) {
            ApplyLocked(settings);
            return;
        }
    }
    // The data width picks another format: the stream starts again in it.
    StartLocked(streamResolution, settings, FrameSink(streamSink), LostSink(streamLost));
}

// Expects `lock` held, and errno still as the failed call left it: the text is built before
// ReleaseBuffers makes further calls. Also frees what a half-finished start has mapped.
bool V4l2Camera::FailStream(const std::string& what) {
    streamError = devicePath + ": " + what + ": " + std::strerror(errno);
    ReleaseBuffers();
    return false;
}

void V4l2Camera::ReleaseBuffers() {
    for (Buffer& buffer : buffers) {
        io->Unmap(buffer.start, buffer.length);
    }
    buffers.clear();
    // A request for zero buffers frees the driver's. They are unmapped before, as V4L2 may refuse
    // to free mapped ones, and it may refuse a new format while buffers exist.
    v4l2_requestbuffers none{};
    none.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    none.memory = V4L2_MEMORY_MMAP;
    io->Ioctl(fd, VIDIOC_REQBUFS, &none);
}

// The index must be valid. `modes` holds only sizes with at least one readable format, so the loop
// over `kFormats` finds one and the end is never dereferenced. With MJPEG and Y16 offered, 8-bit
// data gets MJPEG; Y16 is picked only when asked for or when it is alone.
const V4l2Camera::Mode& V4l2Camera::ChooseMode(int resolutionIndex, bool wide16) const {
    // 16-bit data when asked for and offered, else the first of the preferred formats.
    const std::vector<Mode>& offered = modes[resolutionIndex];
    const auto pick = [&](std::uint32_t fourcc) {
        return std::find_if(offered.begin(), offered.end(),
                            [&](const Mode& m) { return m.fourcc == fourcc; });
    };
    auto chosen = wide16 ? pick(V4L2_PIX_FMT_Y16) : offered.end();
    for (std::uint32_t fourcc : kFormats) {
        if (chosen == offered.end()) {
            chosen = pick(fourcc);
        }
    }
    return *chosen;
}

bool V4l2Camera::StartStream(int resolutionIndex, const SensorSettings& settings, FrameSink sink,
                             LostSink lost) {
    std::lock_guard<std::mutex> restart(streamLock);
    return StartLocked(resolutionIndex, settings, std::move(sink), std::move(lost));
}

// Must not be called from the sink, which runs on the streaming thread: StopLocked would then join
// its own thread. The same goes for StartStream and for an Apply that restarts.
void V4l2Camera::StopStream() {
    std::lock_guard<std::mutex> restart(streamLock);
    StopLocked();
}

bool V4l2Camera::StartLocked(int resolutionIndex, const SensorSettings& settings, FrameSink sink,
                             LostSink lost) {
    // Checked before StopLocked, so a bad index or an empty sink leaves a running stream as it is.
    if (resolutionIndex < 0 || resolutionIndex >= int(modes.size()) || !sink) {
        return false;
    }
    StopLocked();
    // Taken only after StopLocked, which locks the same non-recursive mutex.
    std::lock_guard<std::mutex> guard(lock);
    const Mode* chosen = &ChooseMode(resolutionIndex, settings.wide16);
    v4l2_format format{};
    format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    format.fmt.pix.width = chosen->size.width;
    format.fmt.pix.height = chosen->size.height;
    format.fmt.pix.pixelformat = chosen->fourcc;
    format.fmt.pix.field = V4L2_FIELD_NONE;
    if (io->Ioctl(fd, VIDIOC_S_FMT, &format) < 0) {
        return FailStream(QT_TRANSLATE_NOOP("reasons", "the format was refused"));
    }
    if (format.fmt.pix.pixelformat != chosen->fourcc) {
        // The call itself succeeded, so errno is set by hand for FailStream's message.
        errno = EINVAL;
        return FailStream(QT_TRANSLATE_NOOP("reasons", "the device changed the format"));
    }
    // The driver may answer with another size than asked for; Decode works with the size it
    // returned.
    streaming = {chosen->fourcc, {int(format.fmt.pix.width), int(format.fmt.pix.height)}};
    ApplyLocked(settings);
    v4l2_requestbuffers request{};
    request.count = kBufferCount;
    request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    request.memory = V4L2_MEMORY_MMAP;
    if (io->Ioctl(fd, VIDIOC_REQBUFS, &request) < 0 || request.count == 0) {
        return FailStream(QT_TRANSLATE_NOOP("reasons", "no stream buffers"));
    }
    for (unsigned i = 0; i < request.count; ++i) {
        v4l2_buffer buffer{};
        buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buffer.memory = V4L2_MEMORY_MMAP;
        buffer.index = i;
        if (io->Ioctl(fd, VIDIOC_QUERYBUF, &buffer) < 0) {
            return FailStream(QT_TRANSLATE_NOOP("reasons", "the stream buffers cannot be queried"));
        }
        void* start = io->Map(fd, buffer.length, long(buffer.m.offset));
        if (start == nullptr) {
            return FailStream(QT_TRANSLATE_NOOP("reasons", "the stream buffers cannot be mapped"));
        }
        // Recorded before it is queued, so that FailStream also unmaps this one.
        buffers.push_back({start, buffer.length});
        if (io->Ioctl(fd, VIDIOC_QBUF, &buffer) < 0) {
            return FailStream(QT_TRANSLATE_NOOP("reasons", "the stream buffers cannot be queued"));
        }
    }
    v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (io->Ioctl(fd, VIDIOC_STREAMON, &type) < 0) {
        return FailStream("stream start");
    }
    stopRequested = false;
    streamResolution = resolutionIndex;
    // Copies for a restart by Apply; the arguments themselves move into the thread.
    streamSink = sink;
    streamLost = lost;
    thread = std::thread(&V4l2Camera::Run, this, std::move(sink), std::move(lost));
    return true;
}

void V4l2Camera::StopLocked() {
    stopRequested = true;
    // Joined before the buffers go, since Run reads them without `lock`. A thread that ended by
    // itself after the camera was pulled out is still joinable and is collected here.
    if (thread.joinable()) {
        thread.join();
    }
    std::lock_guard<std::mutex> guard(lock);
    if (!buffers.empty()) {
        v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        io->Ioctl(fd, VIDIOC_STREAMOFF, &type);
        ReleaseBuffers();
    }
}

// Copies or converts the data, because the buffer goes back to the driver afterwards. An
// uncompressed frame with too few bytes is refused: 640 x 480 in YUYV needs 614400.
bool V4l2Camera::Decode(const Buffer& buffer, std::size_t used, Frame* frame) const {
    const int width = streaming.size.width;
    const int height = streaming.size.height;
    void* data = buffer.start;
    switch (streaming.fourcc) {
        case V4L2_PIX_FMT_GREY:
            if (used < std::size_t(width) * height) {
                return false;
            }
            cv::Mat(height, width, CV_8UC1, data).copyTo(frame->data);
            frame->format = PixelFormat::Mono8;
            return true;
        case V4L2_PIX_FMT_Y16:
            if (used < std::size_t(width) * height * 2) {
                return false;
            }
            cv::Mat(height, width, CV_16UC1, data).copyTo(frame->data);
            frame->format = PixelFormat::Mono16;
            return true;
        case V4L2_PIX_FMT_YUYV:
            if (used < std::size_t(width) * height * 2) {
                return false;
            }
            cv::cvtColor(cv::Mat(height, width, CV_8UC2, data), frame->data, cv::COLOR_YUV2BGR_YUYV);
            frame->format = PixelFormat::Rgb8;
            return true;
        case V4L2_PIX_FMT_MJPEG:
            // Compressed data has no fixed length, so the decoded size is checked instead.
            frame->data = DecodeJpeg(static_cast<const std::uint8_t*>(data), used);
            frame->format = PixelFormat::Rgb8;
            return !frame->data.empty() && frame->data.cols == width && frame->data.rows == height;
        default:
            return false;
    }
}

bool V4l2Camera::Gone() const {
    // The driver answers every call on a disconnected device with ENODEV.
    v4l2_capability caps{};
    return io->Ioctl(fd, VIDIOC_QUERYCAP, &caps) < 0 && errno == ENODEV;
}

void V4l2Camera::Run(FrameSink sink, LostSink lost) {
    while (!stopRequested) {
        if (!io->WaitReadable(fd, kWaitMs)) {
            continue;
        }
        v4l2_buffer filled{};
        filled.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        filled.memory = V4L2_MEMORY_MMAP;
        if (io->Ioctl(fd, VIDIOC_DQBUF, &filled) < 0) {
            // Nothing more can arrive, so `lost` is called once and the thread ends; the buffers
            // stay mapped until StopLocked.
            if (errno == ENODEV) {  // pulled out
                if (lost) {
                    lost();
                }
                return;
            }
            continue;  // EAGAIN, EIO: a frame lost, the stream goes on
        }
        Frame frame;
        if (filled.index < buffers.size() && !(filled.flags & V4L2_BUF_FLAG_ERROR) &&
            Decode(buffers[filled.index], filled.bytesused, &frame)) {
            frame.sequence = filled.sequence;  // the driver's count: frames it lost leave a gap
            frame.timestampSec = Seconds();
            // Runs on this thread with the buffer still out of the queue, so a slow sink leaves
            // the driver fewer to fill.
            sink(std::move(frame));
        }
        // Queued again even if the frame was dropped; otherwise each bad frame would cost the
        // stream one buffer until none were left.
        io->Ioctl(fd, VIDIOC_QBUF, &filled);
    }
}

}  // namespace zorizided
