// Generated pictures for the focus series and stitching tests: a textured specimen, a focus series of it
// with known shifts, and a grid of overlapping fields cut from it at known places.
#pragma once

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

namespace seriestest {

// Blobs of every size: texture that correlates at one place only.
inline cv::Mat Specimen(cv::Size size, int depth = CV_8U, int channels = 1) {
    cv::Mat noise(size, CV_32F);
    cv::RNG rng(7);
    rng.fill(noise, cv::RNG::UNIFORM, 0.0, 1.0);
    cv::Mat fine, coarse;
    cv::GaussianBlur(noise, fine, cv::Size(), 1.5);
    cv::GaussianBlur(noise, coarse, cv::Size(), 6.0);
    cv::Mat texture = (fine - 0.5) * 6.0 + (coarse - 0.5) * 20.0 + 0.5;
    cv::Mat out;
    texture.convertTo(out, depth, depth == CV_16U ? 65535.0 : 255.0);
    if (channels == 3) {
        cv::Mat tinted;
        cv::merge(std::vector<cv::Mat>{out, out * 0.8, out * 0.6}, tinted);
        return tinted;
    }
    return out;
}

inline cv::Mat Shifted(const cv::Mat& picture, cv::Point2d by) {
    cv::Mat out;
    const cv::Mat map = (cv::Mat_<double>(2, 3) << 1, 0, by.x, 0, 1, by.y);
    cv::warpAffine(picture, out, map, picture.size(), cv::INTER_LINEAR, cv::BORDER_REFLECT);
    return out;
}

// A focus series of one flat specimen: each picture sharp in one band of rows and blurred elsewhere, as a
// tilted specimen looks, and moved a little as focusing moves it.
struct FocusSeries {
    cv::Mat sharp;
    std::vector<cv::Mat> pictures;
    std::vector<cv::Point2d> shifts;
};

inline FocusSeries TiltedSeries(int depth, int channels, int count, cv::Point2d step) {
    FocusSeries series;
    series.sharp = Specimen({160, 120}, depth, channels);
    const int band = series.sharp.rows / count;
    for (int i = 0; i < count; ++i) {
        cv::Mat blurred;
        cv::GaussianBlur(series.sharp, blurred, cv::Size(), 3.0);
        cv::Mat picture = blurred.clone();
        const cv::Rect inFocus(0, i * band, series.sharp.cols, band);
        series.sharp(inFocus).copyTo(picture(inFocus));
        const cv::Point2d shift = step * i;
        series.shifts.push_back(shift);
        series.pictures.push_back(Shifted(picture, shift));
    }
    return series;
}

// A grid of overlapping fields cut from one large picture, each a little off its nominal place.
struct Grid {
    cv::Mat whole;
    std::vector<cv::Mat> tiles;
    std::vector<cv::Point> places;
};

inline Grid CutGrid(int columns, int rows, int depth, int channels) {
    Grid grid;
    const cv::Size tile(96, 80);
    const cv::Point step(72, 60);  // 25 % overlap
    grid.whole = Specimen({step.x * (columns - 1) + tile.width + 8, step.y * (rows - 1) + tile.height + 8},
                          depth, channels);
    cv::RNG rng(3);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const cv::Point place(c * step.x + rng.uniform(0, 7), r * step.y + rng.uniform(0, 7));
            grid.places.push_back(place);
            grid.tiles.push_back(grid.whole(cv::Rect(place, tile)).clone());
        }
    }
    return grid;
}

}  // namespace seriestest
