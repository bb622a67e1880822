// Sample conversions shared by the kit's operations and codecs.
#pragma once

#include <opencv2/core/mat.hpp>

namespace kit::detail {

// Grey with the kit's weights, (306·R + 601·G + 117·B) >> 10; grey input is returned as it is.
cv::Mat GreyOf(const cv::Mat& pixels);

// 16-bit samples v to v / 256 rounded; 8-bit input is returned as it is.
cv::Mat EightBit(const cv::Mat& pixels);

}  // namespace kit::detail
