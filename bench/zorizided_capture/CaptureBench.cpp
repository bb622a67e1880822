// Still capture to BMP against plain fwrite of the same bytes: 100 full-resolution colour frames per round.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "capture/CaptureEngine.h"

namespace {

constexpr int kFrames = 100;
const cv::Size kFrameSize(2592, 1944);  // 5 MP, the largest colour resolution of the simulated cameras
constexpr size_t kBmpHeaderSize = 54;

std::vector<double> captureSeconds;
std::vector<double> fwriteSeconds;

// Memory-backed when possible: on a shared machine the disk's write-back would swamp what is compared.
// CAPTURE_BENCH_DIR chooses another place.
std::filesystem::path BenchRoot() {
    if (const char* chosen = std::getenv("CAPTURE_BENCH_DIR")) {
        return chosen;
    }
    std::error_code ignored;
    return std::filesystem::is_directory("/dev/shm", ignored) ? std::filesystem::path("/dev/shm")
                                                              : std::filesystem::temp_directory_path();
}

std::filesystem::path FreshFolder() {
    std::string pattern = (BenchRoot() / "capture-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data());
}

cv::Mat Frame() {
    cv::Mat frame(kFrameSize, CV_8UC3);
    cv::randu(frame, 0, 256);
    return frame;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double PlainFwrite(const cv::Mat& frame) {
    const std::vector<char> header(kBmpHeaderSize, 0);
    const std::filesystem::path folder = FreshFolder();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) {
        const std::string name = (folder / ("frame" + std::to_string(i) + ".bmp")).string();
        FILE* file = std::fopen(name.c_str(), "wb");
        std::fwrite(header.data(), 1, header.size(), file);
        std::fwrite(frame.data, 1, frame.total() * frame.elemSize(), file);
        std::fclose(file);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::filesystem::remove_all(folder);
    return elapsed.count();
}

// A continuous capture of kFrames pictures without interval, fed as fast as the engine takes frames.
double CaptureBmp(zorizided::CaptureEngine& engine, const cv::Mat& image, std::string* error) {
    const std::filesystem::path folder = FreshFolder();
    zorizided::CaptureSettings settings;
    settings.folderPath = folder.string();
    settings.fileName = "Bench";
    settings.fileType = camera::kFileBmp;
    settings.continuousCapture = true;
    settings.frameCount = kFrames;
    const auto start = std::chrono::steady_clock::now();
    if (!engine.Start(settings, {}, error)) {
        return 0;
    }
    double t = 0;
    while (engine.Busy()) {
        if (engine.WantsFrame(t)) {
            zorizided::CaptureFrame frame;
            frame.image = image;
            frame.timestampSec = t;
            engine.OfferFrame(frame);
            t += 0.001;
        } else {
            std::this_thread::sleep_for(std::chrono::microseconds(200));  // until the camera's next frame
        }
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    *error = engine.LastError();
    std::filesystem::remove_all(folder);
    return elapsed.count();
}

// Both writers in every round, so that they meet the same state of the page cache.
void BM_CaptureVsFwrite(benchmark::State& state) {
    const cv::Mat image = Frame();
    zorizided::CaptureEngine engine;
    for (auto _ : state) {
        // Each goes first in every other round: the one after a round pays for its deleted files' pages.
        const bool fwriteFirst = fwriteSeconds.size() % 2 == 0;
        if (fwriteFirst) {
            fwriteSeconds.push_back(PlainFwrite(image));
        }
        std::string error;
        captureSeconds.push_back(CaptureBmp(engine, image, &error));
        if (!fwriteFirst) {
            fwriteSeconds.push_back(PlainFwrite(image));
        }
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.SetIterationTime(captureSeconds.back());
    }
    state.counters["fwrite_ms"] = Median(fwriteSeconds) * 1000;
    state.counters["capture_ms"] = Median(captureSeconds) * 1000;
    state.SetBytesProcessed(int64_t(state.iterations()) * kFrames *
                            int64_t(image.total() * image.elemSize()));
}

BENCHMARK(BM_CaptureVsFwrite)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Throughput ratio of each round (the same bytes, so the inverse ratio of the times); the median round.
    std::vector<double> ratios;
    for (size_t i = 0; i < std::min(fwriteSeconds.size(), captureSeconds.size()); ++i) {
        ratios.push_back(fwriteSeconds[i] / captureSeconds[i]);
    }
    std::printf("figure capture_vs_fwrite %.3f\n", Median(ratios));
    return 0;
}
