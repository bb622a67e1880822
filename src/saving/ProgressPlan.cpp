/*
 * Estimates from exposure, camera type and capture request how many steps the bar needs and how
 * often it ticks.
 */
#include "saving/ProgressPlan.h"

#include <algorithm>

namespace saving {

namespace {

constexpr int kBestMode = 2;

bool ShortCycleModel(int cameraType) {
    return cameraType == 9 || cameraType == 10 || cameraType == 11;
}

}  // namespace

ProgressPlan PlanExposureProgress(const CameraMgrParameter& mgr, const CameraCurParameter& current,
                                  bool afterInterval) {
    int e = current.exposureTimeMs;
    const bool request = !afterInterval && mgr.captureRequest != 0;
    if (!afterInterval) {
        e = std::max(e, 200);
        // The factor comes after the 200 ms floor, so a requested 50 ms exposure counts as 2000
        // ms.
        if (request && mgr.captureMode == kBestMode) {
            e *= 10;
        }
    }
    const int type = mgr.cameraType;
    if (mgr.fixedExposureRange != 0) {
        const int total = std::max(1, (e + 500) / 100);
        return {total, total};
    }
    if ((ShortCycleModel(type) || mgr.resPreviewIndex == mgr.resCaptureIndex) && !request) {
        const int total = std::max(1, (type == 7 ? e + 3000 : e + 500) / 100);
        return {total, total};
    }
    // The exposure is rounded up to whole 100 ms steps: 250 ms gives 3, plus 25 is 28, or 73 when
    // slow.
    const bool slow = (current.flatFieldingState != 0 && type == 7) || request;
    return {(e + 99) / 100 + (slow ? 70 : 25), 100};
}

int AdvanceProgress(int current, int total) {
    // From 26 of 27 this gives 27, not 28.
    ++current;
    return current < total ? current + 1 : total;
}

}  // namespace saving
