// The page tabs of the control column: one bitmap per selected tab covers the whole strip. A change of
// tab by the user reaches the parent window as a selection-change command.
#pragma once

#include <QTabBar>
#include <array>

#include "ui/SkinBitmap.h"

namespace ui {

class CSkinTabCtrl : public QTabBar {
    Q_OBJECT
public:
    explicit CSkinTabCtrl(QWidget* parent = nullptr);

    // The strip's bitmap with the first, second and third tab selected.
    void SetBitmaps(int first, int second, int third);
    void SetMinTabWidth(int width);
    // Selects a tab without notifying the parent.
    void SetCurSel(int index);
    int GetCurSel() const { return currentIndex(); }

    // Where the strip bitmap goes, given tab 0's rectangle: it spans three tabs.
    static QRect StripRect(const QRect& firstTab);
    // The text rectangle of a tab: the selected one is 1 pixel wider on each side and 2 pixels higher.
    static QRect TextRect(const QRect& tab, bool selected);
    // The bold font the captions are drawn in.
    static QFont TabFont();

protected:
    void paintEvent(QPaintEvent* e) override;
    QSize tabSizeHint(int index) const override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    std::array<SkinBitmap, 3> bitmaps;
    int minTabWidth = 0;
    bool byUser = false;  // the change under way comes from the user's input
};

}  // namespace ui
