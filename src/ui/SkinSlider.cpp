/*
 * Draws a horizontal slider from skin bitmaps and turns mouse and keyboard input into a position
 * between minimum and maximum. SliderScale converts between positions and the x of the thumb's
 * centre; painting and dragging share it, so the thumb is drawn where the mouse code expects it.
 * Input ends in SetPos, which clamps, repaints and announces a change, and then Report posts the
 * position to the parent: a dragging message while the thumb moves, a released message after a key
 * or the end of a drag. SetPos called by the program posts nothing.
 */
#include "ui/SkinSlider.h"

#include <QBitmap>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "platform/Window.h"
#include "ui/AccessibleControls.h"
#include "ui/KitMessages.h"

namespace ui {

// Gives the x of the thumb's centre, which travels over the width less one thumb. With width 162,
// thumb 12 and range 0 to 100, position 50 gives 150 * 0.5 + 6 = 81. An empty range puts the thumb
// at the left end instead of dividing by zero.
int SliderScale::PixelOf(int position) const {
    if (maximum == minimum) {
        return thumbWidth / 2;
    }
    const double fraction = double(position - minimum) / double(maximum - minimum);
    return int(std::trunc(double(width - thumbWidth) * fraction)) + thumbWidth / 2;
}

// Inverse of PixelOf, but both truncate, so a round trip may land one lower. With an odd thumb
// width the far right can give slightly more than maximum, which SetPos cuts off.
int SliderScale::ValueAt(int x) const {
    if (width == thumbWidth) {
        return minimum;
    }
    const double fraction = double(x - thumbWidth / 2) / double(width - thumbWidth);
    return int(std::trunc(fraction * double(maximum - minimum) + minimum));
}

CSkinSlider::CSkinSlider(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

// Takes the size of the channel bitmap as the control's own size, unless that bitmap is empty; the
// last argument is ignored.
void CSkinSlider::SetChannel(int channel, int activeChannel, bool) {
    channelBitmap = SkinBitmap(channel);
    activeChannelBitmap = SkinBitmap(activeChannel);
    if (const QSize size = channelBitmap.Size(); !size.isEmpty()) {
        resize(size);
    }
    updateGeometry();
    update();
}

void CSkinSlider::SetThumb(int thumb, int dragThumb, bool transparent) {
    thumbBitmap = SkinBitmap(thumb);
    dragThumbBitmap = SkinBitmap(dragThumb);
    thumbTransparent = transparent;
    update();
}

// Leaves the position alone, even if it is now out of range; the next SetPos clamps it.
void CSkinSlider::SetRange(int newMinimum, int newMaximum, bool redraw) {
    minimum = newMinimum;
    maximum = newMaximum;
    if (redraw) {
        update();
    }
}

void CSkinSlider::SetPos(int value) {
    const int before = position;
    position = std::max(std::min(value, maximum), minimum);
    update();
    if (position != before) {
        AnnounceValueChange(this, position);
    }
}

void CSkinSlider::StepTo(int value) {
    SetPos(value);
    Report(ui::kMsgSliderReleased);
}

SliderScale CSkinSlider::Scale() const {
    return {width(), thumbBitmap.Size().width(), minimum, maximum};
}

QSize CSkinSlider::sizeHint() const {
    const QSize channel = channelBitmap.Size();
    return channel.isEmpty() ? QSize(162, 14) : channel;
}

QPixmap CSkinSlider::ThumbPixmap() const {
    const SkinBitmap& bitmap = dragging && dragThumbBitmap.Exists() ? dragThumbBitmap : thumbBitmap;
    QPixmap pixmap = bitmap.For(this);
    if (thumbTransparent && !pixmap.isNull()) {
        // The top left pixel's colour is the key: pixels of that colour become transparent.
        const QColor key = pixmap.toImage().pixelColor(0, 0);
        pixmap.setMask(pixmap.createMaskFromColor(key, Qt::MaskInColor));
    }
    return pixmap;
}

namespace {

// Copies the columns [x0, x1) of `pixmap` to the same place on the control.
void DrawColumns(QPainter& painter, const QPixmap& pixmap, int x0, int x1) {
    if (pixmap.isNull() || x1 <= x0) {
        return;
    }
    // The target is in logical pixels and the source in device pixels: at ratio 2, columns 0 to 81
    // come from source columns 0 to 162.
    const qreal ratio = pixmap.devicePixelRatio();
    const qreal height = pixmap.height() / ratio;
    painter.drawPixmap(QRectF(x0, 0, x1 - x0, height), pixmap,
                       QRectF(x0 * ratio, 0, (x1 - x0) * ratio, pixmap.height()));
}

}  // namespace

void CSkinSlider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPixmap& channel = channelBitmap.For(this);
    const QPixmap& active = activeChannelBitmap.For(this);
    const SliderScale scale = Scale();
    // The active channel runs up to the thumb's centre. The clamp matters when the position lies
    // outside a newly set range.
    const int split = std::clamp(scale.PixelOf(position), 0, width());
    if (isEnabled() && !active.isNull()) {
        DrawColumns(painter, active, 0, split);
        DrawColumns(painter, channel, split, width());
    } else {
        DrawColumns(painter, channel, 0, width());
    }
    if (isEnabled() && thumbBitmap.Exists()) {
        painter.drawPixmap(scale.PixelOf(position) - scale.thumbWidth / 2, 0, ThumbPixmap());
    }
}

void CSkinSlider::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(e);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    dragging = true;
    const SliderScale scale = Scale();
    const int x = e->position().toPoint().x();
    const int thumbCentre = scale.PixelOf(position);
    // A press on the thumb keeps its distance from the centre, so the thumb does not jump: centre
    // 81 and x 84 give offset 3. A press elsewhere gives offset 0 and brings the centre to the
    // pointer.
    dragOffset = std::abs(x - thumbCentre) > scale.thumbWidth / 2 ? 0 : x - thumbCentre;
    DragTo(x);
    update();
}

