// The processing chain on synthetic frames: colours land in the right channels, scaling keeps them, and
// the colour stages do what their settings say.
#include <opencv2/imgproc.hpp>

#include <cmath>

#include <gtest/gtest.h>

#include "ProcessingChain.h"

namespace zorizided {
namespace {

// An RGGB mosaic of a uniform colour (B, G, R in 8-bit steps).
Frame Mosaic(cv::Size size, cv::Vec3b bgr) {
    Frame frame;
    frame.format = PixelFormat::BayerRg8;
    frame.data.create(size, CV_8UC1);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const int channel = (y % 2 == 0) ? (x % 2 == 0 ? 2 : 1) : (x % 2 == 0 ? 1 : 0);
            frame.data.at<std::uint8_t>(y, x) = bgr[channel];
        }
    }
    return frame;
}

struct ScaleCase {
    const char* name;
    cv::Size out;  // scaled by 2 or more takes the cell-per-pixel road, less the demosaic one
};

class Demosaic : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(Demosaic, ColoursLandInTheirChannels) {
    const Frame frame = Mosaic({64, 48}, cv::Vec3b(30, 90, 200));
    ProcessingChain chain;
    ProcessingSettings settings;
    chain.Configure(settings);
    const cv::Mat display = chain.Display(frame, cv::Rect(0, 0, 64, 48), GetParam().out, nullptr, nullptr);
    const cv::Scalar mean = cv::mean(display(cv::Rect(4, 4, display.cols - 8, display.rows - 8)));
    EXPECT_NEAR(30, mean[0], 3);
    EXPECT_NEAR(90, mean[1], 3);
    EXPECT_NEAR(200, mean[2], 3);
    const cv::Mat full = chain.Full(frame, cv::Rect(0, 0, 64, 48), nullptr);
    EXPECT_NEAR(200, cv::mean(full(cv::Rect(4, 4, 56, 40)))[2], 3);
}

