#include "ProcessingChain.h"

#include <algorithm>
#include <cmath>

#include <opencv2/imgproc.hpp>

namespace zorizided {
namespace {

// The simulated and most USB sensors lay out red first (RGGB); OpenCV names that pattern by its second row.
constexpr int kDemosaicSmooth = cv::COLOR_BayerBG2BGR;
constexpr int kDemosaicSharp = cv::COLOR_BayerBG2BGR_EA;
constexpr int kFlatUnit8 = 64;                  // flat-field gains as 8-bit multipliers: 64 = 1.0
constexpr int kFlatUnit16 = 4096;               // and as 16-bit ones
constexpr double kSaturatedLevel = 250;         // 8-bit steps at which a sample counts as over-exposed
const double kLuma[3] = {0.114, 0.587, 0.299};  // B, G, R

cv::Mat TableOf(const std::array<std::vector<std::uint8_t>, 3>& channels, int count) {
    if (count == 1) {
        return cv::Mat(channels[1], true).reshape(1, 1);
    }
    cv::Mat planes[3];
    for (int c = 0; c < 3; ++c) {
        planes[c] = cv::Mat(channels[c], true).reshape(1, 1);
    }
    cv::Mat table;
    cv::merge(planes, 3, table);
    return table;
}

void LookUp16(const cv::Mat& in, cv::Mat& out, const std::array<std::vector<std::uint16_t>, 3>& tables) {
    out.create(in.size(), in.type());
    const int channels = in.channels();
    for (int y = 0; y < in.rows; ++y) {
        const std::uint16_t* src = in.ptr<std::uint16_t>(y);
        std::uint16_t* dst = out.ptr<std::uint16_t>(y);
        if (channels == 1) {
            const std::uint16_t* table = tables[1].data();
            for (int x = 0; x < in.cols; ++x) {
                dst[x] = table[src[x]];
            }
            continue;
        }
        for (int x = 0; x < in.cols * 3; x += 3) {
            dst[x] = tables[0][src[x]];
            dst[x + 1] = tables[1][src[x + 1]];
            dst[x + 2] = tables[2][src[x + 2]];
        }
    }
}

}  // namespace

void ProcessingChain::Configure(const ProcessingSettings& next) {
    if (configured && next == settings) {
        return;
    }
    settings = next;
    configured = true;
    BuildTables();
}

double ProcessingChain::Curve(int c, double level, bool withBlack, bool withRest) const {
    double x = level;
    if (withBlack) {
        const double black = settings.blackLevel + settings.blackBalance[c];
        x = std::max(0.0, x - black) * 255.0 / std::max(1, 255 - settings.blackLevel);
    }
    if (!withRest) {
        return std::min(x, 255.0);
    }
    x *= double(settings.gains[c]) / kGainUnit;
    const int low = std::clamp(settings.levelsLow, 0, 254);
    const int high = std::clamp(settings.levelsHigh, low + 1, 255);
    x = std::clamp((x - low) / (high - low), 0.0, 1.0);
    if (settings.gammaOn) {
        x = std::pow(x, double(kGammaNeutral) / std::max(1, settings.gammaValue));
    }
    if (settings.contrastOn) {
        const double slope =
            std::pow(3.0, double(settings.contrastValue - kContrastNeutral) / kContrastNeutral);
        x = std::clamp(0.5 + (x - 0.5) * slope, 0.0, 1.0);
    }
    return x * 255.0;
}

void ProcessingChain::BuildTables() {
    std::array<std::vector<std::uint8_t>, 3> all, black, rest;
    for (int c = 0; c < 3; ++c) {
        all[c].resize(256);
        black[c].resize(256);
        rest[c].resize(256);
        for (int v = 0; v < 256; ++v) {
            all[c][v] = cv::saturate_cast<std::uint8_t>(Curve(c, v, true, true));
            black[c][v] = cv::saturate_cast<std::uint8_t>(Curve(c, v, true, false));
            rest[c][v] = cv::saturate_cast<std::uint8_t>(Curve(c, v, false, true));
        }
    }
    lutAll = {TableOf(all, 3), TableOf(all, 1)};
    lutBlack = {TableOf(black, 3), TableOf(black, 1)};
    lutRest = {TableOf(rest, 3), TableOf(rest, 1)};
    wideBuilt = false;

    const double s = settings.monochrome ? 0.0
                                         : (settings.colorEnhancement && settings.saturationOn
                                                ? double(settings.saturationValue) / kSaturationNeutral
                                                : 1.0);
    colourNeutral = s == 1.0;
    saturationMatrix.create(3, 3, CV_32F);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            saturationMatrix.at<float>(row, col) = float((row == col ? s : 0.0) + (1.0 - s) * kLuma[col]);
        }
    }
}

