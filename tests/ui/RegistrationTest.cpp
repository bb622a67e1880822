// Panels built from templates get the skinned controls by class name.
#include <gtest/gtest.h>

#include "RecordingWindow.h"
#include "platform/Panel.h"
#include "ui/RegisterSkinControls.h"
#include "ui/SkinButton.h"
#include "ui/SkinComboBox.h"
#include "ui/SkinNumberEdit.h"
#include "ui/SkinSlider.h"
#include "ui/TimeEditor.h"

namespace {

using platform::ControlKind;

// Registers the skinned classes first, then builds a panel from a template that names them, and
// checks which control each id produced. Style bits pick the kind of button, and the combo box is
// reached through its list interface. Finally it sets checks through the panel to see the group
// rules at work.
TEST(RegisterSkinControls, PanelsCreateSkinnedControlsFromTheirTemplates) {
    ui::RegisterSkinControls();
    platform::DialogTemplate dialog;
    dialog.id = 9001;
    dialog.rect = {0, 0, 200, 120};
    // The y coordinate only spreads the controls out: id 1010 gives 5 + 10 * 2 = 25.
    const auto custom = [](int id, const char* className, unsigned style = 0) {
        platform::ControlTemplate t;
        t.id = id;
        t.kind = ControlKind::Custom;
        t.className = className;
        t.rect = {5, 5 + (id % 100) * 2, 60, 12};
        t.style = style;
        return t;
    };
    dialog.controls = {
        custom(1060, "CSkinButton"),
        custom(1010, "CSkinButton", ui::kTemplateRadioButton | platform::kStyleGroup),
        custom(1011, "CSkinButton", ui::kTemplateRadioButton),
        custom(1012, "CSkinButton", ui::kTemplateCheckBox | platform::kStyleGroup),
        custom(1041, "CSkinSlider"),
        custom(1064, "CSkinNumberEdit"),
        custom(1027, "CSkinComboBox"),
        custom(1101, "CTimeEditor"),
    };
    uitest::RecordingWindow page;
    auto* panel = new platform::Panel(dialog, &page);
    panel->show();

    // No style bits means a plain push button.
    EXPECT_EQ(panel->ItemAs<ui::CSkinButton>(1060)->GetCheckKind(), ui::CSkinButton::kPushButton);
    EXPECT_EQ(panel->ItemAs<ui::CSkinButton>(1010)->GetCheckKind(), ui::CSkinButton::kRadioButton);
    EXPECT_EQ(panel->ItemAs<ui::CSkinButton>(1012)->GetCheckKind(), ui::CSkinButton::kCheckBox);
    EXPECT_NE(panel->ItemAs<ui::CSkinSlider>(1041), nullptr);
    EXPECT_NE(panel->ItemAs<ui::CSkinNumberEdit>(1064), nullptr);
    EXPECT_NE(platform::AsListControl(panel->Item(1027)), nullptr);
    EXPECT_NE(panel->ItemAs<ui::CTimeEditor>(1101), nullptr);

    // The panel's own check calls reach the skinned radio buttons, group rules included.
    panel->SetChecked(1010, true);
    panel->SetChecked(1012, true);
    // 1010 opens a group that 1011 joins, and the group style on 1012 ends it, so this check may
    // clear 1010 but not 1012.
    panel->SetChecked(1011, true);
    // The clearing of the other radio button is complete only after the posted messages have run.
    uitest::RecordingWindow::Deliver();
    EXPECT_FALSE(panel->IsChecked(1010));
    EXPECT_TRUE(panel->IsChecked(1011)) << "of checks set in a row before the messages arrive, the last wins";
    EXPECT_TRUE(panel->IsChecked(1012)) << "the check box starts a group of its own";
}

}  // namespace
