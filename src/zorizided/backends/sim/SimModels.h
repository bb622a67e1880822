// The simulated camera models: names, model codes, resolutions and capabilities.
#pragma once

#include <vector>

#include "Device.h"

namespace zorizided {

const std::vector<CameraModel>& SimModels();
// nullptr for a code no simulated model has.
const CameraModel* FindSimModel(int code);

}  // namespace zorizided
