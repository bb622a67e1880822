// Messages the camera library posts to the program's windows.
#pragma once

namespace camera {

// Per frame, to the live panel: the frame's report (frame rate and levels).
inline constexpr unsigned kMsgFrameReport = 0x0465;
// To the main frame when a camera that went away while previewing is back: repeat the end of start-up.
inline constexpr unsigned kMsgCameraStarted = 0x0500;
// To the capture's notify window when a file is finished: wParam file index, lParam 2 (more follow),
// 0 (last still), 1 (recording complete) or -1 (ended without a file).
inline constexpr unsigned kMsgCaptureSaved = 0x0700;
// To the capture's notify window for each frame taken: wParam the frame index.
inline constexpr unsigned kMsgCaptureFrame = 0x0701;

}  // namespace camera
