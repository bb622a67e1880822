// Dialog 147.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"

namespace res::templates {

DialogTemplate ExposureControlTemplate() {
    using namespace ids::exposure;
    return Dialog(kDialog, kPanelWidth, 148,
                  {
                      Radio(kAuto, {}, {5, 4, 10, 10}, platform::kStyleGroup),
                      Label(kAutoLabel, QStringLiteral("自动曝光"), {16, 5, 36, kLabelHeight}),
                      Radio(kManual, {}, {56, 4, 10, 10}),
                      Label(kManualLabel, QStringLiteral("手动曝光"), {67, 5, 36, kLabelHeight}),
                      Label(kTargetLabel, QStringLiteral("曝光目标"), {5, 18, 40, kLabelHeight}),
                      CheckBox(kLock, {}, {70, 17, 10, 10}, platform::kStyleGroup),
                      Label(kLockLabel, QStringLiteral("锁定"), {81, 18, 25, kLabelHeight}),
                      Slider(kTarget, {5, 29, 93, 8}),
                      Label(kExposureLabel, QStringLiteral("曝光时间"), {5, 42, 40, kLabelHeight}),
                      CheckBox(kLongExposure, QStringLiteral("延长"), {54, 40, 26, kRowHeight}),
                      Button(kApplyLong, QStringLiteral("确定"), {82, 40, 26, kRowHeight}, kHidden),
                      Slider(kExposure, {5, 55, 93, 8}),
                      Label(kMinutesLabel, QStringLiteral("M"), {8, 66, 20, kLabelHeight}),
                      Label(kSecondsLabel, QStringLiteral("S"), {43, 66, 20, kLabelHeight}),
                      Label(kMillisecondsLabel, QStringLiteral("Ms"), {78, 66, 20, kLabelHeight}),
                      // The time editor is created over this label.
                      LabelledBy(Label(kTimeEditorPlace, {}, {5, 76, 103, 16}), kExposureLabel),
                      Label(kGainLabel, QStringLiteral("增益(dB)"), {5, 97, 40, kLabelHeight}),
                      Edit(kGainText, {80, 96, 28, 11}),
                      Slider(kGain, {5, 108, 93, 8}),
                      Label(kSpeedLabel, QStringLiteral("帧速"), {5, 121, 24, kLabelHeight}),
                      Radio(kSpeedNormal, {}, {30, 120, 10, 10}, platform::kStyleGroup),
                      Label(kSpeedNormalLabel, QStringLiteral("普通"), {41, 121, 22, kLabelHeight}),
                      Radio(kSpeedHigh, {}, {66, 120, 10, 10}),
                      Label(kSpeedHighLabel, QStringLiteral("高速"), {77, 121, 22, kLabelHeight}),
                      Label(kDepthLabel, QStringLiteral("位深"), {5, 135, 24, kLabelHeight}),
                      Radio(kDepth8, {}, {30, 134, 10, 10}, platform::kStyleGroup),
                      Label(kDepth8Label, QStringLiteral("8位"), {41, 135, 22, kLabelHeight}),
                      Radio(kDepth16, {}, {66, 134, 10, 10}),
                      Label(kDepth16Label, QStringLiteral("16位"), {77, 135, 22, kLabelHeight}),
                  });
}

}  // namespace res::templates
