// A skinned edit for whole numbers within a range. Besides 0x300 it sends 0x930 (wParam = control id)
// when a typed value within the range is accepted, and 0x008 (wParam = control id) when it loses the focus.
#pragma once

#include "ui/SkinEdit.h"

namespace ui {

// What one text update makes of the box.
struct NumberEditOutcome {
    QString text;             // the text the box shows afterwards
    int droppedLeading = 0;   // characters taken from the front: the caret moves back by as many
    bool caretToEnd = false;  // the previous value came back
    int lastValid = -1;
    bool accepted = false;  // a value within the range was taken
};

class CSkinNumberEdit : public CSkinEdit {
    Q_OBJECT
public:
    explicit CSkinNumberEdit(QWidget* parent = nullptr);

    // Leading zeros go; an out-of-range number gives the last valid value back (empty when there is
    // none); an empty box has no valid value (-1).
    static NumberEditOutcome ApplyRules(const QString& text, int minimum, int maximum, int lastValid);

    // Also makes the minimum the last valid value.
    void SetRange(int minimum, int maximum);
    int GetMinimum() const { return minimum; }
    int GetMaximum() const { return maximum; }
    int LastValid() const { return lastValid; }
    // 0 or 1: which background rectangle it uses.
    void SetFrameStyle(int style) { frameStyle = style; }
    int GetFrameStyle() const { return frameStyle; }

protected:
    void OnTextUpdate() override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    int minimum = 0;
    int maximum = 100;
    int lastValid = 0;
    int frameStyle = 0;
    bool applying = false;  // the rules are rewriting the text
};

}  // namespace ui
