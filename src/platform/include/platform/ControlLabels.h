// Which static text names a control that shows no caption of its own, read from a panel's layout the way
// a sighted user reads it. Assistive technology gets that text as the control's name.
#pragma once

#include <QRect>
#include <QString>
#include <vector>

namespace platform {

enum class LabelPlace {
    kNone,   // needs no label (it has a caption, or shows nothing to operate), but hides what lies behind it
    kLabel,  // a static text that can name a control
    kBox,    // check box or radio button without caption: the text right beside it, else just left of it
    kField,  // edit, list, slider...: the text to its left on its row, else the text just above it
};

struct LabelLayoutItem {
    QRect rect;  // the same units for every item
    LabelPlace place = LabelPlace::kNone;
    bool visible = true;  // hidden items neither name nor hide anything, but are named themselves
};

// For every item, the index of the label that names it, or -1. A label beside a box names that box only.
std::vector<int> FindLabels(const std::vector<LabelLayoutItem>& items);

// A label's text as a name: without a mnemonic mark, a trailing colon and surrounding blanks.
QString NameFromLabelText(const QString& text);

}  // namespace platform
