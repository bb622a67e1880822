// Recording 1920×1080 at 30 frames a second for 10 s with each compressor that encodes here: the frames the
// encoder could not keep up with. The camera never waits for the encoder, so a slow one drops frames (their
// time stays in the file as repeats). Goal: 0 for every compressor.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "capture/CaptureEngine.h"

namespace {

constexpr double kFramesPerSecond = 30;
constexpr int kSeconds = 10;
const cv::Size kFrameSize(1920, 1080);
constexpr int kDistinctFrames = 30;  // one second of motion, repeated

std::map<std::string, int> dropped;  // by compressor code

// Memory-backed when possible, as the capture benchmark: the disk's write-back is not the encoder's speed.
std::filesystem::path FreshFolder() {
    const char* chosen = std::getenv("CAPTURE_BENCH_DIR");
    std::error_code ignored;
    const std::filesystem::path root = chosen != nullptr ? chosen
                                       : std::filesystem::is_directory("/dev/shm", ignored)
                                           ? "/dev/shm"
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (root / "avi-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data());
}

// A microscope-like scene that moves: smooth shapes drifting over a gradient, with sensor noise, so that the
// lossy encoders have real motion and detail to code.
std::vector<cv::Mat> Frames() {
    cv::Mat noise(kFrameSize, CV_8UC3);
    std::vector<cv::Mat> frames;
    for (int i = 0; i < kDistinctFrames; ++i) {
        cv::Mat frame(kFrameSize, CV_8UC3);
        for (int y = 0; y < frame.rows; ++y) {
            frame.row(y).setTo(cv::Scalar(120 + y / 20, 140, 160 - y / 20));
        }
        for (int c = 0; c < 40; ++c) {
            const cv::Point centre((c * 197 + i * 9) % kFrameSize.width,
                                   (c * 113 + i * 5) % kFrameSize.height);
            cv::circle(frame, centre, 30 + c % 25, cv::Scalar(60 + c * 3, 40, 150), cv::FILLED, cv::LINE_AA);
        }
        cv::randn(noise, 0, 6);
        frame += noise;
        frames.push_back(frame);
    }
    return frames;
}

std::string CodeText(uint32_t fourcc) {
    std::string text;
    for (int i = 0; i < 4; ++i) {
        const char c = char(fourcc >> (8 * i));
        if (c != ' ') {
            text += c;
        }
    }
    return text;
}

// Offers the frames at the camera's pace (30 a second, real time) and returns the frames dropped.
int Record(uint32_t fourcc, const std::vector<cv::Mat>& frames, std::string* error) {
    const std::filesystem::path folder = FreshFolder();
    zorizided::CaptureEngine engine;
    zorizided::CaptureSettings settings;
    settings.folderPath = folder.string();
    settings.fileName = "Bench";
    settings.fileType = camera::kFileAvi;
    settings.compressorFourcc = fourcc;
    settings.captureCount = int(kSeconds * kFramesPerSecond);
    settings.frameRateHint = kFramesPerSecond;
    if (!engine.Start(settings, {}, error)) {
        return -1;
    }
    const auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < settings.captureCount; ++n) {
        const auto due = start + std::chrono::duration<double>(n / kFramesPerSecond);
        std::this_thread::sleep_until(due);
        zorizided::CaptureFrame frame;
        frame.image = frames[size_t(n % kDistinctFrames)];
        frame.timestampSec = n / kFramesPerSecond;
        engine.OfferFrame(frame);
    }
    engine.Stop();
    *error = engine.LastError();
    const int count = engine.DroppedFrames();
    std::filesystem::remove_all(folder);
    return count;
}

void BM_AviDropped(benchmark::State& state) {
    const std::vector<cv::Mat> frames = Frames();
    const auto compressors = zorizided::CaptureEngine::AvailableCompressors();
    const zorizided::Compressor& compressor = compressors[size_t(state.range(0))];
    for (auto _ : state) {
        std::string error;
        const int count = Record(compressor.fourcc, frames, &error);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        dropped[CodeText(compressor.fourcc)] = count;
        state.counters["dropped"] = count;
    }
    state.SetLabel(CodeText(compressor.fourcc));
}

void Compressors(benchmark::internal::Benchmark* bench) {
    for (size_t i = 0; i < zorizided::CaptureEngine::AvailableCompressors().size(); ++i) {
        bench->Arg(int(i));
    }
}

BENCHMARK(BM_AviDropped)->Apply(Compressors)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A count, not a ratio: the goal is an absolute 0 whatever the machine's speed.
    for (const auto& [code, count] : dropped) {
        std::printf("figure avi_dropped_1080p_%s %d\n", code.c_str(), count);
    }
    return 0;
}
