#include "ui/SkinTabCtrl.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

#include "platform/Window.h"

namespace ui {

CSkinTabCtrl::CSkinTabCtrl(QWidget* parent) : QTabBar(parent) {
    setDrawBase(false);
    setExpanding(false);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QTabBar::currentChanged, this, [this] {
        if (byUser) {
            platform::NotifyParent(this, platform::kSelChange);
        }
    });
}

void CSkinTabCtrl::SetBitmaps(int first, int second, int third) {
    bitmaps = {SkinBitmap(first), SkinBitmap(second), SkinBitmap(third)};
    update();
}

void CSkinTabCtrl::SetMinTabWidth(int width) {
    minTabWidth = width;
    updateGeometry();
}

void CSkinTabCtrl::SetCurSel(int index) {
    setCurrentIndex(index);
}

// Only the user's clicks, keys and wheel turns notify; tabs added or selected by the program do not.
void CSkinTabCtrl::mousePressEvent(QMouseEvent* e) {
    byUser = true;
    QTabBar::mousePressEvent(e);
    byUser = false;
}

void CSkinTabCtrl::keyPressEvent(QKeyEvent* e) {
    byUser = true;
    QTabBar::keyPressEvent(e);
    byUser = false;
}

void CSkinTabCtrl::wheelEvent(QWheelEvent* e) {
    byUser = true;
    QTabBar::wheelEvent(e);
    byUser = false;
}

QRect CSkinTabCtrl::StripRect(const QRect& firstTab) {
    return {firstTab.left() - 1, firstTab.top() - 2, 3 * firstTab.width(), firstTab.height() + 3};
}

QRect CSkinTabCtrl::TextRect(const QRect& tab, bool selected) {
    return selected ? tab.adjusted(-1, -2, 1, 0) : tab;
}

QFont CSkinTabCtrl::TabFont() {
    QFont bold = QApplication::font("QMenu");
    bold.setFamily(QStringLiteral("Arial"));
    bold.setWeight(QFont::Bold);
    return bold;
}

// As wide as the caption drawn in the tab's own font needs, and at least the strip's share: the style's
// padding for a plain tab would push longer captions (English ones) past the column.
QSize CSkinTabCtrl::tabSizeHint(int index) const {
    constexpr int kTextPadding = 8;
    QSize hint = QTabBar::tabSizeHint(index);
    const int text = QFontMetrics(TabFont()).horizontalAdvance(tabText(index)) + kTextPadding;
    hint.setWidth(std::max(text, minTabWidth));
    return hint;
}

void CSkinTabCtrl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(199, 204, 211));
    if (count() == 0) {
        return;
    }
    const int selected = currentIndex();
    if (selected >= 0 && selected < int(bitmaps.size())) {
        const QRect target = StripRect(tabRect(0));
        const QImage& strip = bitmaps[selected].StretchedFor(this, target.size());
        if (!strip.isNull()) {
            painter.drawImage(target, strip);
        }
    }
    painter.setFont(TabFont());
    painter.setPen(Qt::black);
    for (int i = 0; i < count(); ++i) {
        painter.drawText(TextRect(tabRect(i), i == selected), Qt::AlignCenter | Qt::TextSingleLine,
                         tabText(i).left(255));
    }
}

}  // namespace ui
