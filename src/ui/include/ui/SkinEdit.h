// An edit box drawn over a bitmap instead of a frame. Sends 0x300 (wParam = control id) to its parent
// window whenever its text changes.
#pragma once

#include <QLineEdit>

#include "ui/SkinBitmap.h"

namespace ui {

class CSkinEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CSkinEdit(QWidget* parent = nullptr);

    // Enabled and disabled backgrounds; a missing disabled bitmap means the enabled one.
    void SetBitmaps(int enabled, int disabled);
    // When on, a click hands the focus to the edit's grandparent: the box can be read, not typed into.
    void SetFocusAway(bool on) { focusAway = on; }

protected:
    // Every text change, typed or set; the default reports 0x300.
    virtual void OnTextUpdate();

    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    SkinBitmap normalBitmap;
    SkinBitmap disabledBitmap;
    bool focusAway = false;
};

}  // namespace ui
