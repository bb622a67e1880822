// Dialog 145.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"

namespace res::templates {

DialogTemplate BasicControlTemplate() {
    using namespace ids::basic;
    // What the user sees: the two resolution lists with their lock, and the camera buttons.
    return Dialog(kDialog, kPanelWidth, 84,
                  {
                      Label(kPreviewResolutionLabel, QStringLiteral("预览分辨率"), {5, 6, 42, kLabelHeight}),
                      Combo(kPreviewResolution, {48, 4, 52, kRowHeight}),
                      Label(kLockMarkPreview, {}, {102, 5, 8, 10}, kHidden),
                      Label(kCaptureResolutionLabel, QStringLiteral("拍摄分辨率"), {5, 21, 42, kLabelHeight}),
                      Combo(kCaptureResolution, {48, 19, 52, kRowHeight}),
                      Label(kLockMarkCapture, {}, {102, 20, 8, 10}, kHidden),
                      CheckBox(kResolutionLock, {}, {5, 35, 10, 10}),
                      Label(kResolutionLockLabel, QStringLiteral("分辨率锁定"), {17, 36, 60, kLabelHeight}),
                      Button(kWhiteBalance, QStringLiteral("白平衡"), {5, 50, 33, 13}),
                      Button(kDefault, QStringLiteral("默认"), {40, 50, 33, 13}),
                      Button(kFlatField, QStringLiteral("平场校正"), {75, 50, 33, 13}),
                      CheckBox(kFlatFieldApply, {}, {5, 68, 10, 10}),
                      Label(kFlatFieldApplyLabel, QStringLiteral("应用平场校正"), {17, 69, 70, kLabelHeight}),
                      // Never shown: they keep camera states that other windows drive through this panel.
                      Button(kStart, Str(61474), kNowhere, kHidden),
                      Button(kCrop, QStringLiteral("剪切"), kNowhere, kHidden),
                      Button(kRestore, QStringLiteral("还原"), kNowhere, kHidden),
                      CheckBox(kMirrorHorizontal, {}, kNowhere, kHidden),
                      CheckBox(kMirrorVertical, {}, kNowhere, kHidden),
                      Label(kExposureLabel, QStringLiteral("曝光时间"), kNowhere, kHidden),
                      Slider(kExposure, kNowhere, kHidden),
                      Edit(kExposureText, kNowhere, kHidden),
                      Label(kExposureMinutesLabel, {}, kNowhere, kHidden),
                      Label(kExposureSecondsLabel, {}, kNowhere, kHidden),
                      Label(kGainLabel, QStringLiteral("增益(dB)"), kNowhere, kHidden),
                      Slider(kGain, kNowhere, kHidden),
                      Edit(kGainText, kNowhere, kHidden),
                      Label(kGainUnitLabel, {}, kNowhere, kHidden),
                      Label(kGammaLabel, QStringLiteral("伽马"), kNowhere, kHidden),
                      Slider(kGamma, kNowhere, kHidden),
                      Edit(kGammaText, kNowhere, kHidden),
                      Label(kContrastLabel, QStringLiteral("对比度"), kNowhere, kHidden),
                      Slider(kContrast, kNowhere, kHidden),
                      Edit(kContrastText, kNowhere, kHidden),
                      Label(kSaturationLabel, QStringLiteral("饱和度"), kNowhere, kHidden),
                      Slider(kSaturation, kNowhere, kHidden),
                      Edit(kSaturationText, kNowhere, kHidden),
                      Label(kSpeedLabel, QStringLiteral("帧速"), kNowhere, kHidden),
                      Radio(kSpeedNormal, {}, kNowhere, kHidden | platform::kStyleGroup),
                      Label(kSpeedNormalLabel, QStringLiteral("普通"), kNowhere, kHidden),
                      Radio(kSpeedHigh, {}, kNowhere, kHidden),
                      Label(kSpeedHighLabel, QStringLiteral("高速"), kNowhere, kHidden),
                      Label(kDepthLabel, QStringLiteral("位深"), kNowhere, kHidden),
                      Radio(kDepth8, {}, kNowhere, kHidden | platform::kStyleGroup),
                      Label(kDepth8Label, QStringLiteral("8位"), kNowhere, kHidden),
                      Radio(kDepth16, {}, kNowhere, kHidden),
                      Label(kDepth16Label, QStringLiteral("16位"), kNowhere, kHidden),
                      CheckBox(kColorEnhancement, {}, kNowhere, kHidden | platform::kStyleGroup),
                      Label(kColorEnhancementLabel, QStringLiteral("色彩增强"), kNowhere, kHidden),
                      CheckBox(kMonochrome, {}, kNowhere, kHidden),
                      Label(kMonochromeLabel, QStringLiteral("单色"), kNowhere, kHidden),
                  });
}

}  // namespace res::templates
