// The V4L2 backend against a fake video device behind its system-call seam: format negotiation, the control
// mapping, memory-mapped streaming, a device that goes away mid-stream and one that refuses a format.
#include <gtest/gtest.h>
#include <linux/videodev2.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "backends/v4l2/V4l2Backend.h"
#include "backends/v4l2/V4l2Camera.h"

namespace {

using zorizided::Frame;
using zorizided::PixelFormat;
using zorizided::SensorSettings;

// Open hands out this descriptor and the fake's other calls ignore the one they are given, so
// whatever number arrives, they all act on the same device state.
constexpr int kFd = 7;

// A UVC camera in memory: the formats and sizes it is built with, an exposure and a gain control, four
// buffers, and optionally a refusal of every format or an end after a number of frames.
class FakeVideoDevice : public zorizided::V4l2Io {
public:
    std::vector<std::uint32_t> formats = {V4L2_PIX_FMT_YUYV, V4L2_PIX_FMT_H264, V4L2_PIX_FMT_GREY};
    std::vector<std::pair<int, int>> sizes = {{320, 240}, {640, 480}};
    bool refuseFormat = false;
    // VIDIOC_DQBUF counts this down by one per delivered frame, and at 0 every Ioctl fails with
    // ENODEV. With 2, two dequeues succeed and the next request of whatever kind fails. A negative
    // value is not counted down.
    int framesBeforeGone = -1;       // -1: never goes away
    std::uint32_t sequenceStep = 1;  // 2: the driver loses every other frame
    // The last value written per control id. A test may fill it before opening, to stand for what
    // another program left behind. Reading with [] inserts 0 for an id that was never written, so
    // use contains() to show that a control was left alone.
    std::map<std::uint32_t, std::int32_t> controls;
    // The colour controls this device has (no hue), with their defaults.
    std::map<std::uint32_t, std::int32_t> colourDefaults = {{V4L2_CID_WHITE_BALANCE_TEMPERATURE, 4600},
                                                            {V4L2_CID_BRIGHTNESS, 0},
                                                            {V4L2_CID_CONTRAST, 32},
                                                            {V4L2_CID_SATURATION, 64},
                                                            {V4L2_CID_GAMMA, 100}};
    // The pixel format of the last accepted VIDIOC_S_FMT, 0 before that. Dequeuing reads it to
    // choose the fill bytes; a refused format leaves it unchanged.
    std::uint32_t negotiated = 0;

    std::vector<std::string> DeviceNodes() override { return {"/dev/video0"}; }
    bool UsbIds(const std::string&, unsigned* vendorId, unsigned* productId) override {
        *vendorId = 0x046d;
        *productId = 0x0825;
        return true;
    }
    int Open(const std::string&) override { return kFd; }
    void Close(int) override {}
    // The offset is a buffer number, as VIDIOC_QUERYBUF hands it out. The pointer leads into
    // storage and stays valid until the next VIDIOC_REQBUFS replaces the buffers.
    void* Map(int, std::size_t, long offset) override { return storage.at(std::size_t(offset)).data(); }
    void Unmap(void*, std::size_t) override {}
    // A queued buffer counts as filled at once, so this returns true without sleeping when one is
    // waiting and false after the timeout. Frames therefore come as fast as the camera gives
    // buffers back.
    bool WaitReadable(int, int timeoutMs) override {
        std::unique_lock<std::mutex> guard(lock);
        return wake.wait_for(guard, std::chrono::milliseconds(timeoutMs), [this] { return !queued.empty(); });
    }

