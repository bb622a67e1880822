/*
 * Sums frames in float and divides by their number when the mean is taken. Add tells when the set
 * is full; Take must follow, since it alone empties a full set.
 */
#include "FrameAverager.h"

#include <opencv2/imgproc.hpp>

namespace zorizided {

bool FrameAverager::Add(const cv::Mat& frame) {
    if (frames <= 1) {
        // Shares the caller's pixels, so they must stay unchanged until Take.
        single = frame;
        count = 1;
        return true;
    }
    if (count > 0 && (frame.size() != sum.size() || frame.type() != type)) {
        count = 0;
    }
    if (count == 0) {
        type = frame.type();
        sum.create(frame.size(), CV_MAKETYPE(CV_32F, frame.channels()));
        sum.setTo(0);
    }
    cv::accumulate(frame, sum);
    return ++count >= frames;
}

cv::Mat FrameAverager::Take() {
    cv::Mat mean;
    if (frames <= 1) {
        mean = single;
        single.release();
    } else if (count > 0) {
        sum.convertTo(mean, type, 1.0 / count);  // saturating and rounding
    }
    count = 0;
    return mean;
}

}  // namespace zorizided
