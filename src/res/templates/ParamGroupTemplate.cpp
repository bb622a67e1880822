// Dialog 150.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"

namespace res::templates {

DialogTemplate ParamGroupTemplate() {
    using namespace ids::paramgroups;
    return Dialog(
        kDialog, kPanelWidth, 38,
        {
            Named(Combo(kName, {5, 5, 103, kRowHeight}, kStyleEditableCombo), kStrNameParameterGroup),
            Button(kSave, QStringLiteral("保存"), {5, 21, 33, 13}),
            Button(kLoad, QStringLiteral("载入"), {40, 21, 33, 13}),
            Button(kDelete, QStringLiteral("删除"), {75, 21, 33, 13}),
            Button(kBlackBackground, QStringLiteral("黑背景"), kNowhere, kHidden),
            Button(kFullScreen, QStringLiteral("全屏"), kNowhere, kHidden),
        });
}

}  // namespace res::templates
