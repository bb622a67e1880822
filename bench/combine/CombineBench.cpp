// Focus series fusion and stitching, measured on series made here from a sharp picture of our own:
// - a focus series of a specimen with a smooth relief, each picture blurred by its distance from focus, with
//   noise and a small shift and magnification per picture: the fused picture against the sharp one (SSIM),
//   and against enfuse (contrast weighting, hard mask) on the same series aligned, in quality and time;
// - a grid of fields cut from a large picture with jitter, vignetting and noise: each field's place against
//   the truth, the mosaic against the picture (SSIM), and the time against only reading the fields and
//   writing a mosaic of the same size.
// Prints "figure NAME VALUE" lines for scripts/bench.
#include <unistd.h>
#include <algorithm>

#include <QGuiApplication>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <opencv2/imgproc.hpp>
#include <string>
#include <vector>

#include "combine/FocusStack.h"
#include "combine/Mosaic.h"
#include "kit/CxImage.h"
#include "kit/FormatCodes.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSeries = 16;            // pictures in the focus series
const cv::Size kFocusSize(1280, 960);  // of each
constexpr double kBlurPerStep = 0.9;   // blur sigma per picture away from focus
const cv::Size kTileSize(1024, 768);
constexpr int kColumns = 4;
constexpr int kRows = 3;
constexpr double kOverlap = 0.2;
constexpr int kJitter = 12;
constexpr int kStitchRuns = 5;
constexpr double kNoise = 2.0;  // grey levels

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

template <class F>
double Timed(F&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return Seconds(std::chrono::steady_clock::now() - start);
}

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// A specimen: cells and fibres over a mottled background, colour, 8-bit.
cv::Mat Specimen(cv::Size size, int seed) {
    cv::RNG rng(seed);
    cv::Mat noise(size / 4, CV_32FC3);
    rng.fill(noise, cv::RNG::UNIFORM, 0.0, 1.0);
    cv::GaussianBlur(noise, noise, cv::Size(), 3.0);
    cv::Mat base;
    cv::resize(noise, base, size, 0, 0, cv::INTER_CUBIC);
    base = (base - 0.5) * 3.0 + 0.55;
    cv::Mat picture;
    base.convertTo(picture, CV_8UC3, 255.0);
    const int cells = size.area() / 2500;
    for (int i = 0; i < cells; ++i) {
        const cv::Point centre(rng.uniform(0, size.width), rng.uniform(0, size.height));
        const cv::Scalar colour(rng.uniform(20, 240), rng.uniform(20, 240), rng.uniform(20, 240));
        if (i % 3 == 0) {
            cv::line(picture, centre, centre + cv::Point(rng.uniform(-60, 60), rng.uniform(-60, 60)), colour,
                     rng.uniform(1, 3), cv::LINE_AA);
        } else {
            cv::circle(picture, centre, rng.uniform(2, 12), colour, i % 2 ? cv::FILLED : 1, cv::LINE_AA);
        }
    }
    return picture;
}

void AddNoise(cv::Mat& picture, cv::RNG& rng) {
    cv::Mat noise(picture.size(), CV_32FC(picture.channels()));
    rng.fill(noise, cv::RNG::NORMAL, 0.0, kNoise);
    cv::Mat samples;
    picture.convertTo(samples, CV_32F);
    samples += noise;
    samples.convertTo(picture, picture.type());
}