    // Answers as the system call does: 0, or -1 with errno set. The lock is held throughout
    // because WaitReadable looks at the same queue. The format has to be set before buffers are
    // requested, since their size comes from its width and height.
    int Ioctl(int, unsigned long request, void* argument) override {
        std::lock_guard<std::mutex> guard(lock);
        if (framesBeforeGone == 0) {
            return Fail(ENODEV);  // a disconnected device answers every call so
        }
        switch (request) {
            case VIDIOC_QUERYCAP: {
                auto* caps = static_cast<v4l2_capability*>(argument);
                caps->capabilities = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING;
                std::snprintf(reinterpret_cast<char*>(caps->card), sizeof caps->card, "Fake UVC");
                return 0;
            }
            case VIDIOC_ENUM_FMT: {
                auto* format = static_cast<v4l2_fmtdesc*>(argument);
                // The caller raises index from 0 until EINVAL ends the list. The comma expression
                // stores the format and yields 0; with three formats, index 3 is the first to
                // fail.
                return format->index < formats.size() ? (format->pixelformat = formats[format->index], 0)
                                                      : Fail(EINVAL);
            }
            // The sizes are the same for whichever pixel format is asked about; the request's
            // format is not looked at.
            case VIDIOC_ENUM_FRAMESIZES: {
                auto* size = static_cast<v4l2_frmsizeenum*>(argument);
                if (size->index >= sizes.size()) {
                    return Fail(EINVAL);
                }
                size->type = V4L2_FRMSIZE_TYPE_DISCRETE;
                size->discrete = {std::uint32_t(sizes[size->index].first),
                                  std::uint32_t(sizes[size->index].second)};
                return 0;
            }
            // Just the fields named here are written: a range for exposure and gain, a default for
            // the colour controls. An id outside these gets EINVAL, the answer for a control that
            // the device does not have.
            case VIDIOC_QUERYCTRL: {
                auto* query = static_cast<v4l2_queryctrl*>(argument);
                if (query->id == V4L2_CID_EXPOSURE_ABSOLUTE) {
                    query->minimum = 3;
                    query->maximum = 20000;
                    return 0;
                }
                if (query->id == V4L2_CID_GAIN) {
                    query->minimum = 0;
                    query->maximum = 255;
                    return 0;
                }
                if (const auto colour = colourDefaults.find(query->id); colour != colourDefaults.end()) {
                    query->default_value = colour->second;
                    return 0;
                }
                return Fail(EINVAL);
            }
            case VIDIOC_S_CTRL: {
                auto* control = static_cast<v4l2_control*>(argument);
                controls[control->id] = control->value;
                return 0;
            }
            // Size and format are taken exactly as asked, where a real driver may adjust them. A
            // refusal comes before anything is stored.
            case VIDIOC_S_FMT: {
                if (refuseFormat) {
                    return Fail(EBUSY);
                }
                auto* format = static_cast<v4l2_format*>(argument);
                negotiated = format->fmt.pix.pixelformat;
                width = int(format->fmt.pix.width);
                height = int(format->fmt.pix.height);
                return 0;
            }
            case VIDIOC_REQBUFS: {
                auto* request = static_cast<v4l2_requestbuffers*>(argument);
                request->count = std::min(request->count, 4u);
                // Two bytes per pixel fit YUYV and Y16 exactly. For 320x240 that is 153600 bytes,
                // twice what GREY needs. A count of 0 empties the storage, as V4L2 has it.
                storage.assign(request->count, std::vector<std::uint8_t>(std::size_t(width) * height * 2));
                queued.clear();
                return 0;
            }
            case VIDIOC_QUERYBUF: {
                auto* buffer = static_cast<v4l2_buffer*>(argument);
                buffer->length = std::uint32_t(storage.at(buffer->index).size());
                buffer->m.offset = buffer->index;  // Map takes the offset as the buffer's number
                return 0;
            }
            case VIDIOC_QBUF:
                queued.push_back(static_cast<v4l2_buffer*>(argument)->index);
                wake.notify_all();
                return 0;
            case VIDIOC_DQBUF: {
                // With nothing queued the call fails instead of blocking, like a descriptor opened
                // as non-blocking.
                if (queued.empty()) {
                    return Fail(EAGAIN);
                }
                auto* buffer = static_cast<v4l2_buffer*>(argument);
                buffer->index = queued.front();
                queued.pop_front();
                // Grey level 100, or its YUYV form (Y=100, neutral chroma).
                std::vector<std::uint8_t>& data = storage[buffer->index];
                for (std::size_t i = 0; i < data.size(); ++i) {
                    // YUYV has luma in the even bytes and chroma in the odd ones, hence 100 and
                    // 128. In the other formats each byte is 100, so a Y16 sample reads 0x6464 =
                    // 25700 = 100 * 257.
                    data[i] = negotiated == V4L2_PIX_FMT_YUYV && i % 2 == 1 ? 128 : 100;
                }
                buffer->bytesused = std::uint32_t(data.size());
                // The number is reported before the step is added, so a step of 2 gives 0, 2, 4.
                // Nothing resets it, so it runs on when a stream is restarted.
                buffer->sequence = sequence;
                sequence += sequenceStep;
                if (framesBeforeGone > 0) {
                    --framesBeforeGone;
                }
                return 0;
            }
            case VIDIOC_STREAMON:
            case VIDIOC_STREAMOFF:
                return 0;
            default:
                return Fail(ENOTTY);
        }
    }

private:
    static int Fail(int code) {
        errno = code;
        return -1;
    }

