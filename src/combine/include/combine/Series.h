// What the focus-series fusion and the tile stitching share: pictures handed over one at a time by index (so
// that a long series is never all in memory), progress with a way to stop, and how a run ended.
#pragma once

#include <functional>
#include <opencv2/core.hpp>
#include <string>
#include <vector>

namespace combine {

// The pictures by name (their files), in order: messages name them.
using SeriesNames = std::vector<std::string>;
// Puts picture `index` (0 … count − 1) into `pixels` (8- or 16-bit, grey or blue-green-red); false with the
// reason, naming the file, in `error`.
using SeriesPicture = std::function<bool(int index, cv::Mat& pixels, std::string& error)>;
// Told how far the work is (done of total steps); returns false to stop it.
using SeriesProgress = std::function<bool(int done, int total)>;

enum class SeriesOutcome { kDone, kFailed, kCancelled };

}  // namespace combine
