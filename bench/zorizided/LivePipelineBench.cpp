// The live pipeline on one core: a sensor frame of the largest simulated colour resolution to the display
// image of a typical show rectangle, with the measurements every frame gets (histogram, means). The
// baseline is one cv::LUT pass over the same full sensor frame, measured in the same run.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <opencv2/core.hpp>

#include "ProcessingChain.h"
#include "backends/sim/SimCamera.h"
#include "backends/sim/SimModels.h"

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

template <class Work>
double Seconds(Work&& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main() {
    cv::setNumThreads(1);
    using namespace zorizided;
    const CameraModel* largest = nullptr;
    for (const CameraModel& model : SimModels()) {
        const auto& r = model.resolutions.front();
        if (model.colour &&
            (largest == nullptr ||
             r.width * r.height > largest->resolutions.front().width * largest->resolutions.front().height)) {
            largest = &model;
        }
    }
    SimCamera camera(*largest, "bench", 1);
    SensorSettings sensor;
    const Frame frame = camera.Shoot(0, sensor);
    const cv::Rect whole(0, 0, frame.data.cols, frame.data.rows);
    // A show rectangle that fits a full-HD screen's live panel.
    const cv::Size show(1280, 960);

    ProcessingChain chain;
    ProcessingSettings settings;
    settings.gammaValue = 120;
    settings.contrastValue = 60;
    settings.gains = {90, 64, 80};
    settings.colorEnhancement = true;
    settings.saturationValue = 150;
    chain.Configure(settings);
    FrameStats stats;
    cv::Mat table(1, 256, CV_8U), looked;
    for (int v = 0; v < 256; ++v) {
        table.at<std::uint8_t>(v) = std::uint8_t(255 - v);
    }
    // Pipeline and baseline alternate, so a busy moment of the machine hits both; medians drop outliers.
    std::vector<double> pipelineTimes, lutTimes, sensorTimes;
    for (int i = 0; i < 80; ++i) {
        pipelineTimes.push_back(Seconds([&] { chain.Display(frame, whole, show, nullptr, &stats); }));
        lutTimes.push_back(Seconds([&] { cv::LUT(frame.data, table, looked); }));
        if (i % 8 == 0) {
            sensorTimes.push_back(Seconds([&] { camera.Shoot(0, sensor); }));
        }
    }
    const double pipeline = Median(pipelineTimes);
    const double lut = Median(lutTimes);
    const double sensorTime = Median(sensorTimes);

    std::printf("# %s %dx%d -> %dx%d: pipeline %.2f ms, LUT %.2f ms, simulated sensor %.2f ms\n",
                largest->name.c_str(), frame.data.cols, frame.data.rows, show.width, show.height,
                pipeline * 1e3, lut * 1e3, sensorTime * 1e3);
    std::printf("figure live_pipeline_fps %.1f\n", 1.0 / pipeline);
    std::printf("figure live_pipeline_vs_lut %.2f\n", pipeline / lut);
    return 0;
}
