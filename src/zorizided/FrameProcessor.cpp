/*
 * Takes one frame from sensor data to display image, capture, measurements and frame report. It
 * first copies what it needs from the shared state under `state.lock`, then does the slow image
 * work without the lock. The statistics gathered while making the display image drive the
 * automatic exposure and levels, whose changes can therefore show only in later frames. The stream
 * goes back to the preview's resolution at the very end, after a capture has been offered its
 * frame.
 */
#include "FrameProcessor.h"

#include <chrono>
#include <cmath>

#include "camera/CameraMessages.h"
#include "capture/CaptureEngine.h"

namespace zorizided {
namespace {

constexpr double kReportPeriodSec = 0.1;  // frame reports at most ten times a second

// The steady clock does not jump when the system time is set, so the report interval stays right.
double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The camera and its settings as a captured picture records them (caller holds state.lock).
kit::CaptureRecord SettingsRecord(const CameraState& state, const FlatField* flat) {
    const CameraModel& model = state.Model();
    const SensorSettings sensor = state.Sensor();
    const ProcessingSettings& processing = state.settings.processing;
    const Resolution& captured = model.resolutions[state.view.resCapture];
    kit::CaptureRecord record;
    record.make = model.vendor;
    record.model = model.name;
    record.serial = model.serial;
    record.software = kit::SoftwareName();
    record.exposureMs = sensor.exposureMs;
    record.gain = sensor.gain;
    record.bitDepth = sensor.wide16 ? 16 : 8;
    record.width = captured.width;
    record.height = captured.height;
    // Binning is the first listed width over the captured one: 3840 over 1920 records 2. A width
    // that does not divide evenly leaves the record's default.
    if (model.binsResolutions && captured.width > 0 &&
        model.resolutions.front().width % captured.width == 0) {
        record.binning = model.resolutions.front().width / captured.width;
    }
    if (model.colour) {
        const auto& gains = processing.gains;  // blue, green, red
        // The gains are stored blue first but recorded red first, hence the reversed indices.
        record.whiteBalance = {double(gains[2]) / kGainUnit, double(gains[1]) / kGainUnit,
                               double(gains[0]) / kGainUnit};
    }
    record.blackLevel = processing.blackLevel;
    // Recorded as applied only when it is switched on and a calibration exists.
    record.flatField = processing.flatField && flat != nullptr ? 1 : 0;
    return record;
}

}  // namespace

void FrameProcessor::Process(const Frame& frame) {
    ProcessingSettings processing;
    cv::Rect region;
    cv::Size size;
    std::shared_ptr<const FlatField> calibration;
    std::shared_ptr<LiveOutput> output;
    std::uint32_t reportWindow = 0;
    bool captureSized = false;  // frames from before a switch of resolution are not captured
    const double now = Now();
    const bool captured = capture.WantsFrame(now);
    kit::CaptureRecord record;
    {
        std::lock_guard<std::mutex> guard(state.lock);
        processing = state.settings.processing;
        region = StreamRegion(state.Model(), state.view, frame.data.size());
        const Resolution& captureRes = state.Model().resolutions[state.view.resCapture];
        captureSized = frame.data.cols == captureRes.width && frame.data.rows == captureRes.height;
        size = DisplaySize(state.view.showSize, region);
        // The shared pointers keep calibration and output alive for this frame, even if the
        // user-interface thread replaces them meanwhile.
        calibration = state.flat;
        output = state.output;
        reportWindow = state.reportWindow;
        if (captured && captureSized) {
            record = SettingsRecord(state, calibration.get());
        }
    }
    // Asked once, so that making the full image and handing it to `Store` below follow the same
    // answer.
    const bool wantFull = results.WantsFull();
    chain.Configure(processing);
    FrameStats stats;
    const cv::Mat display = chain.Display(frame, region, size, calibration.get(), &stats);

    cv::Mat full;
    if (captureSized && captured) {
        full = chain.Full(frame, region, calibration.get());
        CaptureFrame offered;
        offered.image = full;
        // A raw file holds the same part of the sensor as the picture.
        const cv::Rect shown = ProcessingChain::AlignRegion(region, frame);
        // An uncropped frame shares its pixels with the capture; a cropped one is cloned, since a
        // view into the larger image would keep the full row stride and the whole buffer.
        offered.sensor = shown.size() == frame.data.size() ? frame.data : frame.data(shown).clone();
        offered.sensorFormat = PixelFormatName(frame.format);
        offered.timestampSec = frame.timestampSec;
        offered.settings = std::move(record);
        capture.Offer(offered);
    } else if (wantFull) {
        full = chain.Full(frame, region, calibration.get());
    }

    // Must follow `Display`, which fills `stats`, and must run without `state.lock`, which both
    // automatic steps take themselves.
    exposure.AutoExpose(stats);
    levels.AutoLevels(stats);
    // An image made only for a capture is not passed on; the empty one leaves the stored full
    // image unchanged.
    const double fps = results.Store(frame, region, size, stats, display, wantFull ? full : cv::Mat());
    if (output) {
        output->FrameReady(display);
    }
    // Once the preview runs steadily, not while its first frames are being waited for.
    constexpr int kFramesBeforeEncoders = 30;
    // The count stops at 30, so the encoders are prepared once in this object's lifetime, not
    // again for each preview.
    if (framesShown < kFramesBeforeEncoders && ++framesShown == kFramesBeforeEncoders) {
        capture.PrepareEncoders();
    }
    if (reportWindow != 0 && now - lastReportTime >= kReportPeriodSec) {
        lastReportTime = now;
        poster.Post(reportWindow, camera::kMsgFrameReport, 1,
                    std::intptr_t(std::lround(fps / camera::kFrameRateUnit)));
    }
    // A capture at another resolution has ended: back to the preview's.
    stream.ReturnToPreview([this] { return capture.HoldsStream(); });
}

}  // namespace zorizided
