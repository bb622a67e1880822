// A drop-down list drawn from bitmaps (normal, pressed, hover over the arrow, disabled). Posts 0x800
// (wParam = control id) to its parent window when the user picks an item. Libraries fill it through
// platform::ListControl, which never notifies.
#pragma once

#include <QComboBox>

#include "platform/ListControl.h"
#include "ui/SkinBitmap.h"

namespace ui {

class CSkinComboBox : public QComboBox, public platform::ListControl {
    Q_OBJECT
public:
    enum State : int { kNormal = 0, kPressed = 1, kHover = 2 };
    static constexpr int kArrowWidth = 20;

    explicit CSkinComboBox(QWidget* parent = nullptr);

    // A missing disabled bitmap means the normal one.
    void SetBitmaps(int normal, int pressed, int hover, int disabled);
    void SetShowText(bool on);
    void SetCentredText(bool on);
    int State() const { return state; }
    // Where the closed list draws its current choice, and in which font; an empty rectangle when it
    // shows no text.
    QRect TextRect() const;
    QFont TextFont() const;
    // True when `x` lies in the arrow area of a list `width` wide.
    static bool InArrowArea(int x, int width) { return x >= width - kArrowWidth && x < width; }

    // platform::ListControl
    void ResetContent() override;
    int AddString(const QString& text) override;
    int GetCount() const override { return count(); }
    int GetCurSel() const override { return currentIndex(); }
    void SetCurSel(int index) override;
    QString GetItemText(int index) const override { return itemText(index); }

    QSize sizeHint() const override;
    // The list opens at least as wide as its longest entry (a picture's name may be longer than the box).
    void showPopup() override;
    void hidePopup() override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void SetState(int newState);

    StateBitmaps bitmaps;
    int state = kNormal;
    bool showText = true;
    bool centredText = false;
};

}  // namespace ui