    std::mutex lock;
    std::condition_variable wake;
    std::vector<std::vector<std::uint8_t>> storage;
    std::deque<std::uint32_t> queued;
    std::uint32_t sequence = 0;
    // Both stay 0 until a format is accepted, and buffers requested before that would have no
    // bytes.
    int width = 0;
    int height = 0;
};

// Collects frames from the stream's thread.
struct Frames {
    std::mutex lock;
    std::condition_variable arrived;
    std::vector<Frame> frames;
    // Atomic because it is written without the lock. It also ends WaitFor early, so a test does
    // not sit out the five seconds for frames that a lost device cannot give.
    std::atomic<bool> lost{false};

    // The returned function keeps a pointer to this object, so the stream must have stopped before
    // the object goes. The tests declare it after the camera, which means it is destroyed first,
    // and so they call StopStream themselves.
    zorizided::FrameSink Sink() {
        return [this](Frame&& frame) {
            std::lock_guard<std::mutex> guard(lock);
            frames.push_back(std::move(frame));
            arrived.notify_all();
        };
    }
    zorizided::LostSink Lost() {
        return [this] {
            lost = true;
            arrived.notify_all();
        };
    }
    std::size_t Count() {
        std::lock_guard<std::mutex> guard(lock);
        return frames.size();
    }
    // True means that count frames are here or that the stream was lost; false means five seconds
    // passed with neither. After a loss it returns true with fewer frames than asked, so check
    // lost as well.
    bool WaitFor(std::size_t count) {
        std::unique_lock<std::mutex> guard(lock);
        return arrived.wait_for(guard, std::chrono::seconds(5),
                                [&] { return frames.size() >= count || lost; });
    }
};

// The test sets up the fake first and opens the camera on it afterwards. Both share the device, so
// a test can read what the camera wrote to it even once the camera is gone.
class V4l2Test : public ::testing::Test {
protected:
    std::unique_ptr<zorizided::V4l2Camera> OpenCamera() {
        std::string error;
        auto camera = zorizided::V4l2Camera::Open(device, "/dev/video0", "v4l2:/dev/video0", &error);
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros need a function that returns
        // void. Callers assert the returned pointer.
        EXPECT_TRUE(camera) << error;
        return camera;
    }
    std::shared_ptr<FakeVideoDevice> device = std::make_shared<FakeVideoDevice>();
};

TEST_F(V4l2Test, TheDeviceIsListedUnderItsNodeAndUsbIdsWithItsSizesLargestFirst) {
    zorizided::V4l2Backend backend(device);
    const auto entries = backend.Enumerate();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].devicePath, "v4l2:/dev/video0#VID_046D&PID_0825");
    EXPECT_EQ(entries[0].name, "Fake UVC");
    auto camera = backend.Open(entries[0].devicePath);
    ASSERT_TRUE(camera);
    const auto& resolutions = camera->Model().resolutions;
    ASSERT_EQ(resolutions.size(), 2u);
    // The fake lists 320x240 first, so this order shows that the sizes were sorted. YUYV makes the
    // model a colour one, and without Y16 it has no 16-bit data.
    EXPECT_EQ(resolutions[0].width, 640);
    EXPECT_EQ(resolutions[1].width, 320);
    EXPECT_TRUE(camera->Model().colour);
    EXPECT_FALSE(camera->Model().wide16);
}

