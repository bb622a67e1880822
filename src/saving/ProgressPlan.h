// How the completion panel paces its bar while a still capture runs: steps and timer period from the
// exposure, and the two-steps-per-tick advance.
#pragma once

#include "camera/CameraRecords.h"

namespace saving {

struct ProgressPlan {
    int total = 1;       // steps to 100 %
    int periodMs = 100;  // timer period
};

// The plan for the first picture of a capture (`afterInterval` false) or for a picture that follows an
// interval of a continuous capture (true: the exposure is taken as it is).
ProgressPlan PlanExposureProgress(const CameraMgrParameter& mgr, const CameraCurParameter& current,
                                  bool afterInterval);
// One timer tick: two steps, never past `total`.
int AdvanceProgress(int current, int total);

}  // namespace saving
