/*
 * Teaches the dialog builder to create the skinned widgets, by pairing class names found in dialog
 * templates with small factories. Each factory constructs its control under the given parent,
 * applies the style bits that control understands, and ends in Adopt, which passes on the id and
 * the group flag. Buttons and edits share a helper each, so their variants read text and style the
 * same way.
 */
#include "ui/RegisterSkinControls.h"

#include "platform/DialogTemplate.h"
#include "platform/Window.h"
#include "ui/AccessibleControls.h"
#include "ui/SectionDlg.h"
#include "ui/SkinButton.h"
#include "ui/SkinComboBox.h"
#include "ui/SkinEdit.h"
#include "ui/SkinNumberEdit.h"
#include "ui/SkinRangeSlider.h"
#include "ui/SkinRepeatButton.h"
#include "ui/SkinSlider.h"
#include "ui/SkinTabCtrl.h"
#include "ui/TimeEditor.h"

namespace ui {
namespace {

// What every skinned control takes from its template line: its id and its place in a dialog group.
template <class Control>
Control* Adopt(Control* control, const platform::ControlTemplate& t) {
    platform::SetControlId(control, t.id);
    // GroupOf reads this flag to find where a radio group begins and ends; without it,
    // neighbouring groups would merge and clear each other.
    SetGroupStart(control, (t.style & platform::kStyleGroup) != 0);
    return control;
}

QWidget* MakeButton(CSkinButton* button, const platform::ControlTemplate& t) {
    button->setText(t.text);
    button->SetAlignRight((t.style & platform::kStyleAlignRight) != 0);
    return Adopt(button, t);
}

QWidget* MakeEdit(CSkinEdit* edit, const platform::ControlTemplate& t) {
    edit->setText(t.text);
    edit->setReadOnly((t.style & platform::kStyleReadOnly) != 0);
    // Centre is tested first, so it wins when both bits are set; with neither, the edit keeps its
    // default alignment.
    if (t.style & platform::kStyleAlignCenter) {
        edit->setAlignment(Qt::AlignCenter);
    } else if (t.style & platform::kStyleAlignRight) {
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return Adopt(edit, t);
}

}  // namespace

void RegisterSkinControls() {
    InstallAccessibleControls();
    using platform::ControlTemplate;
    platform::RegisterControlClass("CSkinButton", [](const ControlTemplate& t, QWidget* parent) {
        // The shift brings the upper half of the style down to the low bits that
        // CheckKindFromStyle tests: 0x00030000 becomes 0x3, a check box, and 0x00090000 becomes
        // 0x9, a radio button.
        return MakeButton(new CSkinButton(parent, CSkinButton::CheckKindFromStyle(t.style >> 16)), t);
    });
    platform::RegisterControlClass("CSkinRepeatButton", [](const ControlTemplate& t, QWidget* parent) {
        return MakeButton(new CSkinRepeatButton(parent), t);
    });
    platform::RegisterControlClass("CSkinSlider", [](const ControlTemplate& t, QWidget* parent) {
        return Adopt(new CSkinSlider(parent), t);
    });
    platform::RegisterControlClass("CSkinRangeSlider", [](const ControlTemplate& t, QWidget* parent) {
        return Adopt(new CSkinRangeSlider(parent), t);
    });
    platform::RegisterControlClass("CSkinEdit", [](const ControlTemplate& t, QWidget* parent) {
        return MakeEdit(new CSkinEdit(parent), t);
    });
    platform::RegisterControlClass("CSkinNumberEdit", [](const ControlTemplate& t, QWidget* parent) {
        return MakeEdit(new CSkinNumberEdit(parent), t);
    });
    platform::RegisterControlClass("CTimeEditor", [](const ControlTemplate& t, QWidget* parent) {
        return Adopt(new CTimeEditor(parent), t);
    });
    platform::RegisterControlClass("CSkinComboBox", [](const ControlTemplate& t, QWidget* parent) {
        auto* combo = new CSkinComboBox(parent);
        combo->SetCentredText((t.style & platform::kStyleAlignCenter) != 0);
        return Adopt(combo, t);
    });
    platform::RegisterControlClass("CSkinTabCtrl", [](const ControlTemplate& t, QWidget* parent) {
        return Adopt(new CSkinTabCtrl(parent), t);
    });
    platform::RegisterControlClass("CSectionDlg", [](const ControlTemplate& t, QWidget* parent) {
        auto* section = new CSectionDlg(parent);
        // Goes through SetTitle rather than the label, so that the accessible names of the section
        // and its toggle are set too.
        section->SetTitle(t.text);
        return Adopt(section, t);
    });
}

}  // namespace ui
