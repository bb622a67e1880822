// The kit against peer tools on the same files: a page of thumbnails against vipsthumbnail, and
// the deep TIFF writer against tiffcp copying an equivalent uncompressed TIFF and syncing the copy; and
// drawing a large picture into a view against blitting an image of the view's size; and opening a
// 16k × 16k TIFF and painting it fitted, in a process of its own so that its peak memory is its own,
// against vipsthumbnail making a view-sized image of it.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <sys/resource.h>
#include "FigureReporter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <string>
#include <vector>

#include "kit/CxImage.h"
#include "kit/DeepTiff.h"
#include "kit/FormatCodes.h"

namespace {

namespace fs = std::filesystem;

// The source pictures hold 24 megapixels, and one thumbnail iteration works through kPage of them,
// each reduced to fit a kThumbWidth by kThumbHeight box.
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kPage = 12;
constexpr int kThumbWidth = 100;
constexpr int kThumbHeight = 80;

// A camera-like picture: smooth shading, structure at several scales and a little noise, so the
// JPEG files have realistic sizes.
cv::Mat MakePicture(int seed) {
    // The shading and the noise draw on OpenCV's shared default generator; `seed` settles only the
    // rings. A picture therefore depends on the calls made before it as well as on its seed.
    cv::Mat small(kHeight / 8, kWidth / 8, CV_8UC3);
    cv::randu(small, 0, 256);
    // Blurring at an eighth of the size is cheap and reaches far: sigma 6 here spans about 48
    // pixels once enlarged.
    cv::GaussianBlur(small, small, cv::Size(0, 0), 6.0);
    cv::Mat picture;
    cv::resize(small, picture, cv::Size(kWidth, kHeight), 0, 0, cv::INTER_CUBIC);
    cv::RNG rng(seed);
    for (int i = 0; i < 60; ++i) {
        cv::circle(picture, cv::Point(rng.uniform(0, kWidth), rng.uniform(0, kHeight)), rng.uniform(20, 400),
                   cv::Scalar(rng.uniform(0, 256), rng.uniform(0, 256), rng.uniform(0, 256)), 3, cv::LINE_AA);
    }
    cv::Mat noise(picture.size(), CV_8UC3);
    // The matrix is unsigned, so negative draws saturate to 0: about half the samples stay
    // untouched and the rest get a little brighter.
    cv::randn(noise, 0, 6);
    cv::add(picture, noise, picture);
    return picture;
}

// What MakeFixtures prepares once and the benchmark bodies share. deepSource has 8-bit samples in
// memory; the 16-bit depth comes from the 48 bits asked of the writer. bigPeakMb goes the other
// way: KitBigPicture fills it and main prints it, with 0 meaning that nothing was measured.
struct Fixtures {
    fs::path folder;
    std::vector<std::string> jpegs;
    cv::Mat deepSource;
    std::string plainTiff;
    std::string bigTiff;
    double bigPeakMb = 0;
};

// Benchmark bodies receive only their State, so they reach the shared files through this one
// instance, built on first use.
Fixtures& Files() {
    static Fixtures f;
    return f;
}

bool HaveTool(const char* name) {
    // The shell's exit status is the answer; what it prints is thrown away so that it cannot mix
    // with the figure lines.
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

// The fitted thumbnail size as the thumbnail strip computes it.
cv::Size Fitted(int w, int h) {
    // Each ratio says how many times the picture exceeds the box on that axis. For 6000 × 4000
    // they are 60 and 50; dividing both sides by 60 gives 100 × 66, the fraction being cut off.
    const float gx = static_cast<float>(w) / kThumbWidth;
    const float gy = static_cast<float>(h) / kThumbHeight;
    // A picture smaller than the box on both axes keeps its size; it is not enlarged.
    if (gx < 1 && gy < 1) {
        return {w, h};
    }
    // The larger ratio wins, so that the tighter axis decides and the other side still fits.
    const float s = gx - gy > 0.00001f ? gx : gy;
    return {static_cast<int>(w / s), static_cast<int>(h / s)};
}

// Handles the page one file after another within this process. The first failure ends the
// benchmark, so a partly loaded page is not timed as a whole one.
void KitThumbnails(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& path : Files().jpegs) {
            kit::CxImage thumb;
            if (!thumb.LoadThumbnail(path, kit::kFormatJpeg, kThumbWidth, kThumbHeight)) {
                state.SkipWithError(thumb.GetLastError().c_str());
                return;
            }
            // The fit starts from the size the loader delivered, which need not be that of the
            // file.
            const cv::Size size = Fitted(thumb.GetWidth(), thumb.GetHeight());
            thumb.Resample(size.width, size.height);
            // Uses the result, so that the optimiser cannot treat the work as dead.
            benchmark::DoNotOptimize(thumb.Pixels().data);
        }
    }
}

