#include "combine/Mosaic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>
#include <optional>

#include "platform/Reason.h"

namespace combine {

namespace {

// Pairs are first found on copies of about this many pixels along the longer side.
constexpr int kCoarseSide = 256;
// The strongest peaks of the coarse correlation tried per pair (edges and repeated texture make false ones).
constexpr int kPeaks = 4;
// The full-size refinement of a pair's offset looks at no more than this many pixels each way.
constexpr int kRefineSide = 384;
// An overlap counts when it covers this share of a picture and its pixels correlate at least this well.
constexpr double kLeastOverlap = 0.03;
constexpr double kLeastCorrelation = 0.6;
// A pair that disagrees with the fit over the whole set by more than this many pixels is dropped.
constexpr double kTolerance = 1.5;
// Gain compensation: how far brightness differences in overlaps and gains away from 1 weigh (in 0 … 1 units).
constexpr double kBrightnessSigma = 10.0 / 255.0;
constexpr double kGainSigma = 0.1;

struct Tile {
    cv::Mat pixels;    // as read
    cv::Mat grey;      // at the pictures' depth: float copies of whole fields would cost more than the rest
    cv::Mat coarse;    // grey at the coarse scale, float, 0 … 1
    cv::Mat spectrum;  // its Fourier transform, less its mean
};

// A part of a grey field as float, 0 … 1.
cv::Mat FloatPart(const cv::Mat& grey, cv::Rect part) {
    cv::Mat out;
    grey(part).convertTo(out, CV_32F, grey.depth() == CV_16U ? 1.0 / 65535.0 : 1.0 / 255.0);
    return out;
}

struct Pair {
    int a = 0;
    int b = 0;
    cv::Point2d offset;  // place of b − place of a
    double weight = 0;
};

// Where two pictures of `size` overlap, in the first's pixels, when the second sits at `offset`.
cv::Rect OverlapInFirst(cv::Size size, cv::Point offset) {
    const cv::Rect first(0, 0, size.width, size.height);
    return first & cv::Rect(offset, size);
}

// Normalised cross-correlation of two equal-sized float pictures; 0 where either is flat (it says nothing).
double Correlation(const cv::Mat& a, const cv::Mat& b) {
    cv::Scalar meanA, deviationA, meanB, deviationB;
    cv::meanStdDev(a, meanA, deviationA);
    cv::meanStdDev(b, meanB, deviationB);
    if (deviationA[0] < 1e-4 || deviationB[0] < 1e-4) {
        return 0.0;
    }
    const double product = (a - meanA).dot(b - meanB) / double(a.total());
    return product / (deviationA[0] * deviationB[0]);
}

cv::Mat SpectrumOf(const cv::Mat& picture) {
    cv::Mat spectrum;
    cv::dft(picture - cv::mean(picture)[0], spectrum, cv::DFT_COMPLEX_OUTPUT);
    return spectrum;
}

// The strongest local maxima of the phase correlation surface of two equal-sized pictures (given by their
// spectra), as shifts.
std::vector<cv::Point> PhasePeaks(const cv::Mat& fa, const cv::Mat& fb) {
    cv::Mat cross, surface;
    cv::mulSpectrums(fa, fb, cross, 0, true);
    std::vector<cv::Mat> parts;
    cv::split(cross, parts);
    cv::Mat magnitude;
    cv::magnitude(parts[0], parts[1], magnitude);
    magnitude += 1e-9;
    cv::divide(parts[0], magnitude, parts[0]);
    cv::divide(parts[1], magnitude, parts[1]);
    cv::merge(parts, cross);
    cv::idft(cross, surface, cv::DFT_REAL_OUTPUT);
    std::vector<cv::Point> peaks;
    for (int k = 0; k < kPeaks; ++k) {
        cv::Point at;
        cv::minMaxLoc(surface, nullptr, nullptr, nullptr, &at);
        peaks.push_back(at);
        cv::rectangle(surface, cv::Rect(at.x - 2, at.y - 2, 5, 5), cv::Scalar(-1e9), cv::FILLED);
        // The surface wraps around: clear the parts of the neighbourhood beyond the edges too.
        cv::rectangle(surface, cv::Rect(at.x - 2 + surface.cols, at.y - 2, 5, 5), cv::Scalar(-1e9),
                      cv::FILLED);
        cv::rectangle(surface, cv::Rect(at.x - 2, at.y - 2 + surface.rows, 5, 5), cv::Scalar(-1e9),
                      cv::FILLED);
    }
    return peaks;
}

// The offset of b from a at the coarse scale, by the correlation peak whose placement (of the four its
// periodicity allows) best matches where they overlap; nothing when no placement matches well enough.
std::optional<cv::Point> CoarseOffset(const Tile& first, const Tile& second) {
    const cv::Mat& a = first.coarse;
    const cv::Mat& b = second.coarse;
    const cv::Size size = a.size();
    double best = kLeastCorrelation;
    std::optional<cv::Point> found;
    for (const cv::Point& peak : PhasePeaks(first.spectrum, second.spectrum)) {
        for (int dx : {peak.x, peak.x - size.width}) {
            for (int dy : {peak.y, peak.y - size.height}) {
                const cv::Point offset(dx, dy);
                const cv::Rect inA = OverlapInFirst(size, offset);
                if (inA.area() < kLeastOverlap * size.area() || inA.width < 8 || inA.height < 8 ||
                    inA.area() == size.area()) {
                    continue;
                }
                const double score = Correlation(a(inA), b(inA - offset));
                if (score > best) {
                    best = score;
                    found = offset;
                }
            }
        }
    }
    return found;
}

// The pair's offset at full size: the coarse one refined by phase correlation of the overlap itself.
std::optional<Pair> Match(const std::vector<Tile>& tiles, int a, int b, double scale) {
    const std::optional<cv::Point> coarse = CoarseOffset(tiles[a], tiles[b]);
    if (!coarse) {
        return std::nullopt;
    }
    const cv::Size size = tiles[a].grey.size();
    const cv::Point offset(int(std::lround(coarse->x / scale)), int(std::lround(coarse->y / scale)));
    const cv::Rect inA = OverlapInFirst(size, offset);
    if (inA.width < 16 || inA.height < 16) {
        return std::nullopt;
    }
    // The coarse offset is good to a few pixels: the middle of the overlap, at most kRefineSide across,
    // places the pair as well as all of it.
    const cv::Size cropSize(std::min(inA.width, kRefineSide), std::min(inA.height, kRefineSide));
    const cv::Rect crop(inA.x + (inA.width - cropSize.width) / 2, inA.y + (inA.height - cropSize.height) / 2,
                        cropSize.width, cropSize.height);
    const cv::Mat partA = FloatPart(tiles[a].grey, crop);
    const cv::Mat partB = FloatPart(tiles[b].grey, crop - offset);
    cv::Mat window;
    cv::createHanningWindow(window, crop.size(), CV_32F);
    double response = 0;
    const cv::Point2d residual = cv::phaseCorrelate(partA, partB, window, &response);
    const cv::Point2d refined = cv::Point2d(offset) - residual;
    const cv::Point rounded(int(std::lround(refined.x)), int(std::lround(refined.y)));
    const cv::Rect check = OverlapInFirst(size, rounded);
    if (check.area() < kLeastOverlap * size.area()) {
        return std::nullopt;
    }
    // The check is over the whole overlap, so that a match of its middle alone is not taken.
    const double score =
        Correlation(FloatPart(tiles[a].grey, check), FloatPart(tiles[b].grey, check - rounded));
    if (score < kLeastCorrelation) {
        return std::nullopt;
    }
    return Pair{a, b, refined, score * std::sqrt(double(check.area()))};
}

// The pictures reachable from `start` over the pairs.
std::vector<int> Component(int count, const std::vector<Pair>& pairs, int start) {
    std::vector<int> reached{start};
    std::vector<bool> seen(count, false);
    seen[start] = true;
    for (size_t i = 0; i < reached.size(); ++i) {
        for (const Pair& pair : pairs) {
            for (auto [from, to] : {std::pair{pair.a, pair.b}, std::pair{pair.b, pair.a}}) {
                if (from == reached[i] && !seen[to]) {
                    seen[to] = true;
                    reached.push_back(to);
                }
            }
        }
    }
    return reached;
}

// Places by weighted least squares over the pairs, the first picture held at the origin.
std::vector<cv::Point2d> FitPlaces(int count, const std::vector<Pair>& pairs) {
    cv::Mat normal = cv::Mat::zeros(count, count, CV_64F);
    cv::Mat right = cv::Mat::zeros(count, 2, CV_64F);
    normal.at<double>(0, 0) += 1e6;
    for (const Pair& pair : pairs) {
        normal.at<double>(pair.a, pair.a) += pair.weight;
        normal.at<double>(pair.b, pair.b) += pair.weight;
        normal.at<double>(pair.a, pair.b) -= pair.weight;
        normal.at<double>(pair.b, pair.a) -= pair.weight;
        right.at<double>(pair.b, 0) += pair.weight * pair.offset.x;
        right.at<double>(pair.b, 1) += pair.weight * pair.offset.y;
        right.at<double>(pair.a, 0) -= pair.weight * pair.offset.x;
        right.at<double>(pair.a, 1) -= pair.weight * pair.offset.y;
    }
    cv::Mat solution;
    cv::solve(normal, right, solution, cv::DECOMP_CHOLESKY);
    std::vector<cv::Point2d> places(count);
    for (int i = 0; i < count; ++i) {
        places[i] = {solution.at<double>(i, 0), solution.at<double>(i, 1)};
    }
    return places;
}

// Gains that even out the brightness of the overlaps where the pictures were placed, pulled towards 1.
std::vector<double> FitGains(const std::vector<Tile>& tiles, const std::vector<Pair>& pairs,
                             const std::vector<cv::Point2d>& places) {
    const int count = int(tiles.size());
    cv::Mat normal = cv::Mat::eye(count, count, CV_64F) * (1.0 / (kGainSigma * kGainSigma));
    cv::Mat right = cv::Mat::ones(count, 1, CV_64F) * (1.0 / (kGainSigma * kGainSigma));
    const double unit = 1.0 / (kBrightnessSigma * kBrightnessSigma);
    const double fullScale = tiles[0].grey.depth() == CV_16U ? 65535.0 : 255.0;
    for (const Pair& pair : pairs) {
        const cv::Point2d offset = places[pair.b] - places[pair.a];
        const cv::Point rounded(int(std::lround(offset.x)), int(std::lround(offset.y)));
        const cv::Rect inA = OverlapInFirst(tiles[pair.a].grey.size(), rounded);
        if (inA.empty()) {
            continue;
        }
        const double meanA = cv::mean(tiles[pair.a].grey(inA))[0] / fullScale;
        const double meanB = cv::mean(tiles[pair.b].grey(inA - rounded))[0] / fullScale;
        normal.at<double>(pair.a, pair.a) += unit * meanA * meanA;
        normal.at<double>(pair.b, pair.b) += unit * meanB * meanB;
        normal.at<double>(pair.a, pair.b) -= unit * meanA * meanB;
        normal.at<double>(pair.b, pair.a) -= unit * meanA * meanB;
    }
    cv::Mat solution;
    cv::solve(normal, right, solution, cv::DECOMP_CHOLESKY);
    return std::vector<double>(solution.begin<double>(), solution.end<double>());
}

// Feathering: a picture counts most at its middle and least at its edges, where vignetting darkens it.
cv::Mat FeatherWeights(cv::Size size) {
    cv::Mat across(1, size.width, CV_32F);
    cv::Mat down(size.height, 1, CV_32F);
    for (int x = 0; x < size.width; ++x) {
        across.at<float>(0, x) = float(std::min(x + 1, size.width - x));
    }
    for (int y = 0; y < size.height; ++y) {
        down.at<float>(y, 0) = float(std::min(y + 1, size.height - y));
    }
    return down * across;
}

// The feathered blend: each field moved by the fraction of a pixel of its place, then the mosaic made band by
// band, each band summing every field's samples times its gain and weight and dividing by the weights. Sums
// of one band at a time, reused, rather than float sums of the whole mosaic: first touching that much memory
// costs more than all the arithmetic.
class Blend {
public:
    explicit Blend(cv::Size fieldSize) : feather(FeatherWeights(fieldSize)) {}

