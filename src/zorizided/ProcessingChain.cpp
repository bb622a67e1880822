/*
 * Turns sensor frames into images: a scaled one with statistics for the screen (Display), or one
 * at the frame's own resolution and bit depth (Full). Configure turns the settings into look-up
 * tables, and the order is fixed: demosaic and scale, tone through the tables, with the flat field
 * between black level and the rest, then saturation and mirror. Display takes a shorter pass
 * through CellsDisplay when the pattern is shrunk enough and no flat field applies. flatCache and
 * the 16-bit tables are filled on demand without a lock, so one object must not serve two threads
 * at once.
 */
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

// Copies the values, because the vectors are local to BuildTables, and lays them out as the single
// row of 256 that the look-up takes.
cv::Mat TableOf(const std::vector<std::uint8_t>& values) {
    return cv::Mat(values, true).reshape(1, 1);
}

// Does for 16-bit samples what Table::Apply does for bytes. The index goes unchecked, so each
// table needs 65536 entries.
void LookUp16(const cv::Mat& in, cv::Mat& out, const std::array<std::vector<std::uint16_t>, 3>& tables) {
    out.create(in.size(), in.type());
    const int channels = in.channels();
    for (int y = 0; y < in.rows; ++y) {
        const std::uint16_t* src = in.ptr<std::uint16_t>(y);
        std::uint16_t* dst = out.ptr<std::uint16_t>(y);
        if (channels == 1) {
            // Single-channel images use the green table, and so green's gain and black balance.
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

void ProcessingChain::Table::Apply(const cv::Mat& in, cv::Mat& out) const {
    if (in.channels() == 1) {
        cv::LUT(in, channel[1], out);
        return;
    }
    std::vector<cv::Mat> planes;
    cv::split(in, planes);
    for (int c = 0; c < 3; ++c) {
        cv::LUT(planes[c], channel[c], planes[c]);
    }
    cv::merge(planes, out);
}

void ProcessingChain::Configure(const ProcessingSettings& next) {
    if (configured && next == settings) {
        return;
    }
    settings = next;
    configured = true;
    BuildTables();
}

// The tone curve behind the tables, for a level in 8-bit steps that may be fractional; the result
// lies in 0 to 255. Black level comes first, then gain, levels, gamma and contrast, and the two
// flags cut the curve into the parts before and after the flat field.
double ProcessingChain::Curve(int c, double level, bool withBlack, bool withRest) const {
    double x = level;
    if (withBlack) {
        const double black = settings.blackLevel + settings.blackBalance[c];
        // Stretches what is left so that white stays white: with blackLevel 15 and no balance, 75
        // becomes 60 · 255 / 240 = 63.75 and 255 stays 255.
        x = std::max(0.0, x - black) * 255.0 / std::max(1, 255 - settings.blackLevel);
    }
    if (!withRest) {
        return std::min(x, 255.0);
    }
    x *= double(settings.gains[c]) / kGainUnit;
    const int low = std::clamp(settings.levelsLow, 0, 254);
    // Keeping high at least one above low rules out a division by zero. With 50 and 200, a level
    // of 125 becomes 0.5.
    const int high = std::clamp(settings.levelsHigh, low + 1, 255);
    x = std::clamp((x - low) / (high - low), 0.0, 1.0);
    if (settings.gammaOn) {
        // At twice the neutral value the exponent is 0.5, which lifts 0.25 to 0.5; the neutral
        // value leaves the level as it is.
        x = std::pow(x, double(kGammaNeutral) / std::max(1, settings.gammaValue));
    }
    if (settings.contrastOn) {
        // The slope runs from 1/3 at value 0 through 1 at neutral to 3 at twice neutral, about a
        // fixed mid-grey.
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
    tableAll = all;
    for (int c = 0; c < 3; ++c) {
        lutAll.channel[c] = TableOf(all[c]);
        lutBlack.channel[c] = TableOf(black[c]);
        lutRest.channel[c] = TableOf(rest[c]);
    }
    // The 16-bit tables are now out of date; LookUp builds them again when it meets a 16-bit
    // image, which spares 8-bit frames the work.
    wideBuilt = false;

    const double s = settings.monochrome ? 0.0
                                         : (settings.colorEnhancement && settings.saturationOn
                                                ? double(settings.saturationValue) / kSaturationNeutral
                                                : 1.0);
    colourNeutral = s == 1.0;
    saturation = s;
}

cv::Rect ProcessingChain::AlignRegion(cv::Rect region, const Frame& frame) {
    const cv::Rect bounds(0, 0, frame.data.cols, frame.data.rows);
    region &= bounds;
    if (region.empty()) {
        region = bounds;
    }
    if (IsBayer(frame.format)) {
        // An odd start would swap the colours of the pattern. With x 5 and width 7 the region
        // becomes x 4 and width 6.
        region.x &= ~1;
        region.y &= ~1;
        region.width = std::max(2, region.width & ~1);
        region.height = std::max(2, region.height & ~1);
        region &= bounds;
    }
    return region;
}

// Returns 8-bit values before any tone step. An 8-bit frame that needs neither scaling nor
// demosaicing comes back sharing the frame's memory, so callers must not write into the result.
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
        // These headers view the frame without copying: a doubled step skips every other row, and
        // two neighbouring samples form one pixel. A region of 8 × 8 gives two images of 4 × 4.
        // That relies on the even start and size from AlignRegion.
        const cv::Mat even(roi.rows / 2, roi.cols / 2, pairType, roi.data, roi.step * 2);
        const cv::Mat odd(roi.rows / 2, roi.cols / 2, pairType, roi.data + roi.step, roi.step * 2);
        // Area averaging pays off from a further halving on; closer sizes interpolate.
        const int interpolation = size.width * 2 <= even.cols ? cv::INTER_AREA : cv::INTER_LINEAR;
        cv::Mat evenSmall, oddSmall;
        cv::resize(even, evenSmall, size, 0, 0, interpolation);
        cv::resize(odd, oddSmall, size, 0, 0, interpolation);
        cv::Mat planes[4];
        cv::split(evenSmall, planes);
        cv::split(oddSmall, planes + 2);
        cv::Mat green;
        cv::addWeighted(planes[1], 0.5, planes[2], 0.5, 0, green);
        // Planes 0 to 3 hold red, green, green and blue; the merge puts them in OpenCV's order.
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
    // Resizing the gain map for each frame would be costly, so the fitted map is kept until
    // something it depends on changes. New gains must come with a new version, or the old map
    // stays in use.
    FlatCache& cache = flatCache;
    if (cache.version != flat.version || cache.region != region || cache.frameSize != frameSize ||
        cache.size != image.size() || cache.unit != unit || cache.map.channels() != image.channels()) {
        // The calibration covers the whole sensor, whatever the resolution: take the region's share.
        const double sx = double(flat.gain.cols) / frameSize.width;
        const double sy = double(flat.gain.rows) / frameSize.height;
        // With a gain map 512 wide for a frame 2048 wide, a region at x 400 and 800 wide reads the
        // map at 100, 200 wide. The bounds of 1 keep a small region from having no gains to read.
        cv::Rect mapRegion(int(region.x * sx), int(region.y * sy),
                           std::max(1, int(std::lround(region.width * sx))),
                           std::max(1, int(std::lround(region.height * sy))));
        mapRegion &= cv::Rect(0, 0, flat.gain.cols, flat.gain.rows);
        cv::Mat map;
        cv::resize(flat.gain(mapRegion), map, image.size(), 0, 0, cv::INTER_LINEAR);
        if (map.channels() != image.channels()) {
            cv::cvtColor(map, map, image.channels() == 1 ? cv::COLOR_BGR2GRAY : cv::COLOR_GRAY2BGR);
        }
        // Gains become integers of the image's own depth: for 8 bits 1.25 is stored as 80, and a
        // level of 100 then gives 100 · 80 / 64 = 125. Gains from about 4 up are cut off at 255
        // there.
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

// Works in place on the pixels it is given, so callers pass the fresh image from Tone and not one
// that shares the frame's memory.
cv::Mat ProcessingChain::FinishColour(cv::Mat image) const {
    if (image.channels() == 3 && !colourNeutral) {
        // Blend with the image's own grey: cheaper than a 3 × 3 transform of every pixel.
        cv::Mat grey;
        cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
        cv::cvtColor(grey, grey, cv::COLOR_GRAY2BGR);
        cv::addWeighted(image, saturation, grey, 1.0 - saturation, 0, image);
    }
    if (settings.mirrorHorizontal || settings.mirrorVertical) {
        const int code =
            settings.mirrorHorizontal && settings.mirrorVertical ? -1 : (settings.mirrorHorizontal ? 1 : 0);
        cv::flip(image, image, code);
    }
    return image;
}

namespace {

using Histograms = std::array<std::array<std::uint32_t, 256>, 3>;

// Every other row and column is plenty for a histogram and costs a quarter.
void CountSamples(const cv::Mat& scaled, Histograms& raw, double& n) {
    const int channels = scaled.channels();
    for (int y = 0; y < scaled.rows; y += 2) {
        const std::uint8_t* p = scaled.ptr<std::uint8_t>(y);
        for (int x = 0; x < scaled.cols * channels; x += 2 * channels) {
            for (int c = 0; c < channels; ++c) {
                ++raw[c][p[x + c]];
            }
            n += 1;
        }
    }
}

inline std::uint8_t To8(std::uint8_t v) {
    return v;
}
inline std::uint8_t To8(std::uint16_t v) {
    return std::uint8_t(v >> 8);
}

// saturation256 is the factor times 256. A factor above 1 can push a value out of the byte range,
// hence the saturating cast.
inline std::uint8_t Blend(int value, int grey, int saturation256) {
    return cv::saturate_cast<std::uint8_t>(grey + (((value - grey) * saturation256) >> 8));
}

// One pass from pattern cells to the display image: each output pixel takes the nearest 2 × 2 cell
// (red, two greens, blue), goes through the channel's table, the saturation and the mirror. The histogram
// comes out of the same pass.
template <class Sample, bool Saturate>
void CellsToDisplay(const cv::Mat& even, const cv::Mat& odd, const std::array<const std::uint8_t*, 3>& table,
                    int saturation256, bool mirrorH, bool mirrorV, cv::Mat& out, Histograms& raw, double& n) {
    const int width = out.cols, height = out.rows;
    std::vector<int> columns(width);
    for (int x = 0; x < width; ++x) {
        // Takes the cell under the middle of each output pixel: from 100 cells to 40 pixels, pixel
        // 0 uses cell 1. The doubling turns a cell into the index of its first sample.
        columns[x] = 2 * std::min(even.cols - 1, int((x + 0.5) * even.cols / width));
    }
    // The mirror as where the row starts and which way it runs, so that the pixel loop has no branch.
    const int step = mirrorH ? -3 : 3;
    for (int y = 0; y < height; ++y) {
        const int row = std::min(even.rows - 1, int((y + 0.5) * even.rows / height));
        const Sample* e = even.ptr<Sample>(row);
        const Sample* o = odd.ptr<Sample>(row);
        // Just the output position is mirrored; cells are read in sensor order either way, so the
        // histogram does not depend on the mirror.
        std::uint8_t* px =
            out.ptr<std::uint8_t>(mirrorV ? height - 1 - y : y) + (mirrorH ? 3 * (width - 1) : 0);
        for (int x = 0; x < width; ++x, px += step) {
            const int c = columns[x];
            const std::uint8_t r = To8(e[c]);
            const std::uint8_t g = std::uint8_t((To8(e[c + 1]) + To8(o[c])) >> 1);
            const std::uint8_t b = To8(o[c + 1]);
            std::uint8_t ob = table[0][b], og = table[1][g], orr = table[2][r];
            if constexpr (Saturate) {
                // The weights add up to 256, so the shift gives white back as 255.
                const int grey = (29 * ob + 150 * og + 77 * orr) >> 8;
                ob = Blend(ob, grey, saturation256);
                og = Blend(og, grey, saturation256);
                orr = Blend(orr, grey, saturation256);
            }
            px[0] = ob;
            px[1] = og;
            px[2] = orr;
        }
        // The histogram from every other row and column, in a loop of its own.
        if ((y & 1) == 0) {
            for (int x = 0; x < width; x += 2) {
                const int c = columns[x];
                ++raw[0][To8(o[c + 1])];
                ++raw[1][std::uint8_t((To8(e[c + 1]) + To8(o[c])) >> 1)];
                ++raw[2][To8(e[c])];
                n += 1;
            }
        }
    }
}

}  // namespace

void ProcessingChain::CellsDisplay(const Frame& frame, cv::Rect region, cv::Size size, cv::Mat* out,
                                   Histograms& raw, double& n) const {
    const cv::Mat roi = frame.data(region);
    const int pairType = CV_MAKETYPE(roi.depth(), 2);
    cv::Mat even(roi.rows / 2, roi.cols / 2, pairType, roi.data, roi.step * 2);
    cv::Mat odd(roi.rows / 2, roi.cols / 2, pairType, roi.data + roi.step, roi.step * 2);
    // Far larger than the display: average whole blocks of cells first (an exact factor is fast).
    const int factor = std::min(even.cols / size.width, even.rows / size.height);
    if (factor >= 2) {
        // 1000 × 800 cells for 300 × 240 pixels give factor 3: the blocks cover 999 × 798 cells
        // and leave 333 × 266. Cells at the right and bottom that fill no block are dropped.
        const cv::Rect whole(0, 0, even.cols / factor * factor, even.rows / factor * factor);
        const cv::Size binned(whole.width / factor, whole.height / factor);
        cv::Mat evenBinned, oddBinned;
        cv::resize(even(whole), evenBinned, binned, 0, 0, cv::INTER_AREA);
        cv::resize(odd(whole), oddBinned, binned, 0, 0, cv::INTER_AREA);
        even = evenBinned;
        odd = oddBinned;
    }
    out->create(size, CV_8UC3);
    const std::array<const std::uint8_t*, 3> table{tableAll[0].data(), tableAll[1].data(),
                                                   tableAll[2].data()};
    const int saturation256 = int(std::lround(saturation * 256));
    const bool h = settings.mirrorHorizontal, v = settings.mirrorVertical;
    if (roi.depth() == CV_16U) {
        colourNeutral
            ? CellsToDisplay<std::uint16_t, false>(even, odd, table, 256, h, v, *out, raw, n)
            : CellsToDisplay<std::uint16_t, true>(even, odd, table, saturation256, h, v, *out, raw, n);
    } else {
        colourNeutral
            ? CellsToDisplay<std::uint8_t, false>(even, odd, table, 256, h, v, *out, raw, n)
            : CellsToDisplay<std::uint8_t, true>(even, odd, table, saturation256, h, v, *out, raw, n);
    }
}

cv::Mat ProcessingChain::Display(const Frame& frame, cv::Rect region, cv::Size size, const FlatField* flat,
                                 FrameStats* stats) {
    region = AlignRegion(region, frame);
    size.width = std::max(1, size.width);
    size.height = std::max(1, size.height);
    flat = FlatInUse(flat);
    Histograms raw{};
    double n = 0;
    cv::Mat out;
    int channels = 3;
    // CellsDisplay has no flat-field step, so a frame with one goes through ScaleSensor however
    // small the output. A region of 2048 × 1536 shown at 1024 × 768 just qualifies for the short
    // pass.
    if (IsBayer(frame.format) && flat == nullptr && size.width * 2 <= region.width &&
        size.height * 2 <= region.height) {
        CellsDisplay(frame, region, size, &out, raw, n);
    } else {
        const cv::Mat scaled = ScaleSensor(frame, region, size, settings.sharpDemosaic);
        channels = scaled.channels();
        out = FinishColour(Tone(scaled, flat, region, frame.data.size()));
        CountSamples(scaled, raw, n);
    }
    if (stats != nullptr) {
        Summarise(raw, std::max(1.0, n), channels, stats);
    }
    return out;
}

// Derives the figures from the sensor's counts: mean and saturation describe the raw samples,
// outputMean the picture after the tables. saturatedFraction is that of the worst channel, so one
// clipped colour is not hidden by the others.
void ProcessingChain::Summarise(const Histograms& raw, double n, int channels, FrameStats* stats) const {
    stats->channels = channels;
    stats->saturatedFraction = 0;
    stats->outputMean = 0;
    for (int c = 0; c < channels; ++c) {
        double sum = 0, saturated = 0, output = 0;
        stats->histogram[c].fill(0);
        const int tableChannel = channels == 3 ? c : 1;
        for (int v = 0; v < 256; ++v) {
            sum += double(v) * raw[c][v];
            output += double(tableAll[tableChannel][v]) * raw[c][v];
            if (v >= kSaturatedLevel) {
                saturated += raw[c][v];
            }
            // Bins lie after black level and gain but before the levels, the scale on which
            // levelsLow and levelsHigh act. With no black level and double gain, a raw 100 counts
            // in bin 200 and a raw 130 in bin 255.
            const double balanced =
                Curve(tableChannel, v, true, false) * settings.gains[tableChannel] / kGainUnit;
            stats->histogram[c][std::min(255, int(balanced))] += raw[c][v];
        }
        stats->mean[c] = sum / n;
        stats->saturatedFraction = std::max(stats->saturatedFraction, saturated / n);
        // The display's brightness, from the tables: saturation keeps the grey level.
        stats->outputMean += (channels == 3 ? kLuma[c] : 1.0) * output / n;
    }
}

// Nothing is scaled and the depth is kept, so a 16-bit frame goes through the wide tables and
// stays 16-bit.
cv::Mat ProcessingChain::Full(const Frame& frame, cv::Rect region, const FlatField* flat) {
    region = AlignRegion(region, frame);
    const cv::Mat roi = frame.data(region);
    cv::Mat image;
    if (IsBayer(frame.format)) {
        cv::cvtColor(roi, image, settings.sharpDemosaic ? kDemosaicSharp : kDemosaicSmooth);
    } else {
        image = roi;
    }
    return FinishColour(Tone(image, FlatInUse(flat), region, frame.data.size()));
}

// Reduces the switch, a missing calibration and empty gains to one null test for the steps that
// follow.
const FlatField* ProcessingChain::FlatInUse(const FlatField* flat) const {
    return settings.flatField && flat != nullptr && !flat->gain.empty() ? flat : nullptr;
}

void ProcessingChain::LookUp(const cv::Mat& in, cv::Mat& out, Stage stage) {
    if (in.depth() == CV_8U) {
        (stage == Stage::All ? lutAll : stage == Stage::Black ? lutBlack : lutRest).Apply(in, out);
        return;
    }
    if (!wideBuilt) {
        for (int c = 0; c < 3; ++c) {
            wideAll[c].resize(65536);
            wideBlack[c].resize(65536);
            wideRest[c].resize(65536);
            for (int v = 0; v < 65536; ++v) {
                const double level = v / 256.0;
                // The factor 257 takes 255 to 65535, the full 16-bit range.
                wideAll[c][v] = cv::saturate_cast<std::uint16_t>(Curve(c, level, true, true) * 257.0);
                wideBlack[c][v] = cv::saturate_cast<std::uint16_t>(Curve(c, level, true, false) * 257.0);
                wideRest[c][v] = cv::saturate_cast<std::uint16_t>(Curve(c, level, false, true) * 257.0);
            }
        }
        wideBuilt = true;
    }
    LookUp16(in, out, stage == Stage::All ? wideAll : stage == Stage::Black ? wideBlack : wideRest);
}

cv::Mat ProcessingChain::Tone(const cv::Mat& image, const FlatField* flat, cv::Rect region,
                              cv::Size frameSize) {
    cv::Mat out;
    if (flat == nullptr) {
        LookUp(image, out, Stage::All);
        return out;
    }
    cv::Mat corrected;
    // The gains must act on levels with the black already removed, or they would amplify the
    // offset along with the light. Splitting the curve costs a second rounding, so without a flat
    // field one table does it all.
    LookUp(image, corrected, Stage::Black);
    const int unit = image.depth() == CV_8U ? kFlatUnit8 : kFlatUnit16;
    LookUp(ApplyFlat(corrected, *flat, region, frameSize, unit), out, Stage::Rest);
    return out;
}

}  // namespace zorizided