// All the files go into one command, so the tool's process start is paid once per page and not
// once per picture. The %s reaches vipsthumbnail as it stands, which puts each input's base name
// there. The paths are not quoted; they hold no spaces because MakeFixtures picks them.
void VipsThumbnails(benchmark::State& state) {
    std::string command = "vipsthumbnail --size " + std::to_string(kThumbWidth) + "x" +
                          std::to_string(kThumbHeight) + " -o " + (Files().folder / "vips_%s.jpg").string();
    for (const std::string& path : Files().jpegs) {
        command += " " + path;
    }
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("vipsthumbnail failed");
            return;
        }
    }
}

void KitDeepTiff(benchmark::State& state) {
    const std::string path = (Files().folder / "kit_deep.tif").string();
    for (auto _ : state) {
        std::string error;
        // 48 bits per pixel are three 16-bit samples, 144 million bytes of pixels for each write.
        // Every iteration writes to the same path.
        if (!kit::WriteDeepTiff(path, Files().deepSource, 48, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
}

// Like for like: the kit's writer returns only once the file is on disk, so tiffcp's copy is synced too.
void TiffcpCopy(benchmark::State& state) {
    const std::string copy = (Files().folder / "tiffcp_copy.tif").string();
    // The && makes a failed copy skip the sync and fail the whole command, which the loop then
    // reports.
    const std::string command =
        "tiffcp -c none " + Files().plainTiff + " " + copy + " && sync --data " + copy;
    for (auto _ : state) {
        // Each round creates a new file instead of overwriting the last one; the removal falls
        // within the timed loop.
        fs::remove(copy);
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("tiffcp failed");
            return;
        }
    }
}

constexpr int kViewWidth = 1600;
constexpr int kViewHeight = 900;

// Baseline: a view-sized image copied into the view.
void BlitView(benchmark::State& state) {
    QImage view(kViewWidth, kViewHeight, QImage::Format_RGB32);
    QImage frame(kViewWidth, kViewHeight, QImage::Format_RGB32);
    frame.fill(Qt::darkGray);
    for (auto _ : state) {
        // The painter is made anew in each iteration, as in KitDraw, so both sides bear that cost.
        QPainter painter(&view);
        painter.drawImage(0, 0, frame);
    }
}

// The picture drawn at fit zoom and at 1:1 (panned into the middle), as a repaint does.
void KitDraw(benchmark::State& state) {
    kit::CxImage picture(Files().deepSource);
    QImage view(kViewWidth, kViewHeight, QImage::Format_RGB32);
    // The smaller scale keeps the whole picture in view: 1600/6000 is about 0.267 and 900/4000 is
    // 0.225, so the fitted picture is 1350 × 900.
    const double fit = std::min(double(kViewWidth) / kWidth, double(kViewHeight) / kHeight);
    const QRect fitted(0, 0, int(kWidth * fit), int(kHeight * fit));
    // The offset puts the picture's middle at the view's top left corner; the view then shows
    // columns 3000 to 4599 and rows 2000 to 2899.
    const QRect actual(-kWidth / 2, -kHeight / 2, kWidth, kHeight);
    {
        // The inner block ends this painter before the loop starts another, since a paint device
        // takes only one active painter at a time.
        QPainter painter(&view);
        picture.Draw(painter, fitted);  // the display copy is made once per picture, not per paint
    }
    for (auto _ : state) {
        QPainter painter(&view);
        picture.Draw(painter, state.range(0) == 0 ? fitted : actual);
    }
}

constexpr int kBigSide = 16384;
// Agreed between KitBigPicture, which starts this program again with it, and main, which then does
// the child's work.
constexpr const char* kOpenBigOption = "--open-big";

// The big picture as 8-bit colour, uncompressed, as a stitched mosaic is saved.
bool MakeBigPicture(const std::string& path) {
    cv::Mat small(kBigSide / 64, kBigSide / 64, CV_8UC3);
    cv::randu(small, 0, 256);
    cv::Mat big;
    cv::resize(small, big, cv::Size(kBigSide, kBigSide), 0, 0, cv::INTER_LINEAR);
    std::string error;
    return kit::WriteDeepTiff(path, big, 24, error);
}

// The child's work: open the picture, paint it fitted into a view, and say the peak memory in KB.
int OpenBigPicture(const char* path) {
    // Standard output carries nothing but the number, because the parent reads it with fscanf;
    // errors go to stderr and the exit status.
    kit::CxImage picture;
    if (!picture.Load(path, kit::kFormatTiff)) {
        std::fprintf(stderr, "%s\n", picture.GetLastError().c_str());
        return 1;
    }
    QImage view(kViewWidth, kViewHeight, QImage::Format_RGB32);
    const double fit =
        std::min(double(kViewWidth) / picture.GetWidth(), double(kViewHeight) / picture.GetHeight());
    QPainter painter(&view);
    picture.Draw(painter, QRect(0, 0, int(picture.GetWidth() * fit), int(picture.GetHeight() * fit)));
    painter.end();
    rusage usage{};
    // ru_maxrss is the highest resident size of the whole process so far, in KB on Linux, so it is
    // read only after the painting has ended.
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%ld\n", usage.ru_maxrss);
    return 0;
}

void KitBigPicture(benchmark::State& state) {
    // The link is resolved here because /proc/self/exe inside the command would name the shell
    // that popen starts.
    const std::string command =
        fs::read_symlink("/proc/self/exe").string() + " " + kOpenBigOption + " " + Files().bigTiff;
    for (auto _ : state) {
        FILE* child = popen(command.c_str(), "r");
        long peakKb = 0;
        const bool read = child != nullptr && std::fscanf(child, "%ld", &peakKb) == 1;
        // pclose waits for the child and yields its exit status. It stands before the test of
        // `read` so that a child that printed no number is still waited for; a null pipe never
        // reaches it.
        if (child == nullptr || pclose(child) != 0 || !read) {
            state.SkipWithError("the kit could not open the big picture");
            return;
        }
        // The worst iteration counts, not the last.
        Files().bigPeakMb = std::max(Files().bigPeakMb, peakKb / 1024.0);
    }
}

void VipsBigPicture(benchmark::State& state) {
    const std::string command = "vipsthumbnail --size " + std::to_string(kViewWidth) + "x" +
                                std::to_string(kViewHeight) + " -o " +
                                (Files().folder / "vips_big.jpg").string() + " " + Files().bigTiff;
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("vipsthumbnail failed");
            return;
        }
    }
}

