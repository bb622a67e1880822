// The processing chain on synthetic frames: colours land in the right channels, scaling keeps them, and
// the colour stages do what their settings say.
#include <opencv2/imgproc.hpp>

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

}  // namespace
}  // namespace zorizided
