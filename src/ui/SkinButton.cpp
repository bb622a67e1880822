/*
 * Paints push buttons, check boxes and radio buttons from state bitmaps and reports clicks to the
 * parent. Radio buttons are made exclusive here: a newly checked one takes a rising stamp and
 * posts ClearByGroup to the other skinned buttons that GroupOf finds. Groups come from the order
 * of the parent's children and the group-start property, so both must be right for the clearing to
 * reach the right buttons.
 */
#include "ui/SkinButton.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/Window.h"
#include "ui/SystemColors.h"

namespace ui {
namespace {

const char* const kGroupStartProperty = "ui.groupStart";

}  // namespace

CSkinButton::CSkinButton(QWidget* parent, int checkKind) : QAbstractButton(parent), checkKind(checkKind) {
    setCheckable(checkKind != kPushButton);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this,
            [this] { platform::NotifyParent(this, platform::kClicked); });
}

int CSkinButton::CheckKindFromStyle(unsigned buttonStyle) {
    // Both bits of a mask must be set, and the check box is tested first: 0x3 gives a check box,
    // 0x9 a radio button, 0xB a check box, and 0x1 alone a push button.
    if ((buttonStyle & 0x3u) == 0x3u) {
        return kCheckBox;
    }
    if ((buttonStyle & 0x9u) == 0x9u) {
        return kRadioButton;
    }
    return kPushButton;
}

void CSkinButton::SetSkin(int normal, int pressed, int hover, int disabled, int margin) {
    bitmaps.Set(normal, pressed, hover, disabled);
    textMargin = std::max(margin, 0);
    updateGeometry();
    update();
}

void CSkinButton::SetAlignRight(bool on) {
    alignRight = on;
    update();
}

void CSkinButton::SetTooltipText(const QString& text) {
    setToolTip(text);
}

void CSkinButton::ClearByGroup(quint64 senderCheckedAt) {
    // Clears arrive late, so one from a button checked earlier than this one is ignored. If A is
    // checked with stamp 1 and B with stamp 2 before the queue runs, A is cleared by 2, while B
    // ignores 1 and stays checked.
    if (isChecked() && checkedAt < senderCheckedAt) {
        setChecked(false);
    }
}

QSize CSkinButton::sizeHint() const {
    const QSize bitmap = bitmaps.normal.Size();
    if (!bitmap.isEmpty()) {
        return bitmap;
    }
    const QSize text = fontMetrics().size(Qt::TextSingleLine, this->text());
    // Used when there is no normal bitmap: a caption of 40 by 16 with margin 0 gives 52 by 24, and
    // the height never drops below 22.
    return {text.width() + 2 * (textMargin + 2) + 8, std::max(text.height() + 8, 22)};
}

void CSkinButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    QRect t = TextRect();
    const int flags =
        Qt::TextSingleLine | Qt::AlignVCenter | (alignRight ? Qt::AlignRight : Qt::AlignHCenter);

    const auto drawBitmap = [&](const SkinBitmap& bitmap) {
        const QPixmap& pixmap = bitmap.For(this);
        const QSize drawn = pixmap.deviceIndependentSize().toSize();
        if (pixmap.isNull()) {
            FillButtonFace(painter, r);
        } else if (drawn.width() < r.width() || drawn.height() < r.height()) {
            // A button laid out wider than its bitmap (a long caption) gets the bitmap drawn to its size.
            painter.drawImage(r, bitmap.StretchedFor(this, r.size()));
        } else {
            painter.drawPixmap(r.topLeft(), pixmap);  // unscaled, from the top-left corner
        }
    };

    if (!isEnabled()) {
        drawBitmap(bitmaps.disabled);
        // The light copy goes first and the grey one over it, one pixel up and left, which gives
        // the engraved look of disabled text.
        painter.setPen(ButtonHighlightColor());
        painter.drawText(t, flags, text());
        painter.setPen(GrayTextColor());
        painter.drawText(t.translated(-1, -1), flags, text());
        return;
    }
    if (isDown() || isChecked()) {
        drawBitmap(bitmaps.pressed);
        // The caption moves with the pressed picture, and stays shifted for as long as the button
        // is checked.
        t.translate(1, 1);
    } else {
        drawBitmap(hover && bitmaps.hover.Exists() ? bitmaps.hover : bitmaps.normal);
    }
    painter.setPen(ButtonTextColor());
    painter.drawText(t, flags, text());
}

