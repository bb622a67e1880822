#include "ui/SkinEdit.h"

#include <QPainter>

#include "platform/Window.h"
#include "ui/KitMessages.h"

namespace ui {

CSkinEdit::CSkinEdit(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    setTextMargins(3, 0, 3, 0);
    QPalette transparent = palette();
    transparent.setColor(QPalette::Base, Qt::transparent);
    setPalette(transparent);
    connect(this, &QLineEdit::textChanged, this, [this] { OnTextUpdate(); });
    // As with any edit, the parent also hears of typing and of the focus leaving.
    connect(this, &QLineEdit::textEdited, this,
            [this] { platform::NotifyParent(this, platform::kEditChange); });
}

void CSkinEdit::SetBitmaps(int enabled, int disabled) {
    normalBitmap = SkinBitmap(enabled);
    disabledBitmap = SkinBitmap(disabled != 0 ? disabled : enabled);
    update();
}

void CSkinEdit::OnTextUpdate() {
    platform::SendToParent(this, ui::kMsgEditUpdate, platform::ControlId(this), 0);
}

// Our edits have no system border for the bitmap to make room for, so it covers the whole box.
void CSkinEdit::paintEvent(QPaintEvent* e) {
    {
        QPainter painter(this);
        const QImage& bitmap = (isEnabled() ? normalBitmap : disabledBitmap).StretchedFor(this, size());
        if (!bitmap.isNull()) {
            painter.drawImage(rect(), bitmap);
        }
    }
    QLineEdit::paintEvent(e);
}

void CSkinEdit::mousePressEvent(QMouseEvent* e) {
    QLineEdit::mousePressEvent(e);
    update();
    if (focusAway && parentWidget() != nullptr && parentWidget()->parentWidget() != nullptr) {
        parentWidget()->parentWidget()->setFocus(Qt::MouseFocusReason);
    }
}

void CSkinEdit::mouseReleaseEvent(QMouseEvent* e) {
    QLineEdit::mouseReleaseEvent(e);
    update();
}

void CSkinEdit::keyPressEvent(QKeyEvent* e) {
    QLineEdit::keyPressEvent(e);
    update();
}

void CSkinEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    update();
    platform::NotifyParent(this, platform::kKillFocus);
}

}  // namespace ui