INSTANTIATE_TEST_SUITE_P(Scales, Demosaic,
                         ::testing::Values(ScaleCase{"Same", {64, 48}}, ScaleCase{"Threequarter", {48, 36}},
                                           ScaleCase{"Half", {32, 24}}, ScaleCase{"Quarter", {16, 12}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProcessingChain, StatisticsSeeTheSensorSignal) {
    const Frame frame = Mosaic({64, 48}, cv::Vec3b(30, 90, 255));
    ProcessingChain chain;
    chain.Configure(ProcessingSettings());
    FrameStats stats;
    chain.Display(frame, cv::Rect(0, 0, 64, 48), {32, 24}, nullptr, &stats);
    EXPECT_NEAR(30, stats.mean[0], 1);
    EXPECT_NEAR(255, stats.mean[2], 1);
    EXPECT_GT(stats.saturatedFraction, 0.9) << "the red channel is at the top";
}

// The cell-per-pixel road mirrors in place: the mirrored image is the plain one flipped, pixel for pixel,
// and the statistics do not change with the mirror.
TEST(ProcessingChain, MirroredCellsAreThePlainImageFlipped) {
    Frame frame = Mosaic({64, 48}, cv::Vec3b(30, 90, 200));
    for (int y = 0; y < frame.data.rows; ++y) {
        for (int x = 0; x < frame.data.cols; ++x) {
            frame.data.at<std::uint8_t>(y, x) += std::uint8_t(x + 2 * y);  // no two cells alike
        }
    }
    ProcessingSettings settings;
    settings.saturationValue = 150;
    const auto display = [&](bool h, bool v, FrameStats* stats) {
        settings.mirrorHorizontal = h;
        settings.mirrorVertical = v;
        ProcessingChain chain;
        chain.Configure(settings);
        return chain.Display(frame, cv::Rect(0, 0, 64, 48), {32, 24}, nullptr, stats);
    };
    FrameStats plainStats;
    const cv::Mat plain = display(false, false, &plainStats);
    const struct {
        bool h, v;
        int flipCode;
    } mirrors[] = {{true, false, 1}, {false, true, 0}, {true, true, -1}};
    for (const auto& m : mirrors) {
        FrameStats stats;
        cv::Mat flipped;
        cv::flip(plain, flipped, m.flipCode);
        EXPECT_EQ(cv::norm(display(m.h, m.v, &stats), flipped, cv::NORM_INF), 0) << m.flipCode;
        EXPECT_EQ(stats.histogram, plainStats.histogram) << m.flipCode;
    }
}

TEST(ProcessingChain, GainsLevelsAndGammaShapeTheCurve) {
    Frame frame;
    frame.format = PixelFormat::Mono8;
    frame.data = cv::Mat(8, 8, CV_8UC1, cv::Scalar(64));
    ProcessingChain chain;
    ProcessingSettings settings;
    chain.Configure(settings);
    EXPECT_EQ(64, chain.Full(frame, cv::Rect(0, 0, 8, 8), nullptr).at<std::uint8_t>(0, 0));
    settings.levelsHigh = 128;  // stretch 0..128 over the whole range
    chain.Configure(settings);
    EXPECT_NEAR(128, chain.Full(frame, cv::Rect(0, 0, 8, 8), nullptr).at<std::uint8_t>(0, 0), 1);
    settings.levelsHigh = 255;
    settings.gammaValue = 200;  // brightens the mid-tones
    chain.Configure(settings);
    EXPECT_NEAR(128, chain.Full(frame, cv::Rect(0, 0, 8, 8), nullptr).at<std::uint8_t>(0, 0), 1);
    settings.gammaValue = 100;
    settings.blackLevel = 64;
    chain.Configure(settings);
    EXPECT_EQ(0, chain.Full(frame, cv::Rect(0, 0, 8, 8), nullptr).at<std::uint8_t>(0, 0));
}

TEST(ProcessingChain, SixteenBitFramesStaySixteenBit) {
    Frame frame;
    frame.format = PixelFormat::Mono16;
    frame.data = cv::Mat(4, 4, CV_16UC1, cv::Scalar(12345));
    ProcessingChain chain;
    chain.Configure(ProcessingSettings());
    const cv::Mat full = chain.Full(frame, cv::Rect(0, 0, 4, 4), nullptr);
    ASSERT_EQ(CV_16U, full.depth());
    EXPECT_NEAR(12345, full.at<std::uint16_t>(0, 0), 80);
}

// A sensor whose edges get half the light, and the flat field measured for it: every road through the
// chain (the display, the full picture, 8 and 16 bits) takes the fall-off out, with the black level
// taken off before the flat field and the levels applied after it.
struct FlatCase {
    const char* name;
    PixelFormat format;
    bool display;
};

class FlatFieldRoads : public ::testing::TestWithParam<FlatCase> {};

TEST_P(FlatFieldRoads, TheFallOffIsTakenOut) {
    const FlatCase& c = GetParam();
    const bool wide = c.format == PixelFormat::Mono16;
    const cv::Size size(64, 48);
    constexpr int kBlack = 10;
    constexpr int kSignal = 100;  // 8-bit steps above black at the centre
    Frame frame;
    frame.format = c.format;
    frame.data.create(size, wide ? CV_16UC1 : CV_8UC1);
    FlatField flat;
    flat.gain.create(size.height / 2, size.width / 2, CV_32FC1);
    const auto light = [&](double x) { return 1.0 - 0.5 * std::fabs(x - 0.5) * 2; };  // 1 centre, 0.5 edges
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const double level = kBlack + kSignal * light((x + 0.5) / size.width);
            if (wide) {
                frame.data.at<std::uint16_t>(y, x) = std::uint16_t(level * 256);
            } else {
                frame.data.at<std::uint8_t>(y, x) = std::uint8_t(std::lround(level));
            }
        }
    }
    for (int y = 0; y < flat.gain.rows; ++y) {
        for (int x = 0; x < flat.gain.cols; ++x) {
            flat.gain.at<float>(y, x) = float(1.0 / light((x + 0.5) / flat.gain.cols));
        }
    }
    ProcessingChain chain;
    ProcessingSettings settings;
    settings.blackLevel = kBlack;
    settings.flatField = true;
    settings.levelsHigh = 200;  // after the flat field: the centre's 100 steps come out brighter
    chain.Configure(settings);
    const cv::Rect whole(0, 0, size.width, size.height);
    cv::Mat out =
        c.display ? chain.Display(frame, whole, size, &flat, nullptr) : chain.Full(frame, whole, &flat);
    ASSERT_EQ(out.depth(), wide && !c.display ? CV_16U : CV_8U);
    if (out.depth() == CV_16U) {
        out.convertTo(out, CV_8U, 1.0 / 257);
    }
    // The centre column and the edge columns (inside the interpolation's reach) come out alike.
    const double expected = kSignal * 255.0 / (255 - kBlack) * 255.0 / 200;
    for (int x : {4, size.width / 2, size.width - 5}) {
        SCOPED_TRACE(x);
        EXPECT_NEAR(cv::mean(out.col(x))[0], expected, 5);
    }
    settings.flatField = false;
    chain.Configure(settings);
    const cv::Mat plain = chain.Full(frame, whole, &flat);
    EXPECT_LT(cv::mean(plain.col(4))[0], (wide ? 257 : 1) * expected * 0.7)
        << "without it the edges are dark";
}

INSTANTIATE_TEST_SUITE_P(Roads, FlatFieldRoads,
                         ::testing::Values(FlatCase{"Display8", PixelFormat::Mono8, true},
                                           FlatCase{"Full8", PixelFormat::Mono8, false},
                                           FlatCase{"Display16", PixelFormat::Mono16, true},
                                           FlatCase{"Full16", PixelFormat::Mono16, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorizided
