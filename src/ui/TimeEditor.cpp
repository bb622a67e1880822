/*
 * Edits a time in three number fields for minutes, seconds and milliseconds, each with up and down
 * buttons that give way to a confirm button while the user types. The children report to
 * OnMessage, which works out the field from the control id, changes the TimeRange and writes its
 * numbers back through ShowFields. Typed text reaches the range only when the field loses the
 * focus, while a button step applies at once. Report then tells the parent that something was
 * edited; the message carries the control's id but not the time.
 */
#include "ui/TimeEditor.h"

#include <QPainter>

#include "res/Bitmaps.h"
#include "res/StringIds.h"
#include "res/Strings.h"
#include "ui/KitMessages.h"
#include "ui/SkinFile.h"
#include "ui/SkinNumberEdit.h"
#include "ui/SkinRepeatButton.h"

namespace ui {
namespace {

// What each field can hold while it is typed into; the limits of the range apply when it is left, so
// that a number can be typed digit by digit and one above the limit becomes the limit.
constexpr std::array<int, 3> kFieldCapacity{999, 59, 999};
// Index order is that of TimeRange::Field and of kFieldCapacity, since the same number indexes
// them all.
constexpr std::array<int, 3> kFieldNames{res::kStrNameMinutes, res::kStrNameSeconds,
                                         res::kStrNameMilliseconds};
constexpr int kMargin = 5;
constexpr int kFieldGap = 4;

}  // namespace

CTimeEditor::CTimeEditor(QWidget* parent) : platform::Window(parent) {
    background = LoadSkinFile(kPanelSmallBackground);
    for (int f = 0; f < 3; ++f) {
        FieldParts& p = parts[f];
        p.edit = new CSkinNumberEdit(this);
        platform::SetControlId(p.edit, kMinutesId + f);
        p.edit->setAlignment(Qt::AlignCenter);
        p.edit->SetFrameStyle(1);
        p.edit->SetRange(0, kFieldCapacity[f]);
        // Each field owns three ids in a row: up, down, confirm. OnMessage divides by 3 to get
        // back to the field and button, so the order must match there.
        const int firstButton = kFirstButtonId + 3 * f;
        p.up = new CSkinRepeatButton(this);
        p.down = new CSkinRepeatButton(this);
        p.confirm = new CSkinRepeatButton(this);
        platform::SetControlId(p.up, firstButton);
        platform::SetControlId(p.down, firstButton + 1);
        platform::SetControlId(p.confirm, firstButton + 2);
        p.confirm->hide();
        const QString field = res::LoadString(kFieldNames[f]);
        p.edit->setAccessibleName(field);
        p.up->setAccessibleName(res::LoadString(res::kStrNameIncrease).arg(field.toLower()));
        p.down->setAccessibleName(res::LoadString(res::kStrNameDecrease).arg(field.toLower()));
        p.confirm->setAccessibleName(res::LoadString(res::kStrConfirm));
    }
    ShowFields();
}

// Lays the fields out from left to right by bitmap size and shows the editor; with no parent it
// does nothing and returns false. The skin setters come after it, as it gives the fields and
// confirm buttons its own bitmaps.
bool CTimeEditor::Create(QWidget* parent, const QRect& rect, int id, int fieldBitmap, int confirmBitmap) {
    if (parent == nullptr) {
        return false;
    }
    setParent(parent);
    setFont(parent->font());
    setGeometry(rect);
    platform::SetControlId(this, id);
    const QSize field = res::BitmapSize(fieldBitmap);
    // The lower limits keep fields and buttons usable when a bitmap has no size.
    const int fieldWidth = std::max(field.width() - 10, 16);
    const int fieldHeight = field.isEmpty() ? 20 : field.height();
    const int buttonWidth = std::max(res::BitmapSize(confirmBitmap).width(), 10);
    int x = kMargin;
    for (FieldParts& p : parts) {
        p.edit->setGeometry(x, kMargin, fieldWidth, fieldHeight);
        p.edit->SetBitmaps(fieldBitmap, fieldBitmap);
        const int buttonX = x + fieldWidth;
        p.up->setGeometry(buttonX, kMargin, buttonWidth, fieldHeight / 2);
        // Down takes the remainder of an odd height: 21 splits into 10 for up and 11 for down, so
        // the pair fills the same area as the confirm button.
        p.down->setGeometry(buttonX, kMargin + fieldHeight / 2, buttonWidth, fieldHeight - fieldHeight / 2);
        p.confirm->setGeometry(buttonX, kMargin, buttonWidth, fieldHeight);
        p.confirm->SetSkin(confirmBitmap, confirmBitmap, confirmBitmap, confirmBitmap, 4);
        // With fields 40 and buttons 12 wide, the first field starts at 5 and the second at 5 + 40
        // + 12 + 4 = 61.
        x = buttonX + buttonWidth + kFieldGap;
    }
    show();
    return true;
}

void CTimeEditor::SetFieldSkin(int enabled, int disabled) {
    for (FieldParts& p : parts) {
        p.edit->SetBitmaps(enabled, disabled);
    }
}

void CTimeEditor::SetUpSkin(int normal, int pressed, int hover, int disabled) {
    for (FieldParts& p : parts) {
        p.up->SetSkin(normal, pressed, hover, disabled, 4);
    }
}

void CTimeEditor::SetDownSkin(int normal, int pressed, int hover, int disabled) {
    for (FieldParts& p : parts) {
        p.down->SetSkin(normal, pressed, hover, disabled, 4);
    }
}

void CTimeEditor::SetConfirmSkin(int normal, int pressed, int hover, int disabled) {
    for (FieldParts& p : parts) {
        p.confirm->SetSkin(normal, pressed, hover, disabled, 4);
    }
}

// Sets the limits only; the numbers on show stay until SetValue or an edit.
void CTimeEditor::SetRange(int minimumMs, int maximumMs) {
    range.SetRange(minimumMs, maximumMs);
}

void CTimeEditor::SetValue(int ms) {
    range.SetValue(ms);
    ShowFields();
}

// Switches the children one by one; the enabled state of the editor window itself is not touched.
void CTimeEditor::Enable(bool on) {
    for (FieldParts& p : parts) {
        for (QWidget* w : {static_cast<QWidget*>(p.edit), static_cast<QWidget*>(p.up),
                           static_cast<QWidget*>(p.down), static_cast<QWidget*>(p.confirm)}) {
            w->setEnabled(on);
        }
    }
}

platform::LResult CTimeEditor::OnMessage(unsigned msg, platform::WParam wParam, platform::LParam) {
    const int id = int(wParam);
    if (msg == kMsgRepeatStep && id >= kFirstButtonId && id < kFirstButtonId + 9) {
        // Offset 4 from kFirstButtonId gives field 4 / 3 = 1, the seconds, and button 4 % 3 = 1, a
        // step down.
        const auto field = static_cast<TimeRange::Field>((id - kFirstButtonId) / 3);
        switch ((id - kFirstButtonId) % 3) {
            case 0:
                range.StepUp(field);
                break;
            case 1:
                range.StepDown(field);
                break;
            default:
                return 0;  // the confirm button only takes the focus from the field
        }
        ShowFields();
        Report();
    } else if (msg == ui::kMsgEditUpdate && id >= kMinutesId && id <= kMinutesId + 2) {
        const auto field = static_cast<TimeRange::Field>(id - kMinutesId);
        // Only typing by the user counts: text written by ShowFields arrives with showing set, and
        // a field without the focus is not being typed into. The range keeps its last applied time
        // here.
        if (!showing && parts[field].edit->hasFocus()) {
            ShowConfirm(field, true);
            Report();
        }
    } else if (msg == kMsgKillFocus && id >= kMinutesId && id <= kMinutesId + 2) {
        const auto field = static_cast<TimeRange::Field>(id - kMinutesId);
        // Must run before ShowFields, which overwrites the typed text. Empty text or text that is
        // no number gives 0 from toInt.
        range.ApplyTyped(field, parts[field].edit->text().toInt());
        ShowConfirm(field, false);
        ShowFields();
        update();
        Report();
    }
    return 0;
}

void CTimeEditor::ShowFields() {
    // Marks the setText calls below as the program's own, so that OnMessage does not take their
    // updates for typing.
    showing = true;
    for (int f = 0; f < 3; ++f) {
        parts[f].edit->setText(QString::number(range.Value(static_cast<TimeRange::Field>(f))));
    }
    showing = false;
}

// The confirm button covers the same area as up and down, so either it or the pair is visible.
void CTimeEditor::ShowConfirm(TimeRange::Field field, bool typing) {
    parts[field].up->setVisible(!typing);
    parts[field].down->setVisible(!typing);
    parts[field].confirm->setVisible(typing);
}

void CTimeEditor::Report() {
    platform::SendToParent(this, ui::kMsgTimeEdited, platform::ControlId(this), 0);
}

void CTimeEditor::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawStretched(painter, rect(), background);
}

}  // namespace ui
