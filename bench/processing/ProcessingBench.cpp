// One adjustment slider move on a 24-megapixel colour picture, from the request to the repainted view
// (what the preview worker and the view do), against one cv::LUT pass over the same picture.
#include <benchmark/benchmark.h>

#include "FigureReporter.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <opencv2/core.hpp>

#include "picture/ImageProcessor.h"

namespace {

// Times a brightness change, the preview's recomputation and the drawing, called directly one
// after another, and divides that by the time of a plain table lookup. Both benchmarks start from
// the one matrix in BigPixels, built on first use, so they handle the same pixels.
const QSize kViewSize(1600, 900);

const cv::Mat& BigPixels() {
    static const cv::Mat pixels = [] {
        cv::Mat m(4000, 6000, CV_8UC3);
        cv::randu(m, cv::Scalar::all(0), cv::Scalar::all(255));
        return m;
    }();
    return pixels;
}

class Viewport : public picture::PictureViewport {
public:
    QSize ClientSize() const override { return kViewSize; }
    QPoint ScrollPosition() const override { return {}; }
    QSize ScrollSize() const override { return {}; }
    void SetScrollPosition(const QPoint&) override {}
};

void SliderMoveToRepaint(benchmark::State& state) {
    picture::CImageProcessor processor;
    // A copy of its own, because cv::Mat assignment shares pixel data and OneLutPass reads the
    // same static matrix.
    processor.Picture().Install(kit::CxImage(BigPixels().clone()));
    processor.ZoomToFit(QRect(QPoint(0, 0), kViewSize));
    Viewport view;
    QImage backingStore(kViewSize, QImage::Format_ARGB32_Premultiplied);
    int value = 0;
    for (auto _ : state) {
        // Goes 40, -40, 40 and so on, so each request differs from the one before and no iteration
        // asks for an unchanged value.
        value = value == 40 ? -40 : 40;
        processor.SetBrightness(value);
        processor.RecomputePreview();
        QPainter painter(&backingStore);
        processor.Draw(view, painter);
    }
}
BENCHMARK(SliderMoveToRepaint)->Unit(benchmark::kMillisecond);

void OneLutPass(benchmark::State& state) {
    cv::Mat table(1, 256, CV_8U);
    for (int i = 0; i < 256; ++i) {
        // Inverts: 0 becomes 255 and 100 becomes 155. The single-channel table serves all three
        // channels.
        table.at<uchar>(i) = static_cast<uchar>(255 - i);
    }
    // Kept outside the loop so that later passes reuse the buffer the first one allocates.
    cv::Mat out;
    for (auto _ : state) {
        cv::LUT(BigPixels(), table, out);
        benchmark::DoNotOptimize(out.data);
    }
}
BENCHMARK(OneLutPass)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    bench::FigureReporter reporter;
    bench::RunBenchmarks(argc, argv, reporter);
    std::printf("figure adjust_preview_vs_lut %.3f\n", reporter.Ratio("SliderMoveToRepaint", "OneLutPass"));
    return 0;
}