cv::Rect ProcessingChain::AlignRegion(cv::Rect region, const Frame& frame) {
    const cv::Rect bounds(0, 0, frame.data.cols, frame.data.rows);
    region &= bounds;
    if (region.empty()) {
        region = bounds;
    }
    if (IsBayer(frame.format)) {
        region.x &= ~1;
        region.y &= ~1;
        region.width = std::max(2, region.width & ~1);
        region.height = std::max(2, region.height & ~1);
        region &= bounds;
    }
    return region;
}

cv::Mat ProcessingChain::ScaleSensor(const Frame& frame, cv::Rect region, cv::Size size, bool sharpDemosaic) {
    const cv::Mat roi = frame.data(region);
    cv::Mat scaled;
    if (!IsBayer(frame.format)) {
        if (size == roi.size()) {
            scaled = roi;
        } else {
            cv::resize(roi, scaled, size, 0, 0, cv::INTER_AREA);
        }
    } else if (size.width * 2 <= region.width && size.height * 2 <= region.height) {
        // Shrinking by two or more: each 2 × 2 cell of the pattern is one colour pixel, so scale the
        // even rows (red, green) and odd rows (green, blue) as two-channel images instead of demosaicing.
        const int pairType = CV_MAKETYPE(roi.depth(), 2);
        const cv::Mat even(roi.rows / 2, roi.cols / 2, pairType, roi.data, roi.step * 2);
        const cv::Mat odd(roi.rows / 2, roi.cols / 2, pairType, roi.data + roi.step, roi.step * 2);
        cv::Mat evenSmall, oddSmall;
        cv::resize(even, evenSmall, size, 0, 0, cv::INTER_AREA);
        cv::resize(odd, oddSmall, size, 0, 0, cv::INTER_AREA);
        cv::Mat planes[4];
        cv::split(evenSmall, planes);
        cv::split(oddSmall, planes + 2);
        cv::Mat green;
        cv::addWeighted(planes[1], 0.5, planes[2], 0.5, 0, green);
        const cv::Mat bgr[3] = {planes[3], green, planes[0]};
        cv::merge(bgr, 3, scaled);
    } else {
        cv::Mat full;
        cv::cvtColor(roi, full, sharpDemosaic ? kDemosaicSharp : kDemosaicSmooth);
        if (size == full.size()) {
            scaled = full;
        } else {
            cv::resize(full, scaled, size, 0, 0, cv::INTER_AREA);
        }
    }
    if (scaled.depth() == CV_16U) {
        scaled.convertTo(scaled, CV_8U, 1.0 / 256.0);
    }
    return scaled;
}

cv::Mat ProcessingChain::ApplyFlat(const cv::Mat& image, const FlatField& flat, cv::Rect region,
                                   cv::Size frameSize, int unit) {
    FlatCache& cache = flatCache;
    if (cache.version != flat.version || cache.region != region || cache.frameSize != frameSize ||
        cache.size != image.size() || cache.unit != unit || cache.map.channels() != image.channels()) {
        // The calibration covers the whole sensor, whatever the resolution: take the region's share.
        const double sx = double(flat.gain.cols) / frameSize.width;
        const double sy = double(flat.gain.rows) / frameSize.height;
        cv::Rect mapRegion(int(region.x * sx), int(region.y * sy),
                           std::max(1, int(std::lround(region.width * sx))),
                           std::max(1, int(std::lround(region.height * sy))));
        mapRegion &= cv::Rect(0, 0, flat.gain.cols, flat.gain.rows);
        cv::Mat map;
        cv::resize(flat.gain(mapRegion), map, image.size(), 0, 0, cv::INTER_LINEAR);
        if (map.channels() != image.channels()) {
            cv::cvtColor(map, map, image.channels() == 1 ? cv::COLOR_BGR2GRAY : cv::COLOR_GRAY2BGR);
        }
        map.convertTo(cache.map, image.depth(), unit);
        cache.version = flat.version;
        cache.region = region;
        cache.frameSize = frameSize;
        cache.size = image.size();
        cache.unit = unit;
    }
    cv::Mat out;
    cv::multiply(image, cache.map, out, 1.0 / unit);
    return out;
}

cv::Mat ProcessingChain::FinishColour(cv::Mat image) const {
    if (image.channels() == 3 && !colourNeutral) {
        cv::transform(image, image, saturationMatrix);
    }
    if (settings.mirrorHorizontal || settings.mirrorVertical) {
        const int code =
            settings.mirrorHorizontal && settings.mirrorVertical ? -1 : (settings.mirrorHorizontal ? 1 : 0);
        cv::flip(image, image, code);
    }
    return image;
}

