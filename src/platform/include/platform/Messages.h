// The program's own window messages, by the numbers every sender and receiver agrees on.
// None is registered at run time; wParam and lParam are described where each is handled.
#pragma once

namespace platform {

// Skinned controls.
inline constexpr unsigned kMsgEditUpdate = 0x0300;        // skinned edit (range of the edit control)
inline constexpr unsigned kMsgRadioGroupClear = 0x0500;   // radio button to the others of its group
inline constexpr unsigned kMsgSectionToggled = 0x0600;    // section index / 1 opened, 0 closed
inline constexpr unsigned kMsgComboSelChange = 0x0800;    // control id / 0
inline constexpr unsigned kMsgTimeEdited = 0x0900;        // editor control id
inline constexpr unsigned kMsgRangeSliderMoved = 0x0910;  // two-handle levels slider
inline constexpr unsigned kMsgEditTextUpdate = 0x0930;    // skinned edit text update
inline constexpr unsigned kMsgSliderDragging = 0x28D1;    // slider id / position
inline constexpr unsigned kMsgSliderReleased = 0x28D2;    // slider id / position

// Camera library.
inline constexpr unsigned kMsgFrameReport = 0x0465;    // per-frame report to the live panel
inline constexpr unsigned kMsgCameraStarted = 0x0500;  // to the main frame: repeat the end of start-up
inline constexpr unsigned kMsgCaptureSaved = 0x0700;   // file index / 1, 0, -1 or other
inline constexpr unsigned kMsgCaptureFrame = 0x0701;   // frame index

// Device listener.
inline constexpr unsigned kMsgDeviceArrived = 0x04F6;
inline constexpr unsigned kMsgDeviceRemoved = 0x04F7;

// Between the program's panels.
inline constexpr unsigned kMsgAdjustNeutral = 0x0621;
inline constexpr unsigned kMsgSavedNames = 0x0625;
inline constexpr unsigned kMsgAdjustRepaint = 0x0A00;
inline constexpr unsigned kMsgPreviewStarted = 0x0B00;
inline constexpr unsigned kMsgRecordFrameRate = 0x0B01;
inline constexpr unsigned kMsgPreviewStopped = 0x0B02;
inline constexpr unsigned kMsgProgressStart = 0x0B05;
inline constexpr unsigned kMsgProgressStep = 0x0B06;
inline constexpr unsigned kMsgProgressEnd = 0x0B07;
inline constexpr unsigned kMsgLevelsRefresh = 0x0C00;
inline constexpr unsigned kMsgStripRefreshed = 0x0D00;

}  // namespace platform
