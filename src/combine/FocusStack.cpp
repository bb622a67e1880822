#include "combine/FocusStack.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>

#include "platform/Reason.h"

namespace combine {

namespace {

// Alignment works on a copy of about this many pixels along the longer side: focusing moves the picture by
// a few pixels and magnifies it by a fraction of a percent, which this size still resolves.
constexpr int kAlignSide = 384;
// Sharpness is the Laplacian's energy averaged over a neighbourhood of this radius: wide enough that noise in
// a flat area scores alike in every picture, narrow enough to follow the specimen's relief.
constexpr double kSharpnessSigma = 2.5;
// The height map is smoothed over this radius, in pixels.
constexpr double kHeightSigma = 2.0;

cv::Mat GreyOf(const cv::Mat& pixels) {
    cv::Mat grey;
    if (pixels.channels() == 3) {
        cv::cvtColor(pixels, grey, cv::COLOR_BGR2GRAY);
    } else {
        grey = pixels;
    }
    grey.convertTo(grey, CV_32F, pixels.depth() == CV_16U ? 1.0 / 65535.0 : 1.0 / 255.0);
    return grey;
}

cv::Matx33d ToMatx(const cv::Mat& affine) {
    cv::Matx33d m = cv::Matx33d::eye();
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            m(r, c) = affine.at<float>(r, c);
        }
    }
    return m;
}

// The map from `previous`'s pixels to `current`'s, found on the small copies (of `scale` times the size) and
// returned for the full size. A translation by phase correlation starts the search for an affine map that
// maximises their correlation; where that fails to settle (a featureless series), the translation stands.
cv::Matx33d StepBetween(const cv::Mat& previous, const cv::Mat& current, double scale) {
    const cv::Point2d shift = cv::phaseCorrelate(previous, current);
    cv::Mat warp = (cv::Mat_<float>(2, 3) << 1, 0, float(shift.x), 0, 1, float(shift.y));
    const cv::Mat translation = warp.clone();
    try {
        cv::findTransformECC(previous, current, warp, cv::MOTION_AFFINE,
                             cv::TermCriteria(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 40, 1e-4),
                             cv::noArray(), 5);
        // Focusing scales by far less than 5 % per step; more means the search went astray.
        const double linear = cv::norm(warp.colRange(0, 2) - cv::Mat::eye(2, 2, CV_32F), cv::NORM_INF);
        const double moved = cv::norm(warp.col(2) - translation.col(2), cv::NORM_INF);
        if (linear > 0.05 || moved > 0.05 * std::max(previous.cols, previous.rows)) {
            warp = translation;
        }
    } catch (const cv::Exception&) {
        warp = translation;
    }
    cv::Matx33d step = ToMatx(warp);
    step(0, 2) /= scale;
    step(1, 2) /= scale;
    return step;
}

cv::Mat Sharpness(const cv::Mat& grey) {
    cv::Mat laplacian;
    cv::Laplacian(grey, laplacian, CV_32F, 3);
    cv::Mat energy = laplacian.mul(laplacian);
    cv::GaussianBlur(energy, energy, cv::Size(), kSharpnessSigma);
    return energy;
}

// The running sums of the one pass: each picture's pixels and index weighted by its sharpness.
struct Accumulator {
    cv::Mat values;   // Σ w·pixel, one float plane per channel
    cv::Mat weights;  // Σ w
    cv::Mat heights;  // Σ w·index
    double unit = 0;  // sharpness of the first picture on average: keeps w within float's range

    // Each picture counts by its sharpness to the fourth power: the sharpest dominates at edges (no halo from
    // blurred neighbours), while in flat areas, where all score alike, the pictures are averaged and the
    // noise with them.
    void Add(const cv::Mat& aligned, const cv::Mat& sharpness, int index) {
        if (values.empty()) {
            unit = cv::mean(sharpness)[0] + 1e-12;
            values = cv::Mat::zeros(aligned.size(), CV_32FC(aligned.channels()));
            weights = cv::Mat::zeros(aligned.size(), CV_32F);
            heights = cv::Mat::zeros(aligned.size(), CV_32F);
        }
        if (aligned.depth() == CV_16U) {
            AddRows<std::uint16_t>(aligned, sharpness, float(index));
        } else {
            AddRows<std::uint8_t>(aligned, sharpness, float(index));
        }
    }