    // `place` is the field's top-left corner in the mosaic. The field's pixels are taken over.
    void Add(cv::Mat& pixels, double gain, cv::Point2d place) {
        const cv::Point corner(int(std::floor(place.x)), int(std::floor(place.y)));
        const cv::Mat shift = (cv::Mat_<double>(2, 3) << 1, 0, place.x - corner.x, 0, 1, place.y - corner.y);
        Field field{{}, float(gain), corner};
        cv::warpAffine(pixels, field.pixels, shift, pixels.size(), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
        pixels.release();
        fields.push_back(std::move(field));
    }

    cv::Mat Finish(cv::Size mosaicSize, int type) const {
        cv::Mat mosaic(mosaicSize, type);
        const int bands = (mosaic.rows + kBandRows - 1) / kBandRows;
        cv::parallel_for_(cv::Range(0, bands), [&](const cv::Range& range) {
            cv::Mat values(kBandRows, mosaic.cols, CV_32FC(mosaic.channels()));
            cv::Mat weights(kBandRows, mosaic.cols, CV_32F);
            for (int band = range.start; band < range.end; ++band) {
                const int top = band * kBandRows;
                const cv::Rect rows(0, top, mosaic.cols, std::min(kBandRows, mosaic.rows - top));
                values.setTo(cv::Scalar::all(0));
                weights.setTo(cv::Scalar::all(0));
                for (const Field& field : fields) {
                    const cv::Rect at = cv::Rect(field.corner, field.pixels.size()) & rows;
                    if (at.empty()) {
                        continue;
                    }
                    if (mosaic.depth() == CV_16U) {
                        AddRows<std::uint16_t>(field, at, top, values, weights);
                    } else {
                        AddRows<std::uint8_t>(field, at, top, values, weights);
                    }
                }
                cv::Mat out = mosaic(rows);
                if (mosaic.depth() == CV_16U) {
                    Divide<std::uint16_t>(values, weights, out);
                } else {
                    Divide<std::uint8_t>(values, weights, out);
                }
            }
        });
        return mosaic;
    }

private:
    static constexpr int kBandRows = 32;

    struct Field {
        cv::Mat pixels;  // moved by the fraction of a pixel
        float gain = 1;
        cv::Point corner;
    };

    // The rows `at` (in the mosaic) of one field into the sums of the band starting at row `top`.
    template <class Sample>
    void AddRows(const Field& field, cv::Rect at, int top, cv::Mat& values, cv::Mat& weights) const {
        const int channels = field.pixels.channels();
        const int fieldX = at.x - field.corner.x;
        for (int y = at.y; y < at.y + at.height; ++y) {
            const int fieldY = y - field.corner.y;
            const float* weight = feather.ptr<float>(fieldY) + fieldX;
            const Sample* sample = field.pixels.ptr<Sample>(fieldY) + fieldX * channels;
            float* sum = values.ptr<float>(y - top) + at.x * channels;
            float* weightSum = weights.ptr<float>(y - top) + at.x;
            for (int x = 0; x < at.width; ++x) {
                weightSum[x] += weight[x];
                const float k = weight[x] * field.gain;
                for (int c = 0; c < channels; ++c) {
                    sum[x * channels + c] += k * float(sample[x * channels + c]);
                }
            }
        }
    }

    template <class Sample>
    static void Divide(const cv::Mat& values, const cv::Mat& weights, cv::Mat& out) {
        const int channels = out.channels();
        for (int y = 0; y < out.rows; ++y) {
            const float* sum = values.ptr<float>(y);
            const float* weightSum = weights.ptr<float>(y);
            Sample* row = out.ptr<Sample>(y);
            for (int x = 0; x < out.cols; ++x) {
                const float share = weightSum[x] > 0 ? 1.0f / weightSum[x] : 0.0f;
                for (int c = 0; c < channels; ++c) {
                    row[x * channels + c] = cv::saturate_cast<Sample>(sum[x * channels + c] * share);
                }
            }
        }
    }

    cv::Mat feather;
    std::vector<Field> fields;
};

SeriesOutcome Cancelled(MosaicResult& result) {
    result = {};
    return SeriesOutcome::kCancelled;
}

}  // namespace

SeriesOutcome StitchTiles(const SeriesNames& names, const SeriesPicture& picture,
                          const SeriesProgress& progress, MosaicResult& result, std::string& error) {
    result = {};
    const int count = int(names.size());
    if (count < 2) {
        error = QT_TRANSLATE_NOOP("reasons", "stitching needs at least two pictures");
        return SeriesOutcome::kFailed;
    }
    const int pairCount = count * (count - 1) / 2;
    const int total = count + pairCount + count;
    int done = 0;
    const auto advance = [&] { return !progress || progress(++done, total); };

    std::vector<Tile> tiles(count);
    double scale = 1.0;
    for (int i = 0; i < count; ++i) {
        if (!picture(i, tiles[i].pixels, error)) {
            return SeriesOutcome::kFailed;
        }
        const cv::Mat& pixels = tiles[i].pixels;
        if (i == 0) {
            scale = std::min(1.0, double(kCoarseSide) / std::max(pixels.cols, pixels.rows));
        } else if (pixels.size() != tiles[0].pixels.size() || pixels.type() != tiles[0].pixels.type()) {
            error = platform::Reason(
                QT_TRANSLATE_NOOP("reasons", "%1 differs in size, depth or channels from the first picture"),
                names[i]);
            return SeriesOutcome::kFailed;
        }
        tiles[i].grey = pixels;
        if (pixels.channels() == 3) {
            cv::cvtColor(pixels, tiles[i].grey, cv::COLOR_BGR2GRAY);
        }
        cv::Mat coarse;
        cv::resize(tiles[i].grey, coarse, cv::Size(), scale, scale, cv::INTER_AREA);
        tiles[i].coarse = FloatPart(coarse, cv::Rect(cv::Point(), coarse.size()));
        tiles[i].spectrum = SpectrumOf(tiles[i].coarse);
        if (!advance()) {
            return Cancelled(result);
        }
    }

    // Each picture against those after it, on all cores; progress (and a stop) between pictures.
    std::vector<Pair> pairs;
    for (int a = 0; a < count; ++a) {
        std::vector<std::optional<Pair>> found(count);
        cv::parallel_for_(cv::Range(a + 1, count), [&](const cv::Range& others) {
            for (int b = others.start; b < others.end; ++b) {
                found[b] = Match(tiles, a, b, scale);
            }
        });
        for (int b = a + 1; b < count; ++b) {
            if (found[b]) {
                pairs.push_back(*found[b]);
            }
            if (!advance()) {
                return Cancelled(result);
            }
        }
    }

    // The fit over the whole set; the pair that disagrees most with it goes, until all agree.
    std::vector<cv::Point2d> places;
    for (;;) {
        // The largest set of pictures joined by overlaps is the mosaic; the others cannot be placed.
        std::vector<int> reached;
        for (int start = 0; start < count && int(reached.size()) * 2 <= count; ++start) {
            std::vector<int> joined = Component(count, pairs, start);
            if (joined.size() > reached.size()) {
                reached = std::move(joined);
            }
        }
        if (int(reached.size()) < count) {
            std::vector<bool> seen(count, false);
            for (int i : reached) {
                seen[i] = true;
            }
            std::string list;
            for (int i = 0; i < count; ++i) {
                if (!seen[i]) {
                    result.unplaced.push_back(i);
                    list += (list.empty() ? "" : ", ") + names[i];
                }
            }
            error = platform::Reason(QT_TRANSLATE_NOOP("reasons", "cannot place %1"), list) + ": " +
                    QT_TRANSLATE_NOOP("reasons", "no overlap with the other pictures was found");
            return SeriesOutcome::kFailed;
        }
        places = FitPlaces(count, pairs);
        auto worst = pairs.end();
        double largest = kTolerance;
        for (auto pair = pairs.begin(); pair != pairs.end(); ++pair) {
            const double miss = cv::norm(places[pair->b] - places[pair->a] - pair->offset);
            if (miss > largest) {
                largest = miss;
                worst = pair;
            }
        }
        if (worst == pairs.end()) {
            break;
        }
        pairs.erase(worst);
    }

    const std::vector<double> gains = FitGains(tiles, pairs, places);
    const cv::Size size = tiles[0].pixels.size();
    cv::Point2d least(places[0]), most(places[0]);
    for (const cv::Point2d& place : places) {
        least = {std::min(least.x, place.x), std::min(least.y, place.y)};
        most = {std::max(most.x, place.x), std::max(most.y, place.y)};
    }
    const cv::Size mosaicSize(int(std::ceil(most.x - least.x)) + size.width,
                              int(std::ceil(most.y - least.y)) + size.height);
    const int type = tiles[0].pixels.type();
    Blend blend(size);
    for (int i = 0; i < count; ++i) {
        result.places.push_back(places[i] - least);
        blend.Add(tiles[i].pixels, gains[i], result.places.back());
        tiles[i] = {};
        if (!advance()) {
            return Cancelled(result);
        }
    }
    result.mosaic = blend.Finish(mosaicSize, type);
    return SeriesOutcome::kDone;
}

}  // namespace combine
