// Dialog 321.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"

namespace res::templates {

DialogTemplate LabelTemplate() {
    using namespace ids::label;
    return Dialog(kDialog, kPanelWidth, 52,
                  {
                      Label(kTextLabel, QStringLiteral("文字"), {5, 5, 20, kLabelHeight}),
                      Edit(kText, {26, 4, 82, 11}),
                      CheckBox(kDate, {}, {5, 19, 10, 10}, platform::kStyleGroup),
                      Label(kDateLabel, QStringLiteral("日期"), {16, 20, 24, kLabelHeight}),
                      CheckBox(kTime, {}, {44, 19, 10, 10}, platform::kStyleGroup),
                      Label(kTimeLabel, QStringLiteral("时间"), {55, 20, 24, kLabelHeight}),
                      Label(kColorLabel, QStringLiteral("颜色"), {5, 36, 20, kLabelHeight}),
                      Picture(kColorSwatch, {26, 35, 20, 10}),
                      Button(kSave, QStringLiteral("保存"), {75, 33, 33, 13}),
                  });
}

}  // namespace res::templates
