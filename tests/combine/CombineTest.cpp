// Focus series fused and fields stitched, on small generated pictures with known shifts and places.
#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include "SeriesPictures.h"
#include "combine/FocusStack.h"
#include "combine/Mosaic.h"

namespace {

using namespace seriestest;

// Feeds small generated pictures to the focus fusion and the tile stitching and compares the
// results with the sharp picture or the whole they were made from. Both take a list of names, a
// callback that delivers a picture by its index, and a progress callback that can stop the work.
// The names serve the error messages, so the refusal tests look for them there. Limits on pixel
// errors are fractions of full scale, so that one limit serves 8 and 16 bits.
combine::SeriesNames NamesOf(size_t count) {
    combine::SeriesNames names;
    for (size_t i = 0; i < count; ++i) {
        std::string name = "p";
        name += std::to_string(i + 1);
        names.push_back(name + ".tif");
    }
    return names;
}

// The callback keeps a reference, so the vector must outlive it. Each picture is cloned, so
// nothing done to the delivered pixels can reach the test's own copy, which is compared later. An
// index out of range throws.
combine::SeriesPicture From(const std::vector<cv::Mat>& pictures) {
    return [&pictures](int index, cv::Mat& pixels, std::string&) {
        pixels = pictures.at(index).clone();
        return true;
    };
}

// Converts to double first, because a difference of unsigned pixels would saturate at zero: 10 -
// 12 would count as 0 and not as 2. The result is the mean of the first channel, in grey levels.
double MeanDifference(const cv::Mat& a, const cv::Mat& b, cv::Rect inside) {
    cv::Mat fa, fb;
    a(inside).convertTo(fa, CV_64F);
    b(inside).convertTo(fb, CV_64F);
    return cv::mean(cv::abs(fa - fb))[0];
}

TEST(FocusStack, AShiftedSeriesIsAlignedAndFusedSharp) {
    struct Case {
        int depth, channels;
        cv::Point2d step;
    };
    // The steps have fractions of a pixel and both signs, so an alignment to whole pixels would
    // miss the limit of 0.25 below.
    const Case cases[] = {
        {CV_8U, 1, {1.5, -1.0}},
        {CV_16U, 1, {-2.0, 0.5}},
        {CV_8U, 3, {0.0, 1.25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "depth " << c.depth << " channels " << c.channels);
        const FocusSeries series = TiltedSeries(c.depth, c.channels, 4, c.step);
        combine::FocusStackResult result;
        std::string error;
        ASSERT_EQ(combine::FuseFocusSeries(NamesOf(4), From(series.pictures), {}, result, error),
                  combine::SeriesOutcome::kDone)
            << error;
        EXPECT_EQ(result.fused.type(), series.sharp.type()) << "the sources' depth and channels are kept";
        ASSERT_EQ(result.alignment.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            // The map takes the first picture's pixels to this one's: the middle moves by the shift.
            const cv::Mat middle = (cv::Mat_<double>(3, 1) << 80, 60, 1);
            // A 2 × 3 matrix times x, y, 1 gives the moved point. Both sides must be double, as
            // OpenCV multiplies only matrices of one type.
            const cv::Mat moved = result.alignment[i] * middle;
            EXPECT_NEAR(moved.at<double>(0) - 80, series.shifts[i].x, 0.25) << i;
            EXPECT_NEAR(moved.at<double>(1) - 60, series.shifts[i].y, 0.25) << i;
        }
        // Leaves out a rim of 8 pixels, where a shifted picture may have no pixels to give.
        const cv::Rect inside(8, 8, series.sharp.cols - 16, series.sharp.rows - 16);
        const double full = c.depth == CV_16U ? 65535.0 : 255.0;
        cv::Mat blurred;
        cv::GaussianBlur(series.sharp, blurred, cv::Size(), 3.0);
        const double fusedError = MeanDifference(result.fused, series.sharp, inside) / full;
        // A blur of the true picture sets the yardstick: the fused one must be less than half as
        // far from the truth. The next limit is absolute, 0.02 × 255, about 5 grey levels at 8
        // bits.
        EXPECT_LT(fusedError, 0.5 * MeanDifference(blurred, series.sharp, inside) / full);
        EXPECT_LT(fusedError, 0.02);
        // Rows in focus in a later picture stand higher in the height map.
        ASSERT_EQ(result.heightMap.type(), CV_16UC1);
        // Compares the top quarter of the rows with the bottom one, and trims 4 rows at each end
        // of both to stay clear of the borders between bands.
        const int band = series.sharp.rows / 4;
        EXPECT_LT(cv::mean(result.heightMap.rowRange(4, band - 4))[0],
                  cv::mean(result.heightMap.rowRange(3 * band + 4, 4 * band - 4))[0]);
        EXPECT_EQ(combine::HeightMapColours(result.heightMap).type(), CV_8UC3);
    }
}

TEST(FocusStack, RefusesWhatItCannotFuseWithAReason) {
    const FocusSeries series = TiltedSeries(CV_8U, 1, 2, {0, 0});
    // Copying the vector copies only the Mat headers. Replacing an element leaves the series
    // untouched, and so does the conversion below, since a new depth makes convertTo allocate new
    // pixels.
    std::vector<cv::Mat> mixed = series.pictures;
    mixed[1] = cv::Mat(50, 50, CV_8U, cv::Scalar(3));
    std::vector<cv::Mat> deeper = series.pictures;
    // 257 takes 255 to 65535, so the picture keeps its look and only the depth differs.
    deeper[1].convertTo(deeper[1], CV_16U, 257);
    struct Case {
        const char* what;
        combine::SeriesNames names;
        combine::SeriesPicture source;
        std::string reason;
    };
    const Case cases[] = {
        {"one picture", NamesOf(1), From(series.pictures), "at least two"},
        {"another size", NamesOf(2), From(mixed),
         "\"p2.tif\" differs in size or depth from the first picture"},
        {"another depth", NamesOf(2), From(deeper), "\"p2.tif\" differs"},
        {"unreadable", NamesOf(2),
         [](int, cv::Mat&, std::string& error) {
             error = "p1.tif: not a picture";
             return false;
         },
         "p1.tif: not a picture"},
    };
    for (const Case& c : cases) {
        combine::FocusStackResult result;
        std::string error;
        EXPECT_EQ(combine::FuseFocusSeries(c.names, c.source, {}, result, error),
                  combine::SeriesOutcome::kFailed)
            << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        // After a refusal no half-made picture may be left in the result.
        EXPECT_TRUE(result.fused.empty()) << c.what;
    }
}

TEST(FocusStack, StopsWhenTheProgressSaysSoAndReadsNoFurther) {
    const FocusSeries series = TiltedSeries(CV_8U, 1, 4, {1, 1});
    int read = 0;
    const combine::SeriesPicture counting = [&](int index, cv::Mat& pixels, std::string&) {
        ++read;
        pixels = series.pictures[index];
        return true;
    };
    combine::FocusStackResult result;
    std::string error;
    // The progress callback returns false once two pictures are done, so a count of 2 proves that
    // the third was never asked for.
    EXPECT_EQ(combine::FuseFocusSeries(
                  NamesOf(4), counting, [](int done, int) { return done < 2; }, result, error),
              combine::SeriesOutcome::kCancelled);
    EXPECT_EQ(read, 2);
    EXPECT_TRUE(result.fused.empty());
}

TEST(Mosaic, AShuffledGridIsPlacedWhereItWasCut) {
    struct Case {
        int depth, channels;
    };
    for (const Case& c : {Case{CV_8U, 1}, Case{CV_16U, 1}, Case{CV_8U, 3}}) {
        SCOPED_TRACE(testing::Message() << "depth " << c.depth << " channels " << c.channels);
        Grid grid = CutGrid(3, 3, c.depth, c.channels);
        // Any order: the stage's path is not known.
        const std::vector<int> order{4, 0, 8, 2, 6, 1, 3, 7, 5};
        // Only the Mat headers are gathered in the new order; tile 4 comes first, so the first
        // picture given is not the grid's corner.
        std::vector<cv::Mat> shuffled;
        for (int i : order) {
            shuffled.push_back(grid.tiles[i]);
        }
        combine::MosaicResult result;
        std::string error;
        ASSERT_EQ(combine::StitchTiles(NamesOf(9), From(shuffled), {}, result, error),
                  combine::SeriesOutcome::kDone)
            << error;
        ASSERT_EQ(result.places.size(), 9u);
        // The stitcher's places have their own zero, so the first tile given fixes the offset to
        // the grid's coordinates. That tile then agrees by definition, and the other eight carry
        // the check.
        const cv::Point2d origin = cv::Point2d(grid.places[order[0]]) - result.places[0];
        for (size_t i = 0; i < order.size(); ++i) {
            EXPECT_LT(cv::norm(result.places[i] + origin - cv::Point2d(grid.places[order[i]])), 0.3) << i;
        }
        EXPECT_EQ(result.mosaic.type(), grid.whole.type());
        // Where the fields cover the mosaic, it is the picture they were cut from.
        const cv::Point corner(int(std::lround(origin.x)), int(std::lround(origin.y)));
        const cv::Rect inMosaic(cv::Point(), result.mosaic.size());
        cv::Mat covered = cv::Mat::zeros(result.mosaic.size(), CV_8U);
        for (const cv::Point2d& place : result.places) {
            // Counts only pixels that lie fully within a tile. A tile 50 wide placed at 10.3
            // reaches from 10.3 to 59.3, so its whole pixels are 11 to 59: start at the ceiling
            // and take one less than the width.
            const cv::Point at(int(std::ceil(place.x)), int(std::ceil(place.y)));
            covered(cv::Rect(at, grid.tiles[0].size() - cv::Size(1, 1)) & inMosaic).setTo(255);
        }
        cv::Mat mosaic, truth, difference;
        result.mosaic.convertTo(mosaic, CV_64F);
        // The shifted rectangle must lie inside the whole picture, or OpenCV throws.
        grid.whole(inMosaic + corner).convertTo(truth, CV_64F);
        cv::absdiff(mosaic, truth, difference);
        const double full = c.depth == CV_16U ? 65535.0 : 255.0;
        // The mask leaves out pixels that no tile covers. The limit is about half a grey level at
        // 8 bits and 131 at 16.
        EXPECT_LT(cv::mean(difference, covered)[0] / full, 0.002);
    }
}

TEST(Mosaic, APictureThatOverlapsNothingIsNamed) {
    // Wherever it comes in the order, the first place included.
    for (int at : {2, 0}) {
        Grid grid = CutGrid(2, 2, CV_8U, 1);
        // Has the size and type of the tiles, so it can only be refused for its content; the flip
        // about both axes keeps it from matching them.
        cv::Mat stranger = Specimen(grid.tiles[0].size());
        cv::flip(stranger, stranger, -1);
        grid.tiles.insert(grid.tiles.begin() + at, stranger);
        combine::MosaicResult result;
        std::string error;
        EXPECT_EQ(combine::StitchTiles(NamesOf(5), From(grid.tiles), {}, result, error),
                  combine::SeriesOutcome::kFailed);
        // The index counts in the order given, so it also finds the name: 2 is p3.tif and 0 is
        // p1.tif.
        EXPECT_EQ(result.unplaced, std::vector<int>{at});
        EXPECT_NE(error.find(NamesOf(5)[at]), std::string::npos) << error;
        EXPECT_TRUE(result.mosaic.empty());
    }
}

TEST(Mosaic, RefusesFewerThanTwoAndStopsWhenAsked) {
    const Grid grid = CutGrid(2, 1, CV_8U, 1);
    combine::MosaicResult result;
    std::string error;
    // The callback could deliver two tiles, so it is the number of names that decides.
    EXPECT_EQ(combine::StitchTiles(NamesOf(1), From(grid.tiles), {}, result, error),
              combine::SeriesOutcome::kFailed);
    EXPECT_NE(error.find("at least two"), std::string::npos) << error;
    // Stops after the last tile is read, and even then no mosaic may be handed out.
    EXPECT_EQ(combine::StitchTiles(
                  NamesOf(2), From(grid.tiles), [](int done, int) { return done < 2; }, result, error),
              combine::SeriesOutcome::kCancelled);
    EXPECT_TRUE(result.mosaic.empty());
}

}  // namespace
