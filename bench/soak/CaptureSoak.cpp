// Capture soak: the simulated camera previews while stills at interval 0 and AVI recordings follow each
// other for SOAK_SECONDS (default an hour). Every file the capture reports is read back with the kit and
// then removed, so the disk does not fill. Figures: files reported but missing or unreadable, resident
// memory growth after the first minute (the first fifth of a run shorter than two minutes), and the longest
// pause between frames painted into the live image.
//
// Resident memory swings by tens of megabytes from one round to the next (the allocator keeps freed frame
// buffers for a while), so growth compares the median of the first rounds after settling with the median
// of the last rounds: a leak moves both the same way, a swing does not.
#include <benchmark/benchmark.h>

#include "FigureReporter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <utility>
#include <vector>

#include "camera/CameraMessages.h"
#include "camera/ZORIzided.h"
#include "kit/CxImage.h"
#include "kit/FormatCodes.h"
#include "kit/VideoFile.h"
#include "platform/Window.h"

namespace {

constexpr int kStillsPerBurst = 20;
constexpr int kRecordingSeconds = 5;

struct Figures {
    int checkedFiles = 0;
    int lostFiles = 0;
    int failedCaptures = 0;
    double rssGrowthMb = 0;
    double maxFrameGapMs = 0;
};
Figures figures;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The later rounds' median resident memory less the earlier ones' (up to five rounds each).
double GrowthMb(const std::vector<double>& roundsMb) {
    if (roundsMb.size() < 2) {
        return 0;
    }
    const auto each = std::ptrdiff_t(std::min<size_t>(5, roundsMb.size() / 2));
    return Median({roundsMb.end() - each, roundsMb.end()}) -
           Median({roundsMb.begin(), roundsMb.begin() + each});
}

double ResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::atof(line.c_str() + 6) / 1024.0;
        }
    }
    return 0;
}

// The longest time between two paints of the live image, from the first one on.
class FrameGapWatch : public QObject {
public:
    explicit FrameGapWatch(QWidget* image) { image->installEventFilter(this); }
    double LongestMs() const { return longestMs; }
    int Paints() const { return paints; }
    // Forgets the pauses so far: the wait for the first frame is start-up, not soak.
    void Restart() {
        longestMs = 0;
        recentMs = 0;
    }
    // The longest pause since the last call.
    double TakeRecentMs() { return std::exchange(recentMs, 0.0); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            if (clock.isValid()) {
                const double pauseMs = double(clock.nsecsElapsed()) / 1e6;
                longestMs = std::max(longestMs, pauseMs);
                recentMs = std::max(recentMs, pauseMs);
            }
            clock.start();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QElapsedTimer clock;
    double longestMs = 0;
    double recentMs = 0;
    int paints = 0;
};

// Collects the files a capture reports and ends its loop when the capture has ended.
class CaptureWindow : public platform::Window {
public:
    std::vector<std::string> files;
    bool ended = false;
    QEventLoop loop;

protected:
    platform::LResult OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) override {
        if (msg != camera::kMsgCaptureSaved) {
            return platform::Window::OnMessage(msg, wParam, lParam);
        }
        std::string name;
        if (lParam != -1 && ZORIzidedGetSaveImageFileName(&name, int(wParam)) == 1) {
            files.push_back(name);
        }
        if (lParam == 0 || lParam == 1 || lParam == -1) {
            ended = true;
            loop.quit();
        }
        return 0;
    }
};

bool Readable(const std::string& path) {
    if (kit::ExtensionOf(path) == "avi") {
        kit::VideoInfo info;
        return kit::ReadVideoInfo(path, &info) && info.frames > 0;
    }
    kit::CxImage picture;
    return picture.Load(path, kit::FormatFromPath(path)) && picture.IsValid();
}

// Runs one capture to its end; the files it reported are checked, counted when lost, and removed.
void RunCapture(CameraCaptureConfig request, CaptureWindow& window, FrameGapWatch& gaps,
                double elapsedSeconds) {
    window.files.clear();
    window.ended = false;
    request.captureRequest = 1;
    request.saveDialogEnabled = 0;
    request.notifyWindow = &window;
    if (ZORIzidedCapture(&request) != 1) {
        std::fprintf(stderr, "soak: cannot capture: %s\n", ZORIzidedGetLastError().c_str());
        ++figures.failedCaptures;
        return;
    }
    if (!window.ended) {
        window.loop.exec();
    }
    ZORIzidedReleaseCapture();
    if (const std::string reason = ZORIzidedGetCaptureError(); !reason.empty()) {
        std::fprintf(stderr, "soak: the capture failed: %s\n", reason.c_str());
        ++figures.failedCaptures;
    }
    // Checked on a thread of its own while the preview goes on: reading twenty large pictures back on the
    // user-interface thread would itself pause the live image.
    std::future<int> lost = std::async(std::launch::async, [files = window.files] {
        int unreadable = 0;
        for (const std::string& file : files) {
            if (!Readable(file)) {
                std::fprintf(stderr, "soak: %s is missing or unreadable\n", file.c_str());
                ++unreadable;
            }
            std::error_code ignored;
            std::filesystem::remove(file, ignored);
        }
        return unreadable;
    });
    QEventLoop checking;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (lost.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready) {
            checking.quit();
        }
    });
    poll.start(10);
    checking.exec();
    figures.checkedFiles += int(window.files.size());
    figures.lostFiles += lost.get();
    // Where memory grows or frames pause shows in the progress on stderr.
    std::fprintf(stderr, "soak: %6.0f s  type %3d  %3zu files  resident %7.1f MB  longest pause %7.1f ms\n",
                 elapsedSeconds, int(request.fileType), window.files.size(), ResidentMb(),
                 gaps.TakeRecentMs());
}

