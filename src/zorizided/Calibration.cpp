/*
 * Measures an image to work out corrections for it: colour gains, extra black per channel and a
 * map of gains against the fall-off of light. White balance compares the channels' means after
 * taking off their black, black balance compares their dark ends, and the flat field fits a smooth
 * surface to each channel. Nothing is kept between calls, and black offsets come in as arguments,
 * so they have to be settled first. The two measurements that can fail write their output only on
 * success.
 */
#include "Calibration.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "ControlRanges.h"

namespace zorizided {
namespace {

// Width of the reduced image used for the fit; its height follows the frame's shape.
constexpr int kFlatWidth = 128;

// Returns the share of the worst channel, not the sum: with 1000 pixels, 2 bright in blue and 5 in
// red, it is 0.005. The area must not be empty, as its size is the divisor.
double SaturatedFraction(const cv::Mat& area) {
    cv::Mat bright;
    double count = 0;
    for (int c = 0; c < 3; ++c) {
        cv::Scalar low(0, 0, 0);
        low[c] = 250;
        cv::inRange(area, low, cv::Scalar(255, 255, 255), bright);
        count = std::max(count, double(cv::countNonZero(bright)));
    }
    return count / double(area.total());
}

}  // namespace

std::string MeasureWhiteBalance(const cv::Mat& scaled, const FrameStats& whole,
                                const std::optional<cv::Rect>& area, const ProcessingSettings& settings,
                                std::array<int, 3>* gains) {
    std::array<double, 3> mean = whole.mean;
    double saturated = whole.saturatedFraction;
    if (area) {
        if (area->width < 2 || area->height < 2) {
            return "the white-balance rectangle is empty";
        }
        // A view into the same pixels, not a copy. The rectangle must lie inside the image, or
        // OpenCV throws.
        const cv::Mat part = scaled(*area);
        const cv::Scalar m = cv::mean(part);
        mean = {m[0], m[1], m[2]};
        saturated = SaturatedFraction(part);
    }
    if (saturated > kOverExposedFraction) {
        return "part of the image is over-exposed";
    }
    std::array<double, 3> signal{};
    for (int c = 0; c < 3; ++c) {
        // Black is an offset and not light, so it comes off before channels are compared. The
        // limit below also keeps the later divisions away from zero.
        signal[c] = mean[c] - settings.blackLevel - settings.blackBalance[c];
        if (signal[c] < 2) {
            return "the image is too dark for white balance";
        }
    }
    *gains = settings.gains;
    // With a green gain of 100 and signals of 50, 100 and 80, the reference is 10000, which asks
    // for blue 200 and red 125 before clamping.
    const double reference = (*gains)[1] * signal[1];
    (*gains)[0] = std::clamp(int(std::lround(reference / signal[0])), kColourGainMin, kColourGainMax);
    (*gains)[2] = std::clamp(int(std::lround(reference / signal[2])), kColourGainMin, kColourGainMax);
    return {};
}

std::array<int, 3> MeasureBlackBalance(const cv::Mat& scaled) {
    std::array<int, 3> dark{0, 0, 0};
    std::vector<cv::Mat> planes;
    cv::split(scaled, planes);
    for (int c = 0; c < int(planes.size()); ++c) {
        std::array<int, 256> counts{};
        for (int y = 0; y < planes[c].rows; ++y) {
            const std::uint8_t* p = planes[c].ptr<std::uint8_t>(y);
            for (int x = 0; x < planes[c].cols; ++x) {
                ++counts[p[x]];
            }
        }
        const double wanted = planes[c].total() * 0.01;
        double seen = 0;
        int v = 0;
        // Adds up counts from dark to bright and stops at the first value that reaches one
        // percent: 100 of 10000 pixels.
        while (v < 255 && (seen += counts[v]) < wanted) {
            ++v;
        }
        dark[c] = v;
    }
    // Looks only at channels that exist, since the unused zeros of a one-channel image would win.
    // Dark values 12, 9 and 15 give extras 3, 0 and 6.
    const int lowest = *std::min_element(dark.begin(), dark.begin() + int(planes.size()));
    std::array<int, 3> extra{0, 0, 0};
    for (int c = 0; c < int(planes.size()); ++c) {
        extra[c] = dark[c] - lowest;
    }
    return extra;
}

std::string MeasureFlatField(const Frame& frame, const std::array<int, 3>& black, cv::Mat* gain) {
    // A 1920 by 1080 frame becomes 128 by 72. At least 2 rows are kept, because size.height - 1 is
    // a divisor below.
    const cv::Size size(kFlatWidth, std::max(2, kFlatWidth * frame.data.rows / frame.data.cols));
    cv::Mat small;
    ProcessingChain::ScaleSensor(frame, cv::Rect(0, 0, frame.data.cols, frame.data.rows), size, false)
        .convertTo(small, CV_32F);
    std::vector<cv::Mat> planes;
    cv::split(small, planes);
    // Fit a smooth surface to each channel: the optics' fall-off is smooth, the specimen is not, so the fit
    // keeps the one and ignores the other.
    cv::Mat design(int(small.total()), 6, CV_32F);
    for (int y = 0, row = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x, ++row) {
            // Maps the image to -1 to 1 both ways. Rows are filled in the order in which reshape
            // lays out the pixels.
            const float u = 2.f * x / (size.width - 1) - 1.f, v = 2.f * y / (size.height - 1) - 1.f;
            const float terms[6] = {1.f, u, v, u * u, v * v, u * v};
            std::copy(terms, terms + 6, design.ptr<float>(row));
        }
    }
    std::vector<cv::Mat> gains;
    for (int c = 0; c < int(planes.size()); ++c) {
        // A one-channel image uses the middle black value, green's.
        cv::Mat signal = planes[c].reshape(1, int(small.total())) - black[planes.size() == 1 ? 1 : c];
        if (cv::mean(signal)[0] < 20) {
            return "the image is too dark for a flat-field calibration";
        }
        cv::Mat coefficients;
        cv::solve(design, signal, coefficients, cv::DECOMP_SVD);
        cv::Mat fitted = cv::Mat(design * coefficients).reshape(1, size.height);
        double peak = 0;
        cv::minMaxLoc(fitted, nullptr, &peak);
        // The brightest point gets gain 1. The floor of 1.0 prevents division by zero, and the cap
        // below turns a fivefold gain into 4.
        cv::Mat channelGain = peak / cv::max(fitted, 1.0);
        gains.push_back(cv::min(channelGain, 4.0));
    }
    cv::merge(gains, *gain);
    return {};
}

}  // namespace zorizided