void CSkinSlider::mouseMoveEvent(QMouseEvent* e) {
    if (dragging) {
        DragTo(e->position().toPoint().x());
    }
}

void CSkinSlider::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !dragging) {
        QWidget::mouseReleaseEvent(e);
        return;
    }
    dragging = false;
    update();
    Report(ui::kMsgSliderReleased);
}

// Reports only real changes: holding the thumb past the channel's end stays silent.
void CSkinSlider::DragTo(int x) {
    const SliderScale scale = Scale();
    const int limited =
        std::min(std::max(x - dragOffset, scale.thumbWidth / 2), width() - scale.thumbWidth / 2);
    // Keeps a press on a resting thumb from changing the value through truncation. With width 162,
    // thumb 12 and range 0 to 100, position 1 is drawn at 7, but ValueAt(7) gives 0.
    if (limited == scale.PixelOf(position)) {
        return;
    }
    const int before = position;
    SetPos(scale.ValueAt(limited));
    if (position != before) {
        Report(ui::kMsgSliderDragging);
    }
}

void CSkinSlider::keyPressEvent(QKeyEvent* e) {
    int target = 0;
    switch (e->key()) {
        case Qt::Key_PageUp:
            target = position - kPageStep;
            break;
        case Qt::Key_PageDown:
            target = position + kPageStep;
            break;
        case Qt::Key_End:
            target = maximum;
            break;
        case Qt::Key_Home:
            target = minimum;
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            target = position + 1;
            break;
        case Qt::Key_Left:
        case Qt::Key_Up:
            target = position - 1;
            break;
        default:
            QWidget::keyPressEvent(e);
            return;
    }
    // The target may lie outside the range, since SetPos clamps it. The released message goes out
    // even if the position stays the same.
    StepTo(target);
}

void CSkinSlider::focusInEvent(QFocusEvent* e) {
    update();
    QWidget::focusInEvent(e);
}

void CSkinSlider::focusOutEvent(QFocusEvent* e) {
    update();
    QWidget::focusOutEvent(e);
}

void CSkinSlider::changeEvent(QEvent* e) {
    if (e->type() == QEvent::EnabledChange) {
        if (!isEnabled()) {
            // Ends the drag without a released message; a mouse release that follows goes to the
            // base class.
            dragging = false;
        }
        update();
    }
    QWidget::changeEvent(e);
}

void CSkinSlider::Report(unsigned msg) {
    platform::PostToParent(this, msg, platform::ControlId(this), position);
}

}  // namespace ui
