// Stitching: overlapping fields of one specimen (a grid from a stage, in any order) placed by phase
// correlation of every overlapping pair and a least-squares fit over the whole set, then blended into one
// picture with the seams feathered and each field's brightness evened out.
#pragma once

#include <opencv2/core.hpp>
#include <string>
#include <vector>

#include "combine/Series.h"

namespace combine {

struct MosaicResult {
    cv::Mat mosaic;                   // of the first picture's type
    std::vector<cv::Point2d> places;  // each picture's top-left corner in the mosaic
    std::vector<int> unplaced;        // pictures that overlap none of the others (the run fails)
};

// Fails when fewer than two pictures are given, when a picture differs in depth or channels from the first,
// or when a picture cannot be placed: `unplaced` names them by index and `error` says why.
SeriesOutcome StitchTiles(const SeriesNames& names, const SeriesPicture& picture,
                          const SeriesProgress& progress, MosaicResult& result, std::string& error);

}  // namespace combine