// Structural similarity of two pictures' grey (11×11 Gaussian window, the usual constants).
double Ssim(const cv::Mat& a, const cv::Mat& b) {
    const auto grey = [](const cv::Mat& m) {
        cv::Mat g = m;
        if (m.channels() == 3) {
            cv::cvtColor(m, g, cv::COLOR_BGR2GRAY);
        }
        g.convertTo(g, CV_64F);
        return g;
    };
    const cv::Mat x = grey(a), y = grey(b);
    const double c1 = 6.5025, c2 = 58.5225;
    const auto blur = [](const cv::Mat& m) {
        cv::Mat out;
        cv::GaussianBlur(m, out, cv::Size(11, 11), 1.5);
        return out;
    };
    const cv::Mat mx = blur(x), my = blur(y);
    const cv::Mat sxx = blur(x.mul(x)) - mx.mul(mx);
    const cv::Mat syy = blur(y.mul(y)) - my.mul(my);
    const cv::Mat sxy = blur(x.mul(y)) - mx.mul(my);
    cv::Mat numerator = (2 * mx.mul(my) + c1).mul(2 * sxy + c2);
    cv::Mat denominator = (mx.mul(mx) + my.mul(my) + c1).mul(sxx + syy + c2);
    cv::Mat map;
    cv::divide(numerator, denominator, map);
    return cv::mean(map)[0];
}

bool Save(const cv::Mat& picture, const fs::path& path) {
    kit::CxImage image(picture);
    if (!image.Save(path.string(), kit::FormatFromPath(path.string()))) {
        std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), image.GetLastError().c_str());
        return false;
    }
    return true;
}

combine::SeriesPicture FileReader(const combine::SeriesNames& names) {
    return [&names](int index, cv::Mat& pixels, std::string& error) {
        kit::CxImage image;
        if (!image.Load(names[index], kit::FormatFromPath(names[index]))) {
            error = names[index] + ": " + image.GetLastError();
            return false;
        }
        pixels = image.Pixels();
        return true;
    };
}

// A picture of `sharp` at focus step `step`: each pixel blurred by its distance from the relief's height,
// drawn from a stack of blurred copies.
cv::Mat FocusedAt(const std::vector<cv::Mat>& blurStack, const cv::Mat& height, double step) {
    cv::Mat out(height.size(), CV_8UC3);
    const double last = double(blurStack.size() - 1);
    for (int y = 0; y < out.rows; ++y) {
        for (int x = 0; x < out.cols; ++x) {
            const double level = std::min(last, std::abs(height.at<float>(y, x) - step) * kBlurPerStep * 2.0);
            const int low = int(level);
            const int high = std::min(low + 1, int(last));
            const double t = level - low;
            const cv::Vec3b a = blurStack[low].at<cv::Vec3b>(y, x);
            const cv::Vec3b b = blurStack[high].at<cv::Vec3b>(y, x);
            for (int c = 0; c < 3; ++c) {
                out.at<cv::Vec3b>(y, x)[c] = cv::saturate_cast<uchar>(a[c] * (1 - t) + b[c] * t);
            }
        }
    }
    return out;
}

// The map from the sharp picture's pixels to picture `step`'s: focusing shifts and magnifies a little.
cv::Mat FocusMotion(int step, cv::Size size) {
    const double scale = 1.0 + 0.0004 * step;
    const cv::Point2d centre(size.width / 2.0, size.height / 2.0);
    cv::Mat map = cv::getRotationMatrix2D(centre, 0.0, scale);
    map.at<double>(0, 2) += 0.7 * step;
    map.at<double>(1, 2) -= 0.4 * step;
    return map;
}

