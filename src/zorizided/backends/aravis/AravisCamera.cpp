#include "backends/aravis/AravisCamera.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include <opencv2/imgproc.hpp>

namespace zorizided {
namespace {

constexpr int kBufferCount = 8;
constexpr guint64 kPopTimeoutUs = 100000;

// The open cameras, for LoseControlOfAll. Never destroyed: the camera library closes its camera while the
// program exits, after this module's own globals are gone.
struct OpenCameras {
    std::mutex lock;
    std::vector<AravisCamera*> cameras;
};
OpenCameras& Opened() {
    static auto* opened = new OpenCameras;
    return *opened;
}

// Takes the message of a GLib error and frees it; true when there was one.
bool Failed(GError* gerror, std::string* error) {
    if (gerror == nullptr) {
        return false;
    }
    if (error != nullptr) {
        *error = gerror->message;
    }
    g_clear_error(&gerror);
    return true;
}

// Features a camera lacks are skipped: the panels show what the library reports.
void TrySet(const std::function<void(GError**)>& set) {
    GError* gerror = nullptr;
    set(&gerror);
    g_clear_error(&gerror);
}

// The whole sensor, then the common frame sizes that fit in it as centred regions of interest: a smaller
// region streams faster, as machine-vision users expect of a GenICam camera.
std::vector<Resolution> RegionSizes(int sensorWidth, int sensorHeight, int widthStep, int heightStep) {
    static const Resolution kCommon[] = {{1920, 1080}, {1280, 1024}, {1024, 768}, {640, 480}};
    std::vector<Resolution> sizes = {{sensorWidth, sensorHeight}};
    widthStep = std::max(widthStep, 1);
    heightStep = std::max(heightStep, 1);
    for (const Resolution& common : kCommon) {
        const Resolution region{common.width / widthStep * widthStep,
                                common.height / heightStep * heightStep};
        const bool fits = region.width <= sensorWidth && region.height <= sensorHeight;
        const bool whole = region.width == sensorWidth && region.height == sensorHeight;
        if (fits && !whole && region.width > 0 && region.height > 0) {
            sizes.push_back(region);
        }
    }
    return sizes;
}

// A camera reached over the loopback interface (an emulator on this machine) sends packets as large as it
// allows: the path is this machine, whose loopback carries them whole, and such a camera may lack the test
// packets with which the size is otherwise probed. Four to five times fewer packets a frame to send and
// receive on the same processor.
void UseLargestPacketsOnLoopback(ArvCamera* camera) {
    ArvDevice* device = arv_camera_get_device(camera);
    GSocketAddress* socket =
        ARV_IS_GV_DEVICE(device) ? arv_gv_device_get_device_address(ARV_GV_DEVICE(device)) : nullptr;
    GInetAddress* address = G_IS_INET_SOCKET_ADDRESS(socket)
                                ? g_inet_socket_address_get_address(G_INET_SOCKET_ADDRESS(socket))
                                : nullptr;
    gint64 least = 0;
    gint64 most = 0;
    GError* gerror = nullptr;
    if (address == nullptr || !g_inet_address_get_is_loopback(address)) {
        return;
    }
    arv_camera_get_integer_bounds(camera, "GevSCPSPacketSize", &least, &most, &gerror);
    if (gerror == nullptr && most > gint64(arv_camera_gv_get_packet_size(camera, nullptr))) {
        arv_camera_gv_set_packet_size(camera, gint(most), &gerror);
    }
    g_clear_error(&gerror);
}

double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

std::unique_ptr<AravisCamera> AravisCamera::Open(const std::string& deviceId, const std::string& devicePath,
                                                 std::string* error) {
    GError* gerror = nullptr;
    ArvCamera* camera = arv_camera_new(deviceId.c_str(), &gerror);
    if (Failed(gerror, error) || camera == nullptr) {
        *error = deviceId + ": " + *error;
        return nullptr;
    }
    return std::unique_ptr<AravisCamera>(new AravisCamera(camera, devicePath));
}

AravisCamera::AravisCamera(ArvCamera* camera, std::string path)
    : camera(camera), devicePath(std::move(path)) {
    GError* gerror = nullptr;
    guint count = 0;
    const char** names = arv_camera_dup_available_pixel_formats_as_strings(camera, &count, &gerror);
    g_clear_error(&gerror);
    for (guint i = 0; names != nullptr && i < count; ++i) {
        formats.emplace_back(names[i]);
    }
    g_free(names);
    gint width = 0;
    gint height = 0;
    arv_camera_get_sensor_size(camera, &width, &height, &gerror);
    g_clear_error(&gerror);
    if (width <= 0 || height <= 0) {
        gint x = 0, y = 0;
        arv_camera_get_region(camera, &x, &y, &width, &height, &gerror);
        g_clear_error(&gerror);
    }
    const char* vendor = arv_camera_get_vendor_name(camera, nullptr);
    const char* name = arv_camera_get_model_name(camera, nullptr);
    model.code = 0;  // a camera the library identifies, none of the fixed models
    model.name = std::string(vendor != nullptr ? vendor : "") + (vendor != nullptr ? " " : "") +
                 (name != nullptr ? name : "GenICam");
    model.vendor = vendor != nullptr ? vendor : "";
    const char* serial = arv_camera_get_device_serial_number(camera, nullptr);
    model.serial = serial != nullptr ? serial : "";
    model.binsResolutions = false;
    model.resolutions = RegionSizes(width, height, arv_camera_get_width_increment(camera, nullptr),
                                    arv_camera_get_height_increment(camera, nullptr));
    const auto offers = [this](const char* format) {
        return std::find(formats.begin(), formats.end(), format) != formats.end();
    };
    model.colour = offers("RGB8") || offers("BayerRG8") || offers("BayerRG16");
    model.wide16 = offers("Mono16") || offers("Mono12") || offers("BayerRG16");
    model.gainMode = 2;
    model.exposureMaxRows = 10000;  // ms for gain-value cameras
    model.frameSpeed = arv_camera_is_frame_rate_available(camera, nullptr);
    model.blackLevel = arv_camera_is_black_level_available(camera, nullptr);
    model.resLock = false;
    TrySet([&](GError** e) { arv_camera_set_exposure_time_auto(camera, ARV_AUTO_OFF, e); });
    TrySet([&](GError** e) { arv_camera_set_black_level(camera, 0, e); });  // the library's black level acts
    g_signal_connect(arv_camera_get_device(camera), "control-lost", G_CALLBACK(&AravisCamera::OnControlLost),
                     this);
    std::lock_guard<std::mutex> guard(Opened().lock);
    Opened().cameras.push_back(this);
}

AravisCamera::~AravisCamera() {
    {
        std::lock_guard<std::mutex> guard(Opened().lock);
        std::erase(Opened().cameras, this);
    }
    StopStream();
    g_signal_handlers_disconnect_by_data(arv_camera_get_device(camera), this);
    g_object_unref(camera);
}

void AravisCamera::OnControlLost(ArvDevice*, gpointer self) {
    static_cast<AravisCamera*>(self)->controlLost = true;
}

void AravisCamera::LoseControlOfAll() {
    std::lock_guard<std::mutex> guard(Opened().lock);
    for (AravisCamera* open : Opened().cameras) {
        g_signal_emit_by_name(arv_camera_get_device(open->camera), "control-lost");
    }
}

bool AravisCamera::CountsPackets(PacketCounts* counts) const {
    if (!arv_camera_is_gv_device(camera)) {
        return false;
    }
    std::lock_guard<std::mutex> guard(lock);
    *counts = packetsBefore;
    if (stream != nullptr && ARV_IS_GV_STREAM(stream)) {
        guint64 resent = 0, missing = 0;
        arv_gv_stream_get_statistics(ARV_GV_STREAM(stream), &resent, &missing);
        counts->resent += resent;
        counts->missing += missing;
    }
    return true;
}

double AravisCamera::RowTimeUs(int, bool) const {
    // GenICam cameras time themselves; a nominal row time keeps the library's exposure arithmetic sane.
    return 10.0;
}

bool AravisCamera::ChooseFormat(bool wide16, std::string* genicamName, PixelFormat* format) const {
    struct Choice {
        const char* name;
        PixelFormat format;
        bool wide;
    };
    static const Choice kChoices[] = {
        {"Mono16", PixelFormat::Mono16, true},       {"Mono12", PixelFormat::Mono16, true},
        {"BayerRG16", PixelFormat::BayerRg16, true}, {"BayerRG8", PixelFormat::BayerRg8, false},
        {"RGB8", PixelFormat::Rgb8, false},          {"Mono8", PixelFormat::Mono8, false},
    };
    // 16-bit data when asked for and offered, else the first 8-bit format offered: the raw Bayer data before
    // the camera's own colour processing, so that the library's white balance and flat field act on it.
    for (const bool wanted : {wide16, false}) {
        for (const Choice& c : kChoices) {
            if (c.wide == wanted && std::find(formats.begin(), formats.end(), c.name) != formats.end()) {
                *genicamName = c.name;
                *format = c.format;
                return true;
            }
        }
    }
    return false;
}

void AravisCamera::ApplyLocked(const SensorSettings& settings) {
    TrySet([&](GError** e) { arv_camera_set_exposure_time(camera, settings.exposureMs * 1000.0, e); });
    double minDb = 0, maxDb = 0;
    TrySet([&](GError** e) { arv_camera_get_gain_bounds(camera, &minDb, &maxDb, e); });
    const double db = std::clamp(20.0 * std::log10(std::max(settings.gain, 1e-6)), minDb, maxDb);
    TrySet([&](GError** e) { arv_camera_set_gain(camera, db, e); });
    if (model.frameSpeed) {
        // High speed: as fast as the exposure allows; normal speed: half of that.
        double minRate = 0, maxRate = 0;
        TrySet([&](GError** e) { arv_camera_get_frame_rate_bounds(camera, &minRate, &maxRate, e); });
        const double byExposure = 1000.0 / std::max(settings.exposureMs, 0.001);
        const double rate =
            std::clamp(std::min(byExposure, maxRate) * (settings.highSpeed ? 1.0 : 0.5), minRate, maxRate);
        TrySet([&](GError** e) { arv_camera_set_frame_rate(camera, rate, e); });
    }
}

bool AravisCamera::StartStream(int resolutionIndex, const SensorSettings& settings, FrameSink sink,
                               LostSink lost) {
    std::lock_guard<std::mutex> restart(streamLock);
    return StartLocked(resolutionIndex, settings, std::move(sink), std::move(lost));
}

void AravisCamera::StopStream() {
    std::lock_guard<std::mutex> restart(streamLock);
    StopLocked();
}

bool AravisCamera::StartLocked(int resolutionIndex, const SensorSettings& settings, FrameSink sink,
                               LostSink lost) {
    if (resolutionIndex < 0 || resolutionIndex >= int(model.resolutions.size()) || !sink || controlLost) {
        return false;
    }
    StopLocked();
    std::lock_guard<std::mutex> guard(lock);
    std::string name;
    if (!ChooseFormat(settings.wide16, &name, &streamFormat)) {
        return false;
    }
    GError* gerror = nullptr;
    const Resolution& sensor = model.resolutions.front();
    const Resolution& region = model.resolutions[std::size_t(resolutionIndex)];
    const auto centred = [](int whole, int part, int step) { return (whole - part) / 2 / step * step; };
    arv_camera_set_region(
        camera,
        centred(sensor.width, region.width, std::max(1, arv_camera_get_x_offset_increment(camera, nullptr))),
        centred(sensor.height, region.height,
                std::max(1, arv_camera_get_y_offset_increment(camera, nullptr))),
        region.width, region.height, &gerror);
    if (Failed(gerror, nullptr)) {
        return false;
    }
    shiftTo16 = name == "Mono12" ? 4 : 0;
    arv_camera_set_pixel_format_from_string(camera, name.c_str(), &gerror);
    if (Failed(gerror, nullptr)) {
        return false;
    }
    ApplyLocked(settings);
    if (arv_camera_is_gv_device(camera)) {
        // The largest packet the link carries: fewer packets per frame to send, receive and lose. A camera
        // that cannot tell keeps its own size.
        arv_camera_gv_auto_packet_size(camera, &gerror);
        g_clear_error(&gerror);
        UseLargestPacketsOnLoopback(camera);
    }
    stream = arv_camera_create_stream(camera, nullptr, nullptr, &gerror);
    if (Failed(gerror, nullptr) || stream == nullptr) {
        return false;
    }
    if (ARV_IS_GV_STREAM(stream)) {
        // Packets lost on the network are asked for again; a camera without resend ignores the request.
        g_object_set(stream, "packet-resend", ARV_GV_STREAM_PACKET_RESEND_ALWAYS, nullptr);
    }
    const guint payload = arv_camera_get_payload(camera, nullptr);
    for (int i = 0; i < kBufferCount; ++i) {
        arv_stream_push_buffer(stream, arv_buffer_new(payload, nullptr));
    }
    arv_camera_start_acquisition(camera, &gerror);
    if (Failed(gerror, nullptr)) {
        g_clear_object(&stream);
        return false;
    }
    stopRequested = false;
    streamResolution = resolutionIndex;
    streamSink = sink;
    streamLost = lost;
    thread = std::thread(&AravisCamera::Run, this, std::move(sink), std::move(lost));
    return true;
}

void AravisCamera::StopLocked() {
    stopRequested = true;
    if (thread.joinable()) {
        thread.join();
    }
    std::lock_guard<std::mutex> guard(lock);
    if (stream != nullptr) {
        if (ARV_IS_GV_STREAM(stream)) {
            guint64 resent = 0, missing = 0;
            arv_gv_stream_get_statistics(ARV_GV_STREAM(stream), &resent, &missing);
            packetsBefore.resent += resent;
            packetsBefore.missing += missing;
        }
        // A camera lost is not told: a network camera would keep the caller waiting for answers that do not
        // come, or tell the same camera back at its address to stop another client's stream.
        if (!controlLost) {
            TrySet([&](GError** e) { arv_camera_stop_acquisition(camera, e); });
        }
        g_clear_object(&stream);
    }
}

void AravisCamera::Apply(const SensorSettings& settings, bool) {
    // The frame worker (automatic exposure) and the user-interface thread both apply settings: one restart at
    // a time, and none after a stop.
    std::lock_guard<std::mutex> restart(streamLock);
    if (controlLost) {
        return;  // nothing answers; the settings reach the camera when it is opened again
    }
    {
        std::lock_guard<std::mutex> guard(lock);
        std::string name;
        PixelFormat format = streamFormat;
        if (stream == nullptr || !ChooseFormat(settings.wide16, &name, &format) || format == streamFormat) {
            ApplyLocked(settings);
            return;
        }
    }
    // The data width picks another pixel format: the stream starts again in it.
    StartLocked(streamResolution, settings, FrameSink(streamSink), LostSink(streamLost));
}

void AravisCamera::Run(FrameSink sink, LostSink lost) {
    while (!stopRequested) {
        if (controlLost) {
            if (lost) {
                lost();
            }
            return;
        }
        ArvBuffer* buffer = arv_stream_timeout_pop_buffer(stream, kPopTimeoutUs);
        if (buffer == nullptr) {
            continue;
        }
        const ArvBufferStatus status = arv_buffer_get_status(buffer);
        if (status == ARV_BUFFER_STATUS_MISSING_PACKETS || status == ARV_BUFFER_STATUS_TIMEOUT) {
            Frame incomplete;  // told without data, so that it counts as lost even when no frame is whole
            incomplete.sequence = arv_buffer_get_frame_id(buffer);
            sink(std::move(incomplete));
        }
        if (status == ARV_BUFFER_STATUS_SUCCESS) {
            const int width = arv_buffer_get_image_width(buffer);
            const int height = arv_buffer_get_image_height(buffer);
            size_t size = 0;
            const void* data = arv_buffer_get_data(buffer, &size);
            const bool wide = streamFormat == PixelFormat::Mono16 || streamFormat == PixelFormat::BayerRg16;
            const int type = streamFormat == PixelFormat::Rgb8 ? CV_8UC3 : wide ? CV_16UC1 : CV_8UC1;
            const cv::Mat view(height, width, type, const_cast<void*>(data));
            if (size >= view.total() * view.elemSize()) {
                Frame frame;
                if (streamFormat == PixelFormat::Rgb8) {
                    cv::cvtColor(view, frame.data, cv::COLOR_RGB2BGR);
                } else if (shiftTo16 > 0) {
                    view.convertTo(frame.data, CV_16UC1, double(1 << shiftTo16));
                } else {
                    view.copyTo(frame.data);
                }
                frame.format = streamFormat;
                // The camera's own number: frames lost on the link, incomplete or without a free buffer
                // leave a gap.
                frame.sequence = arv_buffer_get_frame_id(buffer);
                frame.timestampSec = Seconds();
                sink(std::move(frame));
            }
        }
        arv_stream_push_buffer(stream, buffer);
    }
}

}  // namespace zorizided
