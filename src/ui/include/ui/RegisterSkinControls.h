// Makes the skinned controls available to dialog templates under their class names ("CSkinButton",
// "CSkinSlider", ...) and to assistive technology. Call once at start-up, before the first panel is built.
#pragma once

namespace ui {

// Template style bits read by the "CSkinButton" factory, above the platform's own flags: the button
// style of an automatic check box or radio button, in the high half of the template's style.
inline constexpr unsigned kTemplateCheckBox = 0x3u << 16;
inline constexpr unsigned kTemplateRadioButton = 0x9u << 16;

void RegisterSkinControls();

}  // namespace ui
