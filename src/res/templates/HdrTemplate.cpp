// Dialog 607.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"

namespace res::templates {

DialogTemplate HdrTemplate() {
    using namespace ids::hdr;
    return Dialog(kDialog, kPanelWidth, 72,
                  {
                      Label(kUnderLabel, QStringLiteral("曝光不足："), {5, 6, 40, kLabelHeight}),
                      Combo(kUnder, {46, 4, 62, kRowHeight}),
                      Label(kOverLabel, QStringLiteral("曝光过度："), {5, 22, 40, kLabelHeight}),
                      Combo(kOver, {46, 20, 62, kRowHeight}),
                      Label(kNormalLabel, QStringLiteral("曝光适中："), {5, 38, 40, kLabelHeight}),
                      Combo(kNormal, {46, 36, 62, kRowHeight}),
                      Button(kMerge, QStringLiteral("合成"), {75, 54, 33, 13}),
                  });
}

}  // namespace res::templates
