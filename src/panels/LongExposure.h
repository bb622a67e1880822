// Switching long exposure on or off, as the exposure and the fluorescence panel both do it.
#pragma once

namespace panels {

class CBasicControlDlg;

// `sliderPosition` is the exposure slider's position: a time in ms when switching on, a long-exposure value
// when switching off. Model 7 previews long exposures only at its first resolution, so the basic panel
// moves there and restarts the preview.
void SwitchLongExposure(bool on, int sliderPosition, CBasicControlDlg& basic);

}  // namespace panels