void FocusFigures(const fs::path& folder, bool haveEnfuse) {
    const cv::Mat sharp = Specimen(kFocusSize, 11);
    // The relief: a smooth hill over the series' depth.
    cv::Mat height(kFocusSize, CV_32F);
    for (int y = 0; y < height.rows; ++y) {
        for (int x = 0; x < height.cols; ++x) {
            const double u = double(x) / height.cols - 0.5, v = double(y) / height.rows - 0.5;
            height.at<float>(y, x) =
                float((kSeries - 1) * (0.5 + 0.35 * std::cos(4.0 * u) * std::sin(3.0 * v + 1.0) + 0.3 * u));
        }
    }
    std::vector<cv::Mat> blurStack{sharp};
    for (int level = 1; level <= 24; ++level) {
        cv::Mat blurred;
        cv::GaussianBlur(sharp, blurred, cv::Size(), level * 0.5);
        blurStack.push_back(blurred);
    }
    combine::SeriesNames ours, aligned;
    cv::RNG rng(5);
    for (int i = 0; i < kSeries; ++i) {
        cv::Mat focused = FocusedAt(blurStack, height, i);
        cv::Mat moved;
        cv::warpAffine(focused, moved, FocusMotion(i, kFocusSize), kFocusSize, cv::INTER_LINEAR,
                       cv::BORDER_REFLECT);
        AddNoise(moved, rng);
        AddNoise(focused, rng);
        ours.push_back((folder / ("focus" + std::to_string(100 + i) + ".tif")).string());
        aligned.push_back((folder / ("aligned" + std::to_string(100 + i) + ".tif")).string());
        if (!Save(moved, ours.back()) || !Save(focused, aligned.back())) {
            std::exit(1);
        }
    }
    combine::FocusStackResult result;
    std::string error;
    const double seconds = Timed([&] {
        if (combine::FuseFocusSeries(ours, FileReader(ours), {}, result, error) !=
                combine::SeriesOutcome::kDone ||
            !Save(result.fused, folder / "fused.tif")) {
            std::fprintf(stderr, "fusion failed: %s\n", error.c_str());
            std::exit(1);
        }
    });
    const cv::Rect inside(32, 32, kFocusSize.width - 64, kFocusSize.height - 64);
    const double ssim = Ssim(result.fused(inside), sharp(inside));
    std::printf("figure edf_ssim %.4f\n", ssim);
    std::printf("figure edf_seconds %.3f\n", seconds);
    if (!haveEnfuse) {
        std::printf("figure edf_ssim_vs_enfuse nan\nfigure edf_seconds_vs_enfuse nan\n");
        std::fprintf(stderr, "enfuse is not installed (scripts/install-deps --bench installs it)\n");
        return;
    }
    std::string command =
        "enfuse --exposure-weight=0 --saturation-weight=0 --contrast-weight=1 --hard-mask -o " +
        (folder / "enfused.tif").string();
    for (const std::string& name : aligned) {
        command += " " + name;
    }
    command += " >/dev/null 2>&1";
    const double enfuseSeconds = Timed([&] {
        if (std::system(command.c_str()) != 0) {
            std::fprintf(stderr, "enfuse failed\n");
            std::exit(1);
        }
    });
    kit::CxImage enfused;
    if (!enfused.Load((folder / "enfused.tif").string(), kit::kFormatTiff)) {
        std::fprintf(stderr, "cannot read enfuse's picture: %s\n", enfused.GetLastError().c_str());
        std::exit(1);
    }
    cv::Mat theirs = enfused.Pixels();
    if (theirs.depth() != CV_8U) {
        theirs.convertTo(theirs, CV_8U, 1.0 / 257.0);
    }
    std::printf("figure edf_ssim_enfuse %.4f\n", Ssim(theirs(inside), sharp(inside)));
    std::printf("figure edf_ssim_vs_enfuse %.4f\n", ssim / Ssim(theirs(inside), sharp(inside)));
    std::printf("figure edf_seconds_vs_enfuse %.3f\n", seconds / enfuseSeconds);
}

