// Window messages of the skinned controls, sent or posted to the window that holds the control. Where a
// control stands for a system control, its message carries the value of the system message.
#pragma once

namespace ui {

// A repeat button's tick, posted to its parent: wParam = the button's control id, lParam 0.
inline constexpr unsigned kMsgRepeatStep = 0x0201;
// A number edit lost the focus, sent to its parent: wParam = the edit's control id, lParam 0.
inline constexpr unsigned kMsgKillFocus = 0x0008;

inline constexpr unsigned kMsgEditUpdate = 0x0300;        // skinned edit changed (range of the edit control)
inline constexpr unsigned kMsgSectionToggled = 0x0600;    // section index / 1 opened, 0 closed
inline constexpr unsigned kMsgComboSelChange = 0x0800;    // control id / 0
inline constexpr unsigned kMsgTimeEdited = 0x0900;        // editor control id
inline constexpr unsigned kMsgRangeSliderMoved = 0x0910;  // two-handle levels slider
inline constexpr unsigned kMsgEditTextUpdate = 0x0930;    // skinned edit text update
inline constexpr unsigned kMsgSliderDragging = 0x28D1;    // slider id / position
inline constexpr unsigned kMsgSliderReleased = 0x28D2;    // slider id / position

}  // namespace ui
