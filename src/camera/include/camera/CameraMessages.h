// The messages the camera library posts to the program's windows, by the numbers both sides agree on.
#pragma once

namespace camera {

// The frame rate in 0x465's lParam counts this unit (25000 = 30 frames a second).
inline constexpr double kFrameRateUnit = 0.0012;

inline constexpr unsigned kMsgFrameReport = 0x0465;    // to the notify window: 1 / rate in kFrameRateUnit
inline constexpr unsigned kMsgCameraStarted = 0x0500;  // to the main frame, a lost camera is back: 0 / 0
inline constexpr unsigned kMsgCameraLost = 0x0501;    // to the main frame, its stream ended on its own: 0 / 0
inline constexpr unsigned kMsgCaptureSaved = 0x0700;  // file index / 2 more, 0 last, 1 video done, -1 failed
inline constexpr unsigned kMsgCaptureFrame = 0x0701;  // frame index (whole seconds of a timed video) / 0

}  // namespace camera