void StitchFigures(const fs::path& folder) {
    const cv::Point step(int(kTileSize.width * (1 - kOverlap)), int(kTileSize.height * (1 - kOverlap)));
    const cv::Size wholeSize(step.x * (kColumns - 1) + kTileSize.width + 2 * kJitter,
                             step.y * (kRows - 1) + kTileSize.height + 2 * kJitter);
    const cv::Mat whole = Specimen(wholeSize, 23);
    // Vignetting: the fields darken towards their corners.
    cv::Mat vignette(kTileSize, CV_32FC3);
    for (int y = 0; y < kTileSize.height; ++y) {
        for (int x = 0; x < kTileSize.width; ++x) {
            const double u = 2.0 * x / kTileSize.width - 1, v = 2.0 * y / kTileSize.height - 1;
            const float f = float(1.0 - 0.12 * (u * u + v * v));
            vignette.at<cv::Vec3f>(y, x) = cv::Vec3f(f, f, f);
        }
    }
    cv::RNG rng(9);
    combine::SeriesNames names;
    std::vector<cv::Point> truth;
    // The stage's path is not known: the fields are named in a shuffled order.
    std::vector<int> order(kColumns * kRows);
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = int(i);
    }
    cv::randShuffle(order, 1.0, &rng);
    for (int index : order) {
        const int r = index / kColumns, c = index % kColumns;
        const cv::Point place(c * step.x + kJitter + rng.uniform(-kJitter, kJitter + 1),
                              r * step.y + kJitter + rng.uniform(-kJitter, kJitter + 1));
        truth.push_back(place);
        cv::Mat field;
        whole(cv::Rect(place, kTileSize)).convertTo(field, CV_32FC3);
        field = field.mul(vignette);
        field.convertTo(field, CV_8UC3);
        AddNoise(field, rng);
        names.push_back((folder / ("field" + std::to_string(names.size()) + ".tif")).string());
        if (!Save(field, names.back())) {
            std::exit(1);
        }
    }
    combine::MosaicResult result;
    std::string error;
    const auto stitch = [&] {
        if (combine::StitchTiles(names, FileReader(names), {}, result, error) !=
                combine::SeriesOutcome::kDone ||
            !Save(result.mosaic, folder / "mosaic.tif")) {
            std::fprintf(stderr, "stitching failed: %s\n", error.c_str());
            std::exit(1);
        }
    };
    const auto io = [&] {
        std::vector<cv::Mat> fields;
        for (const std::string& name : names) {
            kit::CxImage image;
            image.Load(name, kit::kFormatTiff);
            fields.push_back(image.Pixels());
        }
        cv::Mat mosaic(result.mosaic.size(), CV_8UC3, cv::Scalar::all(0));
        fields.front().copyTo(mosaic(cv::Rect(cv::Point(), kTileSize)));
        Save(mosaic, folder / "io.tif");
    };
    // Once untimed, so that neither side pays for loading the codecs; then interleaved, the median.
    stitch();
    std::vector<double> seconds, ratios;
    for (int run = 0; run < kStitchRuns; ++run) {
        seconds.push_back(Timed(stitch));
        ratios.push_back(seconds.back() / Timed(io));
    }
    const cv::Size mosaicSize = result.mosaic.size();
    // Places are known up to where the mosaic starts: the mean difference is that, the rest is error.
    cv::Point2d origin(0, 0);
    for (size_t i = 0; i < truth.size(); ++i) {
        origin += cv::Point2d(truth[i]) - result.places[i];
    }
    origin *= 1.0 / double(truth.size());
    double error_px = 0;
    for (size_t i = 0; i < truth.size(); ++i) {
        error_px += cv::norm(result.places[i] + origin - cv::Point2d(truth[i]));
    }
    std::printf("figure stitch_position_error_px %.3f\n", error_px / double(truth.size()));
    // The mosaic against the picture where every part of it is covered.
    const cv::Point corner(int(std::lround(origin.x)), int(std::lround(origin.y)));
    const cv::Rect covered = cv::Rect(cv::Point(2 * kJitter, 2 * kJitter) - corner,
                                      mosaicSize - cv::Size(4 * kJitter, 4 * kJitter)) &
                             cv::Rect(cv::Point(), mosaicSize);
    std::printf("figure stitch_ssim %.4f\n", Ssim(result.mosaic(covered), whole(covered + corner)));
    std::printf("figure stitch_seconds %.3f\n", Median(seconds));
    std::printf("figure stitch_seconds_vs_io %.3f\n", Median(ratios));
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const fs::path folder =
        fs::temp_directory_path() / ("halvicap_combine_bench_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // "edf" or "stitch" runs only that half.
    const std::string only = argc > 1 ? argv[1] : "";
    if (only != "stitch") {
        FocusFigures(folder, std::system("command -v enfuse >/dev/null 2>&1") == 0);
    }
    if (only != "edf") {
        StitchFigures(folder);
    }
    fs::remove_all(folder);
    return 0;
}
