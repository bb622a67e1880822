// A duration editor: minutes, seconds and milliseconds fields, each with up, down and (while typing)
// confirm buttons. Sends 0x900 (wParam = its control id) to its parent window when typing starts, when a
// typed field is applied and after every step.
#pragma once

#include <array>

#include "platform/Window.h"
#include "ui/TimeRange.h"

namespace ui {

class CSkinNumberEdit;
class CSkinRepeatButton;

class CTimeEditor : public platform::Window {
    Q_OBJECT
public:
    static constexpr int kMinutesId = 2000;      // then seconds 2001, milliseconds 2002
    static constexpr int kFirstButtonId = 2003;  // per field: up, down, confirm (2003..2011)

    explicit CTimeEditor(QWidget* parent = nullptr);

    bool Create(QWidget* parent, const QRect& rect, int id, int fieldBitmap, int confirmBitmap);
    void SetFieldSkin(int enabled, int disabled);
    void SetUpSkin(int normal, int pressed, int hover, int disabled);
    void SetDownSkin(int normal, int pressed, int hover, int disabled);
    void SetConfirmSkin(int normal, int pressed, int hover, int disabled);
    void SetRange(int minimumMs, int maximumMs);
    void SetValue(int ms);
    int GetValue() const { return range.GetValue(); }
    void Enable(bool on);

    const TimeRange& Range() const { return range; }
    CSkinNumberEdit* FieldEdit(TimeRange::Field field) const { return parts[field].edit; }
    CSkinRepeatButton* UpButton(TimeRange::Field field) const { return parts[field].up; }
    CSkinRepeatButton* DownButton(TimeRange::Field field) const { return parts[field].down; }
    CSkinRepeatButton* ConfirmButton(TimeRange::Field field) const { return parts[field].confirm; }

protected:
    platform::LResult OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) override;
    void paintEvent(QPaintEvent* e) override;

private:
    struct FieldParts {
        CSkinNumberEdit* edit = nullptr;
        CSkinRepeatButton* up = nullptr;
        CSkinRepeatButton* down = nullptr;
        CSkinRepeatButton* confirm = nullptr;
    };

    void ShowFields();
    void ShowConfirm(TimeRange::Field field, bool typing);
    void Report();

    TimeRange range;
    std::array<FieldParts, 3> parts;
    bool showing = false;  // the fields are being filled from the value, not typed into
    QPixmap background;
};

}  // namespace ui
