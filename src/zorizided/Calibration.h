// The measurements behind white balance, black balance and the flat-field calibration, on images the caller
// hands over. Pure functions: each returns why it cannot measure, or an empty text with its result.
#pragma once

#include <array>
#include <optional>
#include <string>

#include <opencv2/core.hpp>

#include "Device.h"
#include "ProcessingChain.h"

namespace zorizided {

// More saturated samples than this fraction spoil a measurement.
inline constexpr double kOverExposedFraction = 0.001;

// New colour gains (B, G, R; green kept) that make `area` of the scaled sensor image grey, or the whole image
// (measured in `whole`) without an area.
std::string MeasureWhiteBalance(const cv::Mat& scaled, const FrameStats& whole,
                                const std::optional<cv::Rect>& area, const ProcessingSettings& settings,
                                std::array<int, 3>* gains);

// Extra black per channel (B, G, R) that makes the darkest percent of each channel equally dark.
std::array<int, 3> MeasureBlackBalance(const cv::Mat& scaled);

// Gains (CV_32FC1 or CV_32FC3, small) that undo the optics' fall-off seen in `frame`; `black` per channel.
std::string MeasureFlatField(const Frame& frame, const std::array<int, 3>& black, cv::Mat* gain);

}  // namespace zorizided