TEST_F(V4l2Test, StreamsDecodedFramesInTheNegotiatedFormat) {
    struct Case {
        std::vector<std::uint32_t> formats;
        bool wide16;
        std::uint32_t negotiated;
        PixelFormat delivered;
        int depth;
    };
    // YUYV wins over GREY although it is listed second, and Y16 is used when wide16 asks for it,
    // not merely because the device has it.
    const Case cases[] = {
        {{V4L2_PIX_FMT_GREY, V4L2_PIX_FMT_YUYV}, false, V4L2_PIX_FMT_YUYV, PixelFormat::Rgb8, CV_8U},
        {{V4L2_PIX_FMT_GREY}, false, V4L2_PIX_FMT_GREY, PixelFormat::Mono8, CV_8U},
        {{V4L2_PIX_FMT_GREY, V4L2_PIX_FMT_Y16}, true, V4L2_PIX_FMT_Y16, PixelFormat::Mono16, CV_16U},
        {{V4L2_PIX_FMT_GREY, V4L2_PIX_FMT_Y16}, false, V4L2_PIX_FMT_GREY, PixelFormat::Mono8, CV_8U},
    };
    for (const Case& c : cases) {
        device = std::make_shared<FakeVideoDevice>();
        device->formats = c.formats;
        auto camera = OpenCamera();
        ASSERT_TRUE(camera);
        SensorSettings settings;
        settings.wide16 = c.wide16;
        Frames received;
        // The first argument is an index into the model's resolutions, largest first, so 1 selects
        // 320x240.
        ASSERT_TRUE(camera->StartStream(1, settings, received.Sink(), received.Lost()))
            << camera->StreamError();
        ASSERT_TRUE(received.WaitFor(3));
        camera->StopStream();
        EXPECT_EQ(device->negotiated, c.negotiated);
        const Frame& frame = received.frames.front();
        EXPECT_EQ(frame.format, c.delivered);
        EXPECT_EQ(frame.data.depth(), c.depth);
        EXPECT_EQ(frame.data.cols, 320);
        EXPECT_EQ(frame.data.rows, 240);
        const double grey = cv::mean(frame.data)[0];
        // A Y16 sample of 25700 divided by 257 is 100. The tolerance leaves room for the YUV
        // conversion: a limited-range one turns Y=100 into (100 - 16) * 255 / 219, about 98.
        EXPECT_NEAR(c.depth == CV_16U ? grey / 257.0 : grey, 100.0, 8.0);
    }
}

TEST_F(V4l2Test, SixteenBitDataChosenWhileStreamingRestartsTheStreamInY16) {
    device->formats = {V4L2_PIX_FMT_GREY, V4L2_PIX_FMT_Y16};
    auto camera = OpenCamera();
    ASSERT_TRUE(camera);
    Frames received;
    SensorSettings settings;
    ASSERT_TRUE(camera->StartStream(0, settings, received.Sink(), received.Lost()));
    ASSERT_TRUE(received.WaitFor(1));
    settings.wide16 = true;
    camera->Apply(settings, false);
    // Counted once Apply has returned, so the two further frames arrive after the change was asked
    // for. Frames at the front of the list still come from the grey stream, which is why the last
    // one is checked.
    const std::size_t before = received.Count();
    ASSERT_TRUE(received.WaitFor(before + 2));
    camera->StopStream();
    EXPECT_EQ(device->negotiated, V4L2_PIX_FMT_Y16);
    EXPECT_EQ(received.frames.back().format, PixelFormat::Mono16);
}

TEST_F(V4l2Test, ExposureAndGainGoToTheDeviceControls) {
    auto camera = OpenCamera();
    ASSERT_TRUE(camera);
    EXPECT_EQ(device->controls[V4L2_CID_EXPOSURE_AUTO], V4L2_EXPOSURE_MANUAL) << "the library's loop decides";
    // The control's range of 3 to 20000 in units of 100 µs is 0.3 to 2000 ms, and the model states
    // it in whole milliseconds as 1 to 2000.
    EXPECT_EQ(camera->Model().exposureMin, 1);
    EXPECT_EQ(camera->Model().exposureMax, 2000);
    SensorSettings settings;
    settings.exposureMs = 12.5;
    settings.gain = 16;
    camera->Apply(settings, false);
    EXPECT_EQ(device->controls[V4L2_CID_EXPOSURE_ABSOLUTE], 125);  // 100 µs units
    // A gain of 16 lands at the top of the control's 0 to 255 range and a gain of 1 at its bottom.
    EXPECT_EQ(device->controls[V4L2_CID_GAIN], 255);
    settings.gain = 1;
    camera->Apply(settings, false);
    EXPECT_EQ(device->controls[V4L2_CID_GAIN], 0);
}

