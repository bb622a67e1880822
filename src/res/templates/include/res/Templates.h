// The dialog templates of every window built from one: controls with their ids, kinds, texts and
// rectangles in dialog units of the template's font.
#pragma once

#include <vector>

#include "platform/DialogTemplate.h"

namespace res {

// Window class names of the skinned controls; the UI kit registers a factory under each.
inline constexpr const char* kClassSkinButton = "CSkinButton";
inline constexpr const char* kClassSkinSlider = "CSkinSlider";
inline constexpr const char* kClassSkinRangeSlider = "CSkinRangeSlider";
inline constexpr const char* kClassSkinEdit = "CSkinEdit";
inline constexpr const char* kClassSkinNumberEdit = "CSkinNumberEdit";
inline constexpr const char* kClassSkinComboBox = "CSkinComboBox";
inline constexpr const char* kClassTimeEditor = "CTimeEditor";

// A skinned button's kind travels in the upper half of the control's style as the Windows button style
// (0x3 automatic check box, 0x9 automatic radio button, 0 push button), so that
// ui::CSkinButton::CheckKindFromStyle(style >> 16) names it. The lower half keeps the platform flags.
inline constexpr unsigned kButtonStyleShift = 16;
inline constexpr unsigned kStyleCheckBox = 0x3u << kButtonStyleShift;
inline constexpr unsigned kStyleRadioButton = 0x9u << kButtonStyleShift;
// A check box drawn as a push button (its pressed image shows the checked state).
inline constexpr unsigned kStylePushLike = 0x1000u << kButtonStyleShift;
// A drop-down list whose edit field takes typed text.
inline constexpr unsigned kStyleEditableCombo = 0x2000u << kButtonStyleShift;
// The button that Return presses.
inline constexpr unsigned kStyleDefaultButton = 0x4000u << kButtonStyleShift;

// The template of dialog `id`. An unknown number gives an empty template whose id is 0.
const platform::DialogTemplate& DialogTemplateById(int id);
// Every dialog number that has a template, ascending.
std::vector<int> DialogTemplateIds();

}  // namespace res