bool MakeFixtures() {
    // mkdtemp writes the final name over the X's, so this has to be a writable array.
    char pattern[] = "/tmp/halvicap-kit-bench-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        return false;
    }
    Fixtures& f = Files();
    f.folder = pattern;
    for (int i = 0; i < kPage; ++i) {
        const std::string path = (f.folder / ("picture" + std::to_string(i) + ".jpg")).string();
        if (!cv::imwrite(path, MakePicture(i), {cv::IMWRITE_JPEG_QUALITY, 90})) {
            return false;
        }
        f.jpegs.push_back(path);
    }
    f.deepSource = MakePicture(99);
    // The equivalent file for tiffcp: the same 16-bit samples, uncompressed.
    f.plainTiff = (f.folder / "plain16.tif").string();
    std::string error;
    f.bigTiff = (f.folder / "big.tif").string();
    return kit::WriteDeepTiff(f.plainTiff, f.deepSource, 48, error) && MakeBigPicture(f.bigTiff);
}

}  // namespace

int main(int argc, char** argv) {
    // Tested before Qt, the benchmark library or the fixtures are set up: the child must not make
    // pictures of its own, which would raise the peak it reports.
    if (argc == 3 && std::string(argv[1]) == kOpenBigOption) {
        return OpenBigPicture(argv[2]);
    }
    // Has to come before QGuiApplication, which picks its platform while being constructed. A
    // platform already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The benchmark bodies read Files() without checking it, so the fixtures must be complete
    // before any of them runs.
    if (!MakeFixtures()) {
        std::fprintf(stderr, "cannot make the benchmark pictures in /tmp\n");
        return 1;
    }
    const bool haveVips = HaveTool("vipsthumbnail");
    const bool haveTiffcp = HaveTool("tiffcp");
    benchmark::RegisterBenchmark("KitThumbnails", KitThumbnails)
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
    if (haveVips) {
        benchmark::RegisterBenchmark("VipsThumbnails", VipsThumbnails)
            ->Iterations(5)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("KitDeepTiff", KitDeepTiff)->Iterations(5)->Unit(benchmark::kMillisecond);
    if (haveTiffcp) {
        benchmark::RegisterBenchmark("TiffcpCopy", TiffcpCopy)->Iterations(5)->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BlitView", BlitView)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("KitDrawFit", KitDraw)->Arg(0)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("KitDrawActual", KitDraw)->Arg(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("KitBigPicture", KitBigPicture)
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    if (haveVips) {
        benchmark::RegisterBenchmark("VipsBigPicture", VipsBigPicture)
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    }
    bench::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::error_code ignored;
    // The error_code form does not throw, so a folder that cannot be removed does not cost the
    // figures.
    fs::remove_all(Files().folder, ignored);

    // Prints one ratio, or nan when the tool is missing or no positive ratio came back, so the
    // figure's name appears either way. `ours` and `peer` have to match the names registered
    // above.
    const auto figure = [&](const char* name, bool haveTool, const char* tool, const char* ours,
                            const char* peer) {
        const double ratio = reporter.Ratio(ours, peer);
        if (!haveTool || ratio <= 0) {
            std::printf("# %s is not installed or did not run (scripts/install-deps --bench)\n", tool);
            std::printf("figure %s nan\n", name);
        } else {
            std::printf("figure %s %.3f\n", name, ratio);
        }
    };
    figure("thumbs_vs_vips", haveVips, "vipsthumbnail", "KitThumbnails", "VipsThumbnails");
    figure("deeptiff_vs_tiffcp", haveTiffcp, "tiffcp", "KitDeepTiff", "TiffcpCopy");
    figure("kitdraw_fit_vs_blit", true, "Qt", "KitDrawFit", "BlitView");
    figure("kitdraw_actual_vs_blit", true, "Qt", "KitDrawActual", "BlitView");
    figure("bigpicture_open_vs_vips", haveVips, "vipsthumbnail", "KitBigPicture", "VipsBigPicture");
    // The decoded pixels alone take 16384 × 16384 × 3 bytes, or 768 MB; a peak of 1536 MB would
    // thus print as 2.000.
    const double decodedMb = double(kBigSide) * kBigSide * 3 / (1024.0 * 1024.0);
    if (Files().bigPeakMb > 0) {
        std::printf("figure bigpicture_peak_mb_vs_pixels %.3f\n", Files().bigPeakMb / decodedMb);
    } else {
        std::printf("figure bigpicture_peak_mb_vs_pixels nan\n");
    }
    return 0;
}