void CSkinButton::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && hover) {
        hover = false;
    }
    QAbstractButton::mousePressEvent(e);
}

void CSkinButton::mouseMoveEvent(QMouseEvent* e) {
    // A press turns hover off and a release inside the button brings no new enter event, so the
    // next move has to turn it on again.
    if (!isDown() && !(e->buttons() & Qt::LeftButton) && !hover && rect().contains(e->position().toPoint())) {
        hover = true;
        update();
    }
    QAbstractButton::mouseMoveEvent(e);
}

void CSkinButton::enterEvent(QEnterEvent* e) {
    if (!isDown()) {
        hover = true;
        update();
    }
    QAbstractButton::enterEvent(e);
}

void CSkinButton::leaveEvent(QEvent* e) {
    hover = false;
    update();
    QAbstractButton::leaveEvent(e);
}

void CSkinButton::focusOutEvent(QFocusEvent* e) {
    QAbstractButton::focusOutEvent(e);
    if (isDown()) {
        setDown(false);
    }
}

// Set by the program (even with its signals blocked): a checked radio button clears its group.
void CSkinButton::checkStateSet() {
    if (checkKind == kRadioButton && isChecked()) {
        MarkChecked();
        PostGroupClear();
    }
}

// Clicked or keyed: a check box toggles, a radio button checks itself and clears its group.
void CSkinButton::nextCheckState() {
    // Qt does not call checkStateSet for a setChecked made inside nextCheckState, so the stamp and
    // the clearing are repeated here.
    if (checkKind == kRadioButton) {
        setChecked(true);
        MarkChecked();
        PostGroupClear();
    } else {
        setChecked(!isChecked());
    }
}

void CSkinButton::MarkChecked() {
    // One counter serves all the buttons, which is what makes their stamps comparable.
    static quint64 checks = 0;
    checkedAt = ++checks;
}

// Posted, as the message is: the others change after this click has been handled.
void CSkinButton::PostGroupClear() {
    for (QWidget* other : GroupOf(this)) {
        auto* button = qobject_cast<CSkinButton*>(other);
        if (button == nullptr || button == this) {
            continue;
        }
        // The stamp is copied now, so checking the sender again later does not change this
        // message. With the target as context, Qt drops the call if that button is destroyed
        // first.
        QMetaObject::invokeMethod(
            button, [button, sent = checkedAt] { button->ClearByGroup(sent); }, Qt::QueuedConnection);
    }
}

void SetGroupStart(QWidget* control, bool start) {
    control->setProperty(kGroupStartProperty, start);
}

bool IsGroupStart(const QWidget* control) {
    return control->property(kGroupStartProperty).toBool();
}

QList<QWidget*> GroupOf(QWidget* control) {
    QWidget* parent = control->parentWidget();
    if (parent == nullptr) {
        return {control};
    }
    // The list is in child order, which raise() and lower() on a sibling also change.
    const QList<QWidget*> siblings = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const qsizetype self = siblings.indexOf(control);
    qsizetype first = self;
    // Walks back to the nearest flagged control, or to the first child if there is none. With
    // flags on children 1 and 4, child 3 yields children 1 to 3.
    while (first > 0 && !IsGroupStart(siblings[first])) {
        --first;
    }
    qsizetype end = self + 1;
    while (end < siblings.size() && !IsGroupStart(siblings[end])) {
        ++end;
    }
    return siblings.mid(first, end - first);
}

}  // namespace ui