    // One pass over the picture's rows, on all cores.
    template <class Sample>
    void AddRows(const cv::Mat& aligned, const cv::Mat& sharpness, float index) {
        const int channels = aligned.channels();
        const float scale = float(1.0 / unit);
        cv::parallel_for_(cv::Range(0, aligned.rows), [&](const cv::Range& rows) {
            for (int y = rows.start; y < rows.end; ++y) {
                const Sample* sample = aligned.ptr<Sample>(y);
                const float* sharp = sharpness.ptr<float>(y);
                float* value = values.ptr<float>(y);
                float* weight = weights.ptr<float>(y);
                float* height = heights.ptr<float>(y);
                for (int x = 0; x < aligned.cols; ++x) {
                    const float s = sharp[x] * scale;
                    const float w = s * s * s * s + 1e-20f;
                    weight[x] += w;
                    height[x] += w * index;
                    for (int c = 0; c < channels; ++c) {
                        value[x * channels + c] += w * float(sample[x * channels + c]);
                    }
                }
            }
        });
    }

    void Finish(int type, int count, FocusStackResult& result) const {
        std::vector<cv::Mat> planes(values.channels(), weights);
        cv::Mat spread;
        cv::merge(planes, spread);
        cv::Mat fused;
        cv::divide(values, spread, fused);
        fused.convertTo(result.fused, type);
        cv::Mat height;
        cv::divide(heights, weights, height);
        cv::GaussianBlur(height, height, cv::Size(), kHeightSigma);
        height.convertTo(result.heightMap, CV_16U, 65535.0 / std::max(1, count - 1));
    }
};

}  // namespace

SeriesOutcome FuseFocusSeries(const SeriesNames& names, const SeriesPicture& picture,
                              const SeriesProgress& progress, FocusStackResult& result, std::string& error) {
    result = {};
    const int count = int(names.size());
    if (count < 2) {
        error = QT_TRANSLATE_NOOP("reasons", "a focus series needs at least two pictures");
        return SeriesOutcome::kFailed;
    }
    Accumulator sums;
    cv::Size size;
    int type = 0;
    cv::Mat previousSmall;
    cv::Matx33d toCurrent = cv::Matx33d::eye();
    double scale = 1.0;
    for (int index = 0; index < count; ++index) {
        cv::Mat pixels;
        if (!picture(index, pixels, error)) {
            return SeriesOutcome::kFailed;
        }
        if (index == 0) {
            size = pixels.size();
            type = pixels.type();
            scale = std::min(1.0, double(kAlignSide) / std::max(pixels.cols, pixels.rows));
        } else if (pixels.size() != size || pixels.depth() != CV_MAT_DEPTH(type)) {
            error = platform::Reason(
                QT_TRANSLATE_NOOP("reasons", "%1 differs in size or depth from the first picture"),
                names[index]);
            return SeriesOutcome::kFailed;
        } else if (pixels.channels() != CV_MAT_CN(type)) {
            cv::cvtColor(pixels, pixels, CV_MAT_CN(type) == 3 ? cv::COLOR_GRAY2BGR : cv::COLOR_BGR2GRAY);
        }
        const cv::Mat grey = GreyOf(pixels);
        cv::Mat small;
        cv::resize(grey, small, cv::Size(), scale, scale, cv::INTER_AREA);
        cv::Mat aligned = pixels;
        if (index > 0) {
            toCurrent = StepBetween(previousSmall, small, scale) * toCurrent;
            const cv::Mat map = cv::Mat(toCurrent).rowRange(0, 2).clone();
            cv::warpAffine(pixels, aligned, map, pixels.size(), cv::INTER_LINEAR | cv::WARP_INVERSE_MAP,
                           cv::BORDER_REPLICATE);
        }
        result.alignment.push_back(cv::Mat(toCurrent).rowRange(0, 2).clone());
        previousSmall = small;
        sums.Add(aligned, Sharpness(index > 0 ? GreyOf(aligned) : grey), index);
        if (progress && !progress(index + 1, count)) {
            result = {};
            return SeriesOutcome::kCancelled;
        }
    }
    sums.Finish(type, count, result);
    return SeriesOutcome::kDone;
}

cv::Mat HeightMapColours(const cv::Mat& heightMap) {
    cv::Mat eight;
    heightMap.convertTo(eight, CV_8U, 1.0 / 257.0);
    cv::Mat colours;
    cv::applyColorMap(eight, colours, cv::COLORMAP_TURBO);
    return colours;
}

}  // namespace combine
