// Dialog 226. The histogram area holds 256 bins one pixel apart and bars up to 110 pixels high.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"

namespace res::templates {

DialogTemplate LevelsTemplate() {
    using namespace ids::levels;
    DialogTemplate dialog = Dialog(kDialog, 162, 130,
                                   {
                                       Label(kTitle, QStringLiteral("色阶"), {6, 2, 40, kLabelHeight}),
                                       Label(kHistogram, {}, {6, 14, 150, 66}, kHidden),
                                       Named(Label(kRangePlace, {}, {6, 82, 150, 11}), kStrNameLevels),
                                       Named(NumberEdit(kBlack, {6, 96, 30, 11}), kStrNameLevelsLow),
                                       Button(kAuto, QStringLiteral("自动"), {63, 96, 36, 12}),
                                       Named(NumberEdit(kWhite, {126, 96, 30, 11}), kStrNameLevelsHigh),
                                       Button(kOk, QStringLiteral("确定"), {40, 113, 36, 13}),
                                       Button(kCancel, QStringLiteral("取消"), {86, 113, 36, 13}),
                                   });
    dialog.caption = QStringLiteral("色阶");
    return dialog;
}

}  // namespace res::templates
