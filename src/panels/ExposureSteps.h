// Models 9 to 11 take a new exposure time in two steps: at once, without restarting the exposure in
// progress, and once more, restarting it, when the slider has rested for 200 ms (the panel's timer 11).
// The other models take it whole at once. Every panel with an exposure slider applies it this way.
#pragma once

#include "platform/Window.h"

namespace panels {

inline constexpr int kExposureRepeatTimer = 11;
inline constexpr int kExposureRepeatMs = 200;

// Sends `ms` to the camera. True when it is applied whole; false when `panel`'s timer is still to send it
// again.
bool ApplyExposureTime(platform::Window& panel, int ms);
// For `panel`'s timer `id`: true when it was the repeat, which sends the camera's current time again
// (restarting the exposure) and ends the timer.
bool RepeatExposureTime(platform::Window& panel, int id);

}  // namespace panels
