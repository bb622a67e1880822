/*
 * A drop-down list whose closed box is drawn from state bitmaps, while Qt still runs the popup and
 * the selection. Mouse, focus and popup events feed SetState, which picks the picture for the next
 * paint. A user's choice is reported to the parent twice, as a notification and as a posted
 * message, whereas the methods that change the list from code block signals.
 */
#include "ui/SkinComboBox.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

#include "platform/Window.h"
#include "ui/KitMessages.h"

namespace ui {

CSkinComboBox::CSkinComboBox(QWidget* parent) : QComboBox(parent) {
    setMouseTracking(true);
    // `activated` is the user's choice only; the program's own changes stay silent.
    connect(this, &QComboBox::activated, this, [this] {
        SetState(kNormal);
        platform::NotifyParent(this, platform::kSelChange);
        platform::PostToParent(this, ui::kMsgComboSelChange, platform::ControlId(this), 0);
    });
}

void CSkinComboBox::SetBitmaps(int normal, int pressed, int hover, int disabled) {
    bitmaps.Set(normal, pressed, hover, disabled);
    updateGeometry();
    update();
}

void CSkinComboBox::SetShowText(bool on) {
    showText = on;
    update();
}

void CSkinComboBox::SetCentredText(bool on) {
    centredText = on;
    update();
}

void CSkinComboBox::ResetContent() {
    const QSignalBlocker block(this);
    clear();
}

int CSkinComboBox::AddString(const QString& text) {
    const QSignalBlocker block(this);
    const int selected = currentIndex();
    addItem(text);
    setCurrentIndex(selected);  // adding to an empty list must not select the item
    return count() - 1;
}

void CSkinComboBox::SetCurSel(int index) {
    const QSignalBlocker block(this);
    // An index outside the list clears the selection: with 3 items, 3 and -5 both become -1.
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
    update();
}

QSize CSkinComboBox::sizeHint() const {
    const QSize bitmap = bitmaps.normal.Size();
    // The bitmap decides the height only; the width still comes from Qt's own hint.
    return bitmap.isEmpty() ? QComboBox::sizeHint() : QSize(QComboBox::sizeHint().width(), bitmap.height());
}

void CSkinComboBox::showPopup() {
    // Widens the popup to its longest entry plus the frame on both sides, so a narrow box does not
    // cut its entries. It has to happen before the base class lays the popup out.
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * view()->frameWidth());
    QComboBox::showPopup();
}

void CSkinComboBox::hidePopup() {
    QComboBox::hidePopup();
    // The popup takes the mouse while open, so the box may not see the release; closing the popup
    // ends the pressed look.
    SetState(kNormal);
}

void CSkinComboBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const StateBitmaps& b = bitmaps;
    const SkinBitmap& bitmap = !isEnabled()        ? b.disabled
                               : state == kPressed ? b.pressed
                               : state == kHover   ? b.hover
                                                   : b.normal;
    // The bitmap covers the list exactly: our lists have no system border for it to overlap, so the
    // classic extra 2 pixels would only cut off the bitmap's own right and bottom edges.
    const QRect target = rect();
    const QImage& image = bitmap.StretchedFor(this, target.size());
    if (image.isNull()) {
        FillButtonFace(painter, rect());
    } else {
        painter.drawImage(target, image);
    }
    if (!showText) {
        return;
    }
    // Set before the text is shortened below, because the elision is measured with the painter's
    // font.
    painter.setFont(TextFont());
    painter.setPen(isEnabled() ? palette().color(QPalette::Text) : QColor(172, 168, 153));
    const int align = Qt::TextSingleLine | Qt::AlignTop | (centredText ? Qt::AlignHCenter : Qt::AlignLeft);
    // A choice longer than the box (a picture's name) ends in a visible "…" rather than cut off.
    const QRect textRect = TextRect();
    painter.drawText(
        textRect, align,
        QFontMetrics(painter.font()).elidedText(currentText(), Qt::ElideRight, textRect.width()));
}

QRect CSkinComboBox::TextRect() const {
    if (!showText) {
        return {};
    }
    // Moving the left edge 10 pixels out shifts centred text 5 pixels left, away from the arrow:
    // in a box 100 wide the centre is 45, not 50. Left-aligned text stops short of the arrow
    // instead.
    return centredText ? rect().adjusted(-10, 3, 0, 0) : rect().adjusted(4, 3, -kArrowWidth, 0);
}

QFont CSkinComboBox::TextFont() const {
    return parentWidget() != nullptr ? parentWidget()->font() : font();
}

void CSkinComboBox::mousePressEvent(QMouseEvent* e) {
    // Only the arrow area shows the pressed picture, though the base class gets the press wherever
    // it lands. The state is set first because that call may open the popup.
    if (e->button() == Qt::LeftButton && InArrowArea(e->position().toPoint().x(), width())) {
        SetState(kPressed);
    }
    QComboBox::mousePressEvent(e);
}

void CSkinComboBox::mouseMoveEvent(QMouseEvent* e) {
    // Moves with the left button held are left out, so dragging does not replace the pressed
    // picture.
    if (!(e->buttons() & Qt::LeftButton)) {
        SetState(InArrowArea(e->position().toPoint().x(), width()) ? kHover : kNormal);
    }
    QComboBox::mouseMoveEvent(e);
}

void CSkinComboBox::mouseReleaseEvent(QMouseEvent* e) {
    SetState(kNormal);
    QComboBox::mouseReleaseEvent(e);
}

void CSkinComboBox::leaveEvent(QEvent* e) {
    SetState(kNormal);
    QComboBox::leaveEvent(e);
}

void CSkinComboBox::focusInEvent(QFocusEvent* e) {
    SetState(kNormal);
    QComboBox::focusInEvent(e);
}

void CSkinComboBox::focusOutEvent(QFocusEvent* e) {
    SetState(kNormal);
    QComboBox::focusOutEvent(e);
}

void CSkinComboBox::SetState(int newState) {
    // Mouse moves call this constantly, so it repaints only on a real change.
    if (state != newState) {
        state = newState;
        update();
    }
}

}  // namespace ui
