/*
 * Builds a panel from a dialog template, paints a skin picture behind it and hands skins, ranges
 * and positions to child controls looked up by id. The constructor dresses edits and combo boxes
 * with default bitmaps, so SkinEdit and SkinList serve controls that need a different look. In the
 * skin and slider methods a lookup that yields null is skipped, so the id of a missing control
 * changes nothing.
 */
#include "ui/SkinPanel.h"

#include <QPainter>

#include "res/Strings.h"
#include "res/Templates.h"
#include "ui/SkinButton.h"
#include "ui/SkinComboBox.h"
#include "ui/SkinEdit.h"
#include "ui/SkinFile.h"
#include "ui/SkinSlider.h"
#include "ui/TimeEditor.h"

namespace ui {

CSkinPanel::CSkinPanel(int dialogId, QWidget* parent, const char* skinFile)
    : platform::Panel(res::DialogTemplateById(dialogId), parent),
      background(LoadSkinFile(QString::fromLatin1(skinFile))) {
    // Reaches direct children only: controls nested in another child widget, or added after
    // construction, are not dressed here.
    for (auto* edit : findChildren<ui::CSkinEdit*>(Qt::FindDirectChildrenOnly)) {
        edit->SetBitmaps(res::kBmpEdit, res::kBmpEditDisabled);
    }
    const res::ButtonSkin& list = res::kSkinComboBox;
    for (auto* combo : findChildren<ui::CSkinComboBox*>(Qt::FindDirectChildrenOnly)) {
        combo->SetBitmaps(list.normal, list.pressed, list.hover, list.disabled);
    }
}

void CSkinPanel::SkinButton(int id, const res::ButtonSkin& skin, int margin) {
    if (auto* button = ItemAs<ui::CSkinButton>(id)) {
        button->SetSkin(skin.normal, skin.pressed, skin.hover, skin.disabled, margin);
    }
}

void CSkinPanel::SkinButtons(std::initializer_list<int> ids, const res::ButtonSkin& skin, int margin) {
    for (int id : ids) {
        SkinButton(id, skin, margin);
    }
}

void CSkinPanel::SkinToolButtons(std::initializer_list<ToolButton> tools) {
    for (const ToolButton& tool : tools) {
        SkinButton(tool.id, tool.skin, 0);
        if (auto* button = ItemAs<ui::CSkinButton>(tool.id)) {
            button->SetTooltipText(res::LoadString(tool.tipStringId));
        }
    }
}

void CSkinPanel::SkinEdit(int id, int enabled, int disabled) {
    if (auto* edit = ItemAs<ui::CSkinEdit>(id)) {
        edit->SetBitmaps(enabled, disabled);
    }
}

void CSkinPanel::SkinList(int id, const res::ButtonSkin& skin) {
    if (auto* combo = ItemAs<ui::CSkinComboBox>(id)) {
        combo->SetBitmaps(skin.normal, skin.pressed, skin.hover, skin.disabled);
    }
}

void CSkinPanel::SkinSliders(std::initializer_list<int> ids) {
    for (int id : ids) {
        if (auto* slider = ItemAs<ui::CSkinSlider>(id)) {
            slider->SetChannel(res::kBmpSliderChannel, res::kBmpSliderActiveChannel, false);
            // The same bitmap serves the resting and the dragged thumb, so the thumb does not
            // change during a drag; the last argument makes the colour of its top left pixel
            // transparent.
            slider->SetThumb(res::kBmpSliderThumb, res::kBmpSliderThumb, true);
        }
    }
}

void CSkinPanel::SetSliderRange(int id, int minimum, int maximum) {
    if (auto* slider = ItemAs<ui::CSkinSlider>(id)) {
        slider->SetRange(minimum, maximum, true);
    }
}

// The slider clamps to the range it has at this moment, so SetSliderRange has to come first.
void CSkinPanel::SetSliderPos(int id, int position) {
    if (auto* slider = ItemAs<ui::CSkinSlider>(id)) {
        slider->SetPos(position);
    }
}

// A missing slider reads as 0, which a caller cannot tell from a real position 0.
int CSkinPanel::SliderPos(int id) const {
    const auto* slider = ItemAs<ui::CSkinSlider>(id);
    return slider != nullptr ? slider->GetPos() : 0;
}

// The widget with placeId only marks the spot: the editor takes over its geometry, id and
// accessible name, and the widget is hidden, not deleted. The panel owns the editor as its Qt
// parent; without the widget the result is null.
ui::CTimeEditor* CSkinPanel::CreateTimeEditor(int placeId, int minimumMs, int maximumMs) {
    QWidget* place = Item(placeId);
    if (place == nullptr) {
        return nullptr;
    }
    auto* editor = new ui::CTimeEditor(this);
    // Create has to precede the skin setters, because it puts its own bitmaps on the fields and
    // confirm buttons and would overwrite theirs.
    editor->Create(this, place->geometry(), placeId, res::kBmpTimeField, res::kSkinTimeConfirm.normal);
    editor->SetFieldSkin(res::kBmpTimeField, res::kBmpTimeFieldDisabled);
    const res::ButtonSkin& up = res::kSkinTimeUp;
    const res::ButtonSkin& down = res::kSkinTimeDown;
    const res::ButtonSkin& confirm = res::kSkinTimeConfirm;
    editor->SetUpSkin(up.normal, up.pressed, up.hover, up.disabled);
    editor->SetDownSkin(down.normal, down.pressed, down.hover, down.disabled);
    editor->SetConfirmSkin(confirm.normal, confirm.pressed, confirm.hover, confirm.disabled);
    editor->SetRange(minimumMs, maximumMs);
    editor->setAccessibleName(place->accessibleName());
    place->hide();
    return editor;
}

void CSkinPanel::EnableItems(std::initializer_list<int> ids, bool enable) {
    for (int id : ids) {
        EnableItem(id, enable);
    }
}

void CSkinPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawStretched(painter, rect(), background);
}

}  // namespace ui
