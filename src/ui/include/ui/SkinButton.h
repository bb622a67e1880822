// Bitmap-drawn push button, check box and radio button.
#pragma once

#include <QAbstractButton>

#include "ui/SkinBitmap.h"

namespace ui {

class CSkinButton : public QAbstractButton {
    Q_OBJECT
public:
    // Where the caption is drawn; a caption wider than this is cut off.
    QRect TextRect() const { return rect().adjusted(textMargin + 2, 0, -(textMargin + 2), 0); }
    enum CheckKind : int { kPushButton = 0, kCheckBox = 2, kRadioButton = 4 };

    explicit CSkinButton(QWidget* parent = nullptr, int checkKind = kPushButton);

    // The kind a button style names: both low bits set is an automatic check box, bits 0 and 3 an
    // automatic radio button, anything else a push button.
    static int CheckKindFromStyle(unsigned buttonStyle);

    // Resource numbers (0 = none). Without a disabled bitmap the normal one is used when disabled.
    // A negative margin counts as 0.
    void SetSkin(int normal, int pressed, int hover, int disabled, int margin);
    void SetAlignRight(bool on);
    void SetTooltipText(const QString& text);

    // A push button always stays unchecked; a radio button that becomes checked clears the others of
    // its group.
    void SetCheck(bool on) { setChecked(on); }
    bool GetCheck() const { return isChecked(); }
    int GetCheckKind() const { return checkKind; }
    bool IsHover() const { return hover; }

    // Message 0x500 from another radio button of the group, checked at `senderCheckedAt`: unchecks this
    // one unless it was checked later (the latest check of a group wins, however the messages queue up).
    void ClearByGroup(quint64 senderCheckedAt);

    // What pressing the button once does, for assistive technology: a click by default.
    virtual void Activate() { click(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void checkStateSet() override;
    void nextCheckState() override;

private:
    void MarkChecked();
    void PostGroupClear();

    bool alignRight = false;
    int checkKind = kPushButton;
    bool hover = false;
    StateBitmaps bitmaps;
    int textMargin = 0;
    quint64 checkedAt = 0;  // when this button last became checked, in the order of all checks
};

// Dialog groups: a control marked as group start begins a new group among its siblings, the way the
// group flag of a dialog template does.
void SetGroupStart(QWidget* control, bool start);
bool IsGroupStart(const QWidget* control);
// The siblings in `control`'s group, in creation order, `control` included.
QList<QWidget*> GroupOf(QWidget* control);

}  // namespace ui
