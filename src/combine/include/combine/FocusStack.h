// Extended depth of field: a focus series fused into one picture sharp everywhere, in one pass over the
// series that holds only a few pictures at a time.
#pragma once

#include <opencv2/core.hpp>
#include <string>

#include "combine/Series.h"

namespace combine {

struct FocusStackResult {
    cv::Mat fused;      // of the first picture's type
    cv::Mat heightMap;  // CV_16UC1: 0 where the first picture is sharpest … 65535 for the last, smoothed
    // Where each picture went in the first one's frame: 2×3 maps from the first picture's pixels to its own.
    std::vector<cv::Mat> alignment;
};

// Aligns each picture to the one before (translation, small scale and rotation: focusing shifts and
// magnifies a little) and fuses by local sharpness. Pictures of another size or depth than the first fail.
SeriesOutcome FuseFocusSeries(const SeriesNames& names, const SeriesPicture& picture,
                              const SeriesProgress& progress, FocusStackResult& result, std::string& error);

// The height map in colour (blue near, red far) for looking at.
cv::Mat HeightMapColours(const cv::Mat& heightMap);

}  // namespace combine