TEST_F(V4l2Test, FramesCarryTheDriversNumbersSoThatFramesItLostShow) {
    device->sequenceStep = 2;
    auto camera = OpenCamera();
    ASSERT_TRUE(camera);
    Frames received;
    ASSERT_TRUE(camera->StartStream(0, SensorSettings(), received.Sink(), received.Lost()));
    ASSERT_TRUE(received.WaitFor(3));
    camera->StopStream();
    for (std::size_t i = 1; i < received.frames.size(); ++i) {
        EXPECT_EQ(received.frames[i].sequence, received.frames[i - 1].sequence + 2);
    }
}

// Another program left the camera's own colour processing changed and its automatic white balance on.
TEST_F(V4l2Test, TheDevicesOwnColourProcessingIsSetToItsDefaultsWithAutomaticWhiteBalanceOff) {
    device->controls = {{V4L2_CID_AUTO_WHITE_BALANCE, 1},
                        {V4L2_CID_WHITE_BALANCE_TEMPERATURE, 6500},
                        {V4L2_CID_CONTRAST, 0},
                        {V4L2_CID_SATURATION, 128},
                        {V4L2_CID_GAMMA, 300}};
    // The camera is a temporary and is gone after this statement, so the values checked below were
    // written without any Apply from the test.
    ASSERT_TRUE(OpenCamera());
    EXPECT_EQ(device->controls[V4L2_CID_AUTO_WHITE_BALANCE], 0);
    for (const auto& [id, value] : device->colourDefaults) {
        EXPECT_EQ(device->controls[id], value) << "control " << std::hex << id;
    }
    EXPECT_FALSE(device->controls.contains(V4L2_CID_HUE)) << "a control the device lacks is left alone";
}

TEST_F(V4l2Test, ADeviceThatGoesAwayMidStreamEndsTheStreamAsLost) {
    device->framesBeforeGone = 2;
    auto camera = OpenCamera();
    ASSERT_TRUE(camera);
    EXPECT_FALSE(camera->Gone());
    Frames received;
    ASSERT_TRUE(camera->StartStream(0, SensorSettings(), received.Sink(), received.Lost()));
    // A hundred frames never come; the wait ends through the loss. Opening and negotiating do not
    // use up framesBeforeGone, so exactly two frames are delivered first.
    ASSERT_TRUE(received.WaitFor(100));
    EXPECT_TRUE(received.lost);
    EXPECT_EQ(received.frames.size(), 2u);
    EXPECT_TRUE(camera->Gone());
    camera->StopStream();
}

TEST_F(V4l2Test, ARefusedFormatFailsTheStartWithTheDeviceAndReason) {
    // The refusal touches VIDIOC_S_FMT alone, so opening still succeeds and the failure has to
    // come out of StartStream.
    device->refuseFormat = true;
    auto camera = OpenCamera();
    ASSERT_TRUE(camera);
    Frames received;
    EXPECT_FALSE(camera->StartStream(0, SensorSettings(), received.Sink(), received.Lost()));
    EXPECT_NE(camera->StreamError().find("v4l2:/dev/video0"), std::string::npos) << camera->StreamError();
    EXPECT_NE(camera->StreamError().find("refused"), std::string::npos) << camera->StreamError();
}

TEST_F(V4l2Test, ADeviceWithoutAReadableFormatIsNotACamera) {
    // A compressed stream is the single format here. Opening must fail and name the node, and the
    // backend must leave the device out of its list.
    device->formats = {V4L2_PIX_FMT_H264};
    std::string error;
    EXPECT_FALSE(zorizided::V4l2Camera::Open(device, "/dev/video0", "v4l2:/dev/video0", &error));
    EXPECT_NE(error.find("/dev/video0"), std::string::npos);
    EXPECT_TRUE(zorizided::V4l2Backend(device).Enumerate().empty());
}

}  // namespace
