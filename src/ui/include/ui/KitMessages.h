// Window messages the skinned controls use beside the program's own (platform/Messages.h): they carry
// the values of the system messages they stand for.
#pragma once

namespace ui {

// A repeat button's tick, posted to its parent: wParam = the button's control id, lParam 0.
inline constexpr unsigned kMsgRepeatStep = 0x0201;
// A number edit lost the focus, sent to its parent: wParam = the edit's control id, lParam 0.
inline constexpr unsigned kMsgKillFocus = 0x0008;

}  // namespace ui
