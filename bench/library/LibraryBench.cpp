// Listing a large picture folder against `ls -f`, and repainting a large picture in the picture view
// while panning against blitting a pixmap of the view's size.
#include <benchmark/benchmark.h>

#include "FigureReporter.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>
#include <opencv2/core.hpp>
#include <string>

#include "picture/ImageProcessor.h"
#include "thumbstrip/PictureList.h"

// Runs five benchmarks and prints two ratios of their times. The folder and the picture are built
// on first use, in function statics, and then shared by the benchmarks that need them. main
// creates the QApplication, runs the benchmarks through the reporter and only then asks it for
// ratios by benchmark function name, so renaming a function means changing its string in main too.
extern char** environ;

namespace {

constexpr int kFiles = 10000;
const QSize kViewSize(1600, 900);

// A folder of 10 000 empty picture files, made once.
const QString& BigFolder() {
    static QTemporaryDir dir;
    // The initialiser runs on the first call only. dir is declared first so that its path exists
    // here, and being static it keeps the files until the program ends.
    static const QString folder = [] {
        const QString path = dir.path() + QLatin1Char('/');
        for (int i = 0; i < kFiles; ++i) {
            // Pads the number to five digits, so 42 gives img00042.jpg and the last file is
            // img09999.jpg.
            QFile file(path + QStringLiteral("img%1.jpg").arg(i, 5, 10, QLatin1Char('0')));
            file.open(QIODevice::WriteOnly);
        }
        return path;
    }();
    return folder;
}

// Baseline: `ls -f` of the folder, output thrown away, started the cheapest way.
void LsF(benchmark::State& state) {
    const QByteArray folder = QFile::encodeName(BigFolder());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    char ls[] = "ls";
    char flag[] = "-f";
    for (auto _ : state) {
        char* argv[] = {ls, flag, const_cast<char*>(folder.constData()), nullptr};
        pid_t pid = 0;
        if (posix_spawnp(&pid, "ls", &actions, nullptr, argv, environ) != 0) {
            state.SkipWithError("ls could not be started");
            break;
        }
        int status = 0;
        // Waiting reaps the child and makes the iteration last as long as ls runs; the reporter
        // keeps wall time, which includes the child's work.
        waitpid(pid, &status, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
}
BENCHMARK(LsF)->Unit(benchmark::kMillisecond);

void ListFolder(benchmark::State& state) {
    const QString& folder = BigFolder();
    for (auto _ : state) {
        thumbstrip::PictureList list;
        list.ListFolder(folder);
        benchmark::DoNotOptimize(list.Count());
    }
}
BENCHMARK(ListFolder)->Unit(benchmark::kMillisecond);

// The picture view's geometry without a window.
class Viewport : public picture::PictureViewport {
public:
    QSize extent;
    QPoint scroll;
    QSize ClientSize() const override { return kViewSize; }
    QPoint ScrollPosition() const override { return scroll; }
    QSize ScrollSize() const override { return extent; }
    void SetScrollPosition(const QPoint& p) override { scroll = p; }
};

picture::CImageProcessor& BigPicture() {
    static picture::CImageProcessor processor;
    // Both repaint benchmarks share this processor, zoom included, so each sets its own zoom
    // before drawing.
    if (!processor.HasImage()) {
        cv::Mat pixels(4000, 6000, CV_8UC3);
        cv::randu(pixels, cv::Scalar::all(0), cv::Scalar::all(255));
        processor.Picture().Install(kit::CxImage(pixels));
    }
    return processor;
}

// Every iteration repaints the whole view at another scroll position, as a drag does.
void Repaint(benchmark::State& state, bool fit) {
    picture::CImageProcessor& processor = BigPicture();
    Viewport view;
    if (fit) {
        processor.ZoomToFit(QRect(QPoint(0, 0), kViewSize));
    } else {
        processor.ZoomActual();
    }
    // Worked out after the zoom is set, because the extent scales with it: a zoom of 0.25 gives
    // 1500 by 1000.
    view.extent =
        QSize(static_cast<int>(6000 * processor.GetZoom()), static_cast<int>(4000 * processor.GetZoom()));
    QImage backingStore(kViewSize, QImage::Format_ARGB32_Premultiplied);
    int step = 0;
    for (auto _ : state) {
        // Runs 37, 74 and so on up to 1998, then wraps to 35. The offset stays below 2000 across
        // and 1000 down, so at a zoom of 1 the 1600 by 900 view stays inside the 6000 by 4000
        // picture.
        step = (step + 37) % 2000;
        view.scroll = fit ? QPoint() : QPoint(step, step / 2);
        QPainter painter(&backingStore);
        processor.Draw(view, painter);
    }
}
void RepaintAtFit(benchmark::State& state) {
    Repaint(state, true);
}
void RepaintAtOneToOne(benchmark::State& state) {
    Repaint(state, false);
}
BENCHMARK(RepaintAtFit)->Unit(benchmark::kMillisecond);
BENCHMARK(RepaintAtOneToOne)->Unit(benchmark::kMillisecond);

// Baseline: one block transfer of a view-sized pixmap.
void BlitViewSizedPixmap(benchmark::State& state) {
    QImage backingStore(kViewSize, QImage::Format_ARGB32_Premultiplied);
    // Same size and format as the target, so the copy needs no scaling or pixel conversion.
    QImage frame(kViewSize, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::darkGray);
    for (auto _ : state) {
        QPainter painter(&backingStore);
        painter.drawImage(0, 0, frame);
    }
}
BENCHMARK(BlitViewSizedPixmap)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Must come before the QApplication, which picks its platform plugin when constructed; a value
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    bench::FigureReporter reporter;
    bench::RunBenchmarks(argc, argv, reporter);
    // The slower of the two zooms counts.
    const double repaint = std::max(reporter.Ratio("RepaintAtFit", "BlitViewSizedPixmap"),
                                    reporter.Ratio("RepaintAtOneToOne", "BlitViewSizedPixmap"));
    // A ratio is 0 if either benchmark has no time, for example when a command-line filter leaves
    // one out.
    std::printf("figure list10k_vs_ls %.3f\n", reporter.Ratio("ListFolder", "LsF"));
    std::printf("figure repaint_vs_blit %.3f\n", repaint);
    return 0;
}
