// Messages between the program's own windows; wParam and lParam are described where each is handled.
#pragma once

namespace appcore {

inline constexpr unsigned kMsgCameraArrived = 0x04F6;    // from the device listener to the main frame
inline constexpr unsigned kMsgCameraRemoved = 0x04F7;    // listener to main frame; main frame to basic panel
inline constexpr unsigned kMsgAdjustNeutral = 0x0621;    // adjustments back to neutral (undo, new picture)
inline constexpr unsigned kMsgSavedFiles = 0x0625;       // saved captures wait for the picture list
inline constexpr unsigned kMsgAdjustRepaint = 0x0A00;    // the adjustment preview is ready
inline constexpr unsigned kMsgPreviewStarted = 0x0B00;   // to the record panel
inline constexpr unsigned kMsgRecordFrameRate = 0x0B01;  // frame report forwarded to the record panel
inline constexpr unsigned kMsgPreviewStopped = 0x0B02;
inline constexpr unsigned kMsgProgressStart = 0x0B05;
inline constexpr unsigned kMsgProgressStep = 0x0B06;
inline constexpr unsigned kMsgProgressEnd = 0x0B07;
inline constexpr unsigned kMsgLevelsRefresh = 0x0C00;   // frame report forwarded to the fluorescence panel
inline constexpr unsigned kMsgStripRefreshed = 0x0D00;  // the strip's selection may have changed

}  // namespace appcore
