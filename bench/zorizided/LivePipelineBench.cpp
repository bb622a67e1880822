// The live pipeline on one core: a sensor frame of the largest simulated colour resolution to the display
// image of a typical show rectangle, with the measurements every frame gets (histogram, means). The
// baseline is one cv::LUT pass over the same full sensor frame, measured in the same run. The live overlays'
// cost: a whole live frame (the pipeline, then the display image painted as the live panel paints it) with
// every overlay drawn over it, against the same frame without, the two taken in turn.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <opencv2/core.hpp>

#include "FigureReporter.h"
#include "ProcessingChain.h"
#include "backends/sim/SimCamera.h"
#include "backends/sim/SimModels.h"
#include "measurelib/LiveOverlays.h"

namespace {

using namespace zorizided;

const CameraModel& LargestColourModel() {
    const CameraModel* largest = nullptr;
    for (const CameraModel& model : SimModels()) {
        const auto& r = model.resolutions.front();
        const auto area = [](const CameraModel& m) {
            return m.resolutions.front().width * m.resolutions.front().height;
        };
        if (model.colour && (largest == nullptr || r.width * r.height > area(*largest))) {
            largest = &model;
        }
    }
    return *largest;
}

struct Scene {
    SimCamera camera{LargestColourModel(), "bench", 1, 0};
    SensorSettings sensor;
    Frame frame = camera.Shoot(0, sensor);
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

// Baseline: one table look-up over every byte of the sensor frame.
void LutFullFrame(benchmark::State& state) {
    const Frame& frame = TheScene().frame;
    cv::Mat table(1, 256, CV_8U), looked;
    for (int v = 0; v < 256; ++v) {
        table.at<std::uint8_t>(v) = std::uint8_t(255 - v);
    }
    for (auto _ : state) {
        cv::LUT(frame.data, table, looked);
        benchmark::DoNotOptimize(looked.data);
    }
}
BENCHMARK(LutFullFrame)->Unit(benchmark::kMillisecond);

// Sensor frame to display image at a show rectangle that fits a full-HD screen's live panel, with colour
// gains, gamma, contrast and saturation all at work.
void LivePipeline(benchmark::State& state) {
    const Frame& frame = TheScene().frame;
    ProcessingChain chain;
    ProcessingSettings settings;
    settings.gammaValue = 120;
    settings.contrastValue = 60;
    settings.gains = {90, 64, 80};
    settings.colorEnhancement = true;
    settings.saturationValue = 150;
    chain.Configure(settings);
    FrameStats stats;
    const cv::Rect whole(0, 0, frame.data.cols, frame.data.rows);
    for (auto _ : state) {
        benchmark::DoNotOptimize(chain.Display(frame, whole, cv::Size(1280, 960), nullptr, &stats).data);
    }
}
BENCHMARK(LivePipeline)->Unit(benchmark::kMillisecond);

// One live frame as the user sees it: the display image made from the sensor frame, painted into a window's
// backing store as the camera library paints its image control, then (with `overlays`) every overlay over it
// as the live panel's overlay layer paints them.
class LiveFrame {
public:
    LiveFrame() : window(kShow.width, kShow.height, QImage::Format_ARGB32_Premultiplied) {
        ProcessingSettings settings;
        settings.gammaValue = 120;
        settings.gains = {90, 64, 80};
        chain.Configure(settings);
        for (measurelib::OverlayLook& look : overlays.looks) {
            look.shown = true;
        }
        overlays.text = QStringLiteral("Sample 7, 40x");
    }

    double Seconds(bool withOverlays) {
        const auto start = std::chrono::steady_clock::now();
        const Frame& frame = TheScene().frame;
        const cv::Rect whole(0, 0, frame.data.cols, frame.data.rows);
        const cv::Mat display = chain.Display(frame, whole, kShow, nullptr, &stats);
        QPainter painter(&window);
        painter.drawImage(QPoint(0, 0), QImage(display.data, display.cols, display.rows, int(display.step),
                                               QImage::Format_BGR888));
        if (withOverlays) {
            const measurelib::OverlayFrame place{QRectF(0, 0, kShow.width, kShow.height),
                                                 double(kShow.width) / frame.data.cols};
            cache.Paint(painter, overlays, place, calibration);
        }
        painter.end();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    const cv::Size kShow{1280, 960};
    ProcessingChain chain;
    FrameStats stats;
    QImage window;
    measurelib::Overlays overlays;
    measurelib::OverlayCache cache;  // as the live panel's overlay layer draws them
    measurelib::Calibration calibration{"40x", 0.16, "µm"};
};

// Frames with and without the overlays in turn, so that the machine's drifts fall on both alike; the
// medians' ratio.
double OverlayCost(int rounds) {
    LiveFrame frame;
    std::vector<double> with;
    std::vector<double> without;
    for (int i = 0; i < rounds; ++i) {
        without.push_back(frame.Seconds(false));
        with.push_back(frame.Seconds(true));
    }
    const auto median = [](std::vector<double>& times) {
        std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
        return times[times.size() / 2];
    };
    return median(with) / median(without);
}

// For information: what the simulated sensor costs per frame on its own thread.
void SimulatedSensor(benchmark::State& state) {
    Scene& scene = TheScene();
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.camera.Shoot(0, scene.sensor).data.data);
    }
}
BENCHMARK(SimulatedSensor)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);  // fonts for the overlays' texts
    cv::setNumThreads(1);                     // one core, as the live pipeline gets
    bench::FigureReporter reporter;
    bench::RunBenchmarks(argc, argv, reporter);
    const auto pipeline = reporter.times.find("LivePipeline");
    std::printf("figure live_pipeline_fps %.1f\n",
                pipeline != reporter.times.end() && pipeline->second > 0 ? 1000.0 / pipeline->second : 0.0);
    std::printf("figure live_pipeline_vs_lut %.2f\n", reporter.Ratio("LivePipeline", "LutFullFrame"));
    std::printf("figure live_overlay_cost %.3f\n", OverlayCost(200));
    return 0;
}
