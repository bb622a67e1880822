// Repainting the picture view with measurement units: a fitted 24-megapixel picture with 1,000 units of every
// kind against the same picture with none, both through the image processor's screen drawing.
#include <benchmark/benchmark.h>

#include "FigureReporter.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <opencv2/core.hpp>
#include <random>

#include "measurelib/QVMeasure.h"
#include "picture/ImageProcessor.h"

namespace {

// Compares drawing a picture without units to drawing it with 1,000. Each Scene sets up its own
// processor and paints once in its constructor, so the timed calls to Repaint cover repeated
// drawing only. The two registered benchmarks report to the console, while the printed figure
// comes from InterleavedRatio, which main runs afterwards with two scenes of its own.
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
const QSize kClient(1600, 1000);

// Nothing to scroll: the scroll area equals the client area, the position stays at the origin and
// requests to move it are dropped.
class FixedViewport : public picture::PictureViewport {
public:
    QSize ClientSize() const override { return kClient; }
    QPoint ScrollPosition() const override { return {}; }
    QSize ScrollSize() const override { return kClient; }
    void SetScrollPosition(const QPoint&) override {}
};

// Every kind in turn, scattered over the picture.
std::vector<measurelib::Unit> ManyUnits(int count) {
    using measurelib::Kind;
    // A fixed seed, so the generator yields the same sequence in every run.
    std::mt19937 random(12);
    // The margin of 300 exceeds the largest size, 250, so points reached by adding or subtracting
    // r stay inside the picture: x is at most 5700 + 250 = 5950.
    std::uniform_real_distribution<double> x(300, kWidth - 300), y(300, kHeight - 300), d(20, 250);
    std::vector<measurelib::Unit> units;
    while (static_cast<int>(units.size()) < count) {
        const measurelib::Point p{x(random), y(random)};
        const double r = d(random);
        // Ten units of different kinds around the same p, so 1000 units make 100 of each kind. The
        // three points of Circle3 and Arc lie at distance r from p, which makes p their centre.
        const std::vector<measurelib::Unit> batch = {
            {Kind::Line, {p, {p.x + r, p.y + r / 2}}},
            {Kind::Rectangle, {p, {p.x + r, p.y + r / 3}}},
            {Kind::Circle2, {p, {p.x + r, p.y}}},
            {Kind::Circle3, {{p.x + r, p.y}, {p.x, p.y + r}, {p.x - r, p.y}}},
            {Kind::Polygon, {p, {p.x + r, p.y}, {p.x + r, p.y + r}, {p.x + r / 3, p.y + r / 2}}},
            {Kind::Angle, {{p.x + r, p.y}, p, {p.x + r / 2, p.y - r}}},
            {Kind::Arc, {{p.x + r, p.y}, {p.x, p.y + r}, {p.x - r, p.y}}},
            {Kind::Concentric, {p, {p.x + r / 2, p.y}, {p.x + r, p.y}}},
            {Kind::PointCount, {p, {p.x + 10, p.y + 10}, {p.x + 20, p.y}}},
            {Kind::Mark, {p}},
        };
        for (const auto& unit : batch) {
            // Cuts the last batch short: a count of 25 keeps two whole batches and the first five
            // kinds of the third.
            if (static_cast<int>(units.size()) < count) {
                units.push_back(unit);
            }
        }
    }
    return units;
}

struct Scene {
    picture::CImageProcessor processor;
    FixedViewport view;
    QImage screen{kClient, QImage::Format_ARGB32_Premultiplied};

    explicit Scene(int units) {
        cv::Mat pixels(kHeight, kWidth, CV_8UC3);
        cv::randu(pixels, 0, 255);
        processor.Picture().Install(kit::CxImage(pixels));
        processor.CreateMeasure(nullptr);
        for (const auto& unit : ManyUnits(units)) {
            processor.Measure().Object()->Units().Add(unit, nullptr);
        }
        processor.ZoomToFit(QRect(QPoint(0, 0), kClient));
        Repaint();  // the reduced copy and the units' layer are made once, as on the first paint
    }
    void Repaint() {
        QPainter painter(&screen);
        processor.Draw(view, painter);
    }
};

void Repaint(benchmark::State& state, int units) {
    // Built outside the loop, which leaves the setup and the first paint out of the measured time.
    Scene scene(units);
    for (auto _ : state) {
        scene.Repaint();
        benchmark::DoNotOptimize(scene.screen.constBits());
    }
}

void RepaintWithoutUnits(benchmark::State& state) {
    Repaint(state, 0);
}
BENCHMARK(RepaintWithoutUnits)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void RepaintWithThousandUnits(benchmark::State& state) {
    Repaint(state, 1000);
}
BENCHMARK(RepaintWithThousandUnits)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

// This machine is shared and noisy: the figure compares the two repaints taken in turns, by their medians.
double InterleavedRatio(int rounds) {
    Scene none(0);
    Scene many(1000);
    std::vector<double> plain;
    std::vector<double> measured;
    const auto time = [](Scene& scene) {
        const auto start = std::chrono::steady_clock::now();
        scene.Repaint();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    for (int i = 0; i < rounds; ++i) {
        plain.push_back(time(none));
        measured.push_back(time(many));
    }
    const auto median = [](std::vector<double>& values) {
        // Puts the middle value in place without a full sort, reordering the samples. For 2000 it
        // takes index 1000, the upper of the two middle ones; rounds must be at least 1 for that
        // element to exist.
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        return values[values.size() / 2];
    };
    return median(measured) / median(plain);
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    bench::FigureReporter reporter;
    bench::RunBenchmarks(argc, argv, reporter);
    // Runs whatever benchmarks the command line selected, since it does not use the reporter's
    // times.
    std::printf("figure measure_redraw_vs_repaint %.3f\n", InterleavedRatio(2000));
    return 0;
}
