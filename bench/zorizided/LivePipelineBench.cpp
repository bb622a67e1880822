// The live pipeline on one core: a sensor frame of the largest simulated colour resolution to the display
// image of a typical show rectangle, with the measurements every frame gets (histogram, means). The
// baseline is one cv::LUT pass over the same full sensor frame, measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>

#include <opencv2/core.hpp>

#include "FigureReporter.h"
#include "ProcessingChain.h"
#include "backends/sim/SimCamera.h"
#include "backends/sim/SimModels.h"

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
    cv::setNumThreads(1);  // one core, as the live pipeline gets
    bench::FigureReporter reporter;
    bench::RunBenchmarks(argc, argv, reporter);
    const auto pipeline = reporter.times.find("LivePipeline");
    std::printf("figure live_pipeline_fps %.1f\n",
                pipeline != reporter.times.end() && pipeline->second > 0 ? 1000.0 / pipeline->second : 0.0);
    std::printf("figure live_pipeline_vs_lut %.2f\n", reporter.Ratio("LivePipeline", "LutFullFrame"));
    return 0;
}