cv::Mat ProcessingChain::Display(const Frame& frame, cv::Rect region, cv::Size size, const FlatField* flat,
                                 FrameStats* stats, cv::Mat* scaledOut) {
    region = AlignRegion(region, frame);
    size.width = std::max(1, size.width);
    size.height = std::max(1, size.height);
    const cv::Mat scaled = ScaleSensor(frame, region, size, settings.sharpDemosaic);
    const int channels = scaled.channels();
    const bool useFlat = settings.flatField && flat != nullptr && !flat->gain.empty();

    cv::Mat out;
    if (useFlat) {
        cv::Mat corrected;
        cv::LUT(scaled, lutBlack.For(scaled), corrected);
        out = ApplyFlat(corrected, *flat, region, frame.data.size(), kFlatUnit8);
        cv::LUT(out, lutRest.For(out), out);
    } else {
        cv::LUT(scaled, lutAll.For(scaled), out);
    }
    out = FinishColour(out);

    if (stats != nullptr) {
        stats->channels = channels;
        std::array<std::array<std::uint32_t, 256>, 3> raw{};
        for (int y = 0; y < scaled.rows; ++y) {
            const std::uint8_t* p = scaled.ptr<std::uint8_t>(y);
            for (int x = 0; x < scaled.cols * channels; x += channels) {
                for (int c = 0; c < channels; ++c) {
                    ++raw[c][p[x + c]];
                }
            }
        }
        const double n = double(scaled.total());
        stats->saturatedFraction = 0;
        for (int c = 0; c < channels; ++c) {
            double sum = 0, saturated = 0;
            stats->histogram[c].fill(0);
            const int tableChannel = channels == 3 ? c : 1;
            for (int v = 0; v < 256; ++v) {
                sum += double(v) * raw[c][v];
                if (v >= kSaturatedLevel) {
                    saturated += raw[c][v];
                }
                const double balanced =
                    Curve(tableChannel, v, true, false) * settings.gains[tableChannel] / kGainUnit;
                stats->histogram[c][std::min(255, int(balanced))] += raw[c][v];
            }
            stats->mean[c] = sum / n;
            stats->saturatedFraction = std::max(stats->saturatedFraction, saturated / n);
        }
        const cv::Scalar m = cv::mean(out);
        stats->outputMean = out.channels() == 3 ? m[0] * kLuma[0] + m[1] * kLuma[1] + m[2] * kLuma[2] : m[0];
    }
    if (scaledOut != nullptr) {
        *scaledOut = scaled;
    }
    return out;
}

cv::Mat ProcessingChain::Full(const Frame& frame, cv::Rect region, const FlatField* flat) {
    region = AlignRegion(region, frame);
    const cv::Mat roi = frame.data(region);
    cv::Mat image;
    if (IsBayer(frame.format)) {
        cv::cvtColor(roi, image, settings.sharpDemosaic ? kDemosaicSharp : kDemosaicSmooth);
    } else {
        image = roi;
    }
    const bool useFlat = settings.flatField && flat != nullptr && !flat->gain.empty();
    cv::Mat out;
    if (image.depth() == CV_8U) {
        if (useFlat) {
            cv::Mat corrected;
            cv::LUT(image, lutBlack.For(image), corrected);
            out = ApplyFlat(corrected, *flat, region, frame.data.size(), kFlatUnit8);
            cv::LUT(out, lutRest.For(out), out);
        } else {
            cv::LUT(image, lutAll.For(image), out);
        }
    } else {
        if (!wideBuilt) {
            for (int c = 0; c < 3; ++c) {
                wideAll[c].resize(65536);
                wideBlack[c].resize(65536);
                wideRest[c].resize(65536);
                for (int v = 0; v < 65536; ++v) {
                    const double level = v / 256.0;
                    wideAll[c][v] = cv::saturate_cast<std::uint16_t>(Curve(c, level, true, true) * 257.0);
                    wideBlack[c][v] = cv::saturate_cast<std::uint16_t>(Curve(c, level, true, false) * 257.0);
                    wideRest[c][v] = cv::saturate_cast<std::uint16_t>(Curve(c, level, false, true) * 257.0);
                }
            }
            wideBuilt = true;
        }
        if (useFlat) {
            cv::Mat corrected;
            LookUp16(image, corrected, wideBlack);
            LookUp16(ApplyFlat(corrected, *flat, region, frame.data.size(), kFlatUnit16), out, wideRest);
        } else {
            LookUp16(image, out, wideAll);
        }
    }
    return FinishColour(out);
}

}  // namespace zorizided