double SoakSeconds() {
    const char* text = std::getenv("SOAK_SECONDS");
    const double seconds = text != nullptr ? std::atof(text) : 3600;
    return seconds > 0 ? seconds : 3600;
}

void Soak(benchmark::State& state) {
    for (auto _ : state) {
        QTemporaryDir out;
        QWidget image;
        image.resize(800, 600);
        image.show();
        CaptureWindow window;
        CameraMgrParameter saved;
        if (ZORIzidedSelectBackend("sim") != 1 || ZORIzidedGetMgrParameter(&saved) != 1 ||
            ZORIzidedInit(0, &image, &window, 1) != 1) {
            state.SkipWithError("the simulated camera did not start");
            return;
        }
        ZORIzidedParameterInit();
        const QRect shown = image.rect();
        ZORIzidedSetShowRect(&shown);
        FrameGapWatch gaps(&image);
        QElapsedTimer firstFrames;
        firstFrames.start();
        while (gaps.Paints() < 3 && firstFrames.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        }
        gaps.Restart();
        std::vector<CameraCompressor> compressors;
        ZORIzidedGetCompressors(&compressors);

        const double seconds = SoakSeconds();
        const double settledAt = seconds < 120 ? seconds / 5 : 60;
        // Memory is sampled at the end of whole rounds (stills, then a video), one point of the cycle, so
        // that the buffers of a capture in flight do not count as growth.
        std::vector<double> settledRoundsMb;
        QElapsedTimer clock;
        clock.start();
        const auto elapsed = [&clock] { return double(clock.elapsed()) / 1000; };
        const std::uint8_t stillTypes[] = {camera::kFileBmp, camera::kFileJpg, camera::kFileTif};
        CameraCaptureConfig request = saved;
        request.folderPath = out.path().toStdString();
        request.fileName = "Soak";
        request.timestampName = 0;
        for (int round = 0; elapsed() < seconds; ++round) {
            request.fileType = stillTypes[round % std::size(stillTypes)];
            request.continuousCapture = 1;
            request.frameCount = kStillsPerBurst;
            request.intervalMs = 0;
            RunCapture(request, window, gaps, elapsed());
            if (elapsed() >= seconds) {
                break;
            }
            request.fileType = camera::kFileAvi;
            request.continuousCapture = 0;
            request.compressorFourcc =
                compressors.empty() ? camera::kFourccDib : compressors[round % compressors.size()].fourcc;
            request.recordTimeMode = 1;
            request.captureCount = kRecordingSeconds;
            RunCapture(request, window, gaps, elapsed());
            if (elapsed() >= settledAt) {
                settledRoundsMb.push_back(ResidentMb());
            }
        }
        figures.rssGrowthMb = GrowthMb(settledRoundsMb);
        figures.maxFrameGapMs = gaps.LongestMs();
        while (ZORIzidedUnInit() == 0) {
            QEventLoop wait;
            QTimer::singleShot(50, &wait, &QEventLoop::quit);
            wait.exec();
        }
        ZORIzidedSetCameraCaptureConfig(&saved);
    }
}
BENCHMARK(Soak)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    // A private home: the camera library's settings and the pictures stay out of the user's.
    QTemporaryDir home;
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        qputenv(folder, (home.path() + "/" + folder).toUtf8());
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    bench::FigureReporter reporter;
    bench::RunBenchmarks(argc, argv, reporter);
    std::printf("figure soak_checked_files %d\n", figures.checkedFiles);
    std::printf("figure soak_lost_files %d\n", figures.lostFiles);
    std::printf("figure soak_failed_captures %d\n", figures.failedCaptures);
    std::printf("figure soak_rss_growth_mb %.1f\n", figures.rssGrowthMb);
    std::printf("figure soak_max_frame_gap_ms %.1f\n", figures.maxFrameGapMs);
    return 0;
}
