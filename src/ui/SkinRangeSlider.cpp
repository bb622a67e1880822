/*
 * Lets the user pick a lower and an upper value between 0 and a maximum by dragging two thumbs
 * along a bar. A left press chooses the thumb, each mouse move turns the pointer's x into a value,
 * and MoveThumb stores it through SetValues and posts a message to the parent. The thumbs are
 * child labels whose geometry serves both display and hit testing, so PlaceThumbs must follow a
 * change of lower, upper or maximum. Values set by the program are announced to assistive
 * technology but post no message.
 */
#include "ui/SkinRangeSlider.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "platform/Window.h"
#include "res/Bitmaps.h"
#include "res/StringIds.h"
#include "res/Strings.h"
#include "ui/AccessibleControls.h"
#include "ui/KitMessages.h"
#include "ui/SkinFile.h"

namespace ui {
namespace {

QLabel* MakeImage(QWidget* parent, int controlId) {
    auto* label = new QLabel(parent);
    // Lets presses on the images reach the slider, which does the hit testing itself.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    platform::SetControlId(label, controlId);
    return label;
}

void ShowBitmap(QLabel* label, int bitmapId, QPoint at) {
    const QSize size = res::BitmapSize(bitmapId);
    label->setPixmap(res::LoadBitmap(bitmapId, label->devicePixelRatioF()));
    label->setGeometry(QRect(at, size));
}

}  // namespace

CSkinRangeSlider::CSkinRangeSlider(QWidget* parent) : platform::Window(parent) {
    barImage = MakeImage(this, kBarId);
    lowerImage = MakeImage(this, kLowerThumbId);
    upperImage = MakeImage(this, kUpperThumbId);
    lowerImage->setAccessibleName(res::LoadString(res::kStrNameRangeLow));
    upperImage->setAccessibleName(res::LoadString(res::kStrNameRangeHigh));
    background = LoadSkinFile(kPanelSmallBackground);
}

bool CSkinRangeSlider::Create(QWidget* parent, const QRect& rect, int id, int bar, int lowerThumb,
                              int upperThumb) {
    if (parent == nullptr) {
        return false;
    }
    setParent(parent);
    setGeometry(rect);
    platform::SetControlId(this, id);
    const QSize barSize = res::BitmapSize(bar);
    const int lowerWidth = res::BitmapSize(lowerThumb).width();
    // The bar starts half a thumb in, so that a thumb centred on value 0 still fits: with a thumb
    // 12 wide the bar starts at 6 and the thumb at 6 - 6 = 0.
    ShowBitmap(barImage, bar, {lowerWidth / 2, 0});
    ShowBitmap(lowerImage, lowerThumb, {0, barSize.height()});
    ShowBitmap(upperImage, upperThumb, {barSize.width(), barSize.height()});
    // Replaces the provisional x of both thumbs; it reads the image widths, so the bitmaps must be
    // set before.
    PlaceThumbs();
    show();
    return true;
}

// The first argument is ignored, as the scale starts at 0. Both thumbs go to the ends of the new
// range, and a negative maximum counts as 0.
void CSkinRangeSlider::SetRange(int, int newMaximum) {
    const int oldLower = lower;
    const int oldUpper = upper;
    maximum = std::max(newMaximum, 0);
    lower = 0;
    upper = maximum;
    PlaceThumbs();
    AnnounceChanges(oldLower, oldUpper);
}

// Crossed values are refused as a whole and leave both thumbs where they were; values outside 0 to
// maximum are clamped.
bool CSkinRangeSlider::SetValues(int newLower, int newUpper) {
    if (newLower > newUpper) {
        return false;
    }
    const int oldLower = lower;
    const int oldUpper = upper;
    lower = std::clamp(newLower, 0, maximum);
    upper = std::clamp(newUpper, 0, maximum);
    PlaceThumbs();
    repaint();
    AnnounceChanges(oldLower, oldUpper);
    return true;
}

void CSkinRangeSlider::MoveThumb(RangeThumb thumb, int value) {
    if (thumb == RangeThumb::kLower) {
        SetValues(value, upper);
    } else if (thumb == RangeThumb::kUpper) {
        SetValues(lower, value);
    }
    // Posted even when SetValues refused the move or the value stayed the same.
    platform::PostToParent(this, ui::kMsgRangeSliderMoved, platform::ControlId(this), 0);
}

QWidget* CSkinRangeSlider::ThumbImage(RangeThumb thumb) const {
    switch (thumb) {
        case RangeThumb::kLower:
            return lowerImage;
        case RangeThumb::kUpper:
            return upperImage;
        case RangeThumb::kNone:
            break;
    }
    return nullptr;
}

void CSkinRangeSlider::AnnounceChanges(int oldLower, int oldUpper) {
    if (lower != oldLower) {
        AnnounceValueChange(lowerImage, lower);
    }
    if (upper != oldUpper) {
        AnnounceValueChange(upperImage, upper);
    }
}

int CSkinRangeSlider::ThumbLeft(int barLeft, int barRight, int maximum, int value, int thumbWidth) {
    // The whole-number step below can fall short of the bar's end, so the maximum is placed there
    // directly. With a bar from 0 to 100 and maximum 30 the step is 3: value 29 is centred at 87,
    // value 30 at 100.
    if (value == maximum) {
        return barRight - thumbWidth / 2;
    }
    const int step = maximum == 0 ? 0 : (barRight - barLeft) / maximum;
    return barLeft + step * value - thumbWidth / 2;
}

int CSkinRangeSlider::ValueAt(int barLeft, int barRight, int maximum, int x) {
    const int span = barRight - barLeft;
    if (span <= 0) {
        return 0;
    }
    // Clamping first keeps a pointer beyond the bar at 0 or maximum. With a bar from 10 to 110,
    // maximum 50 and x 35 this gives 25 * 50 / 100 = 12, rounded down.
    return std::clamp(x - barLeft, 0, span) * maximum / span;
}

// When both thumbs meet at an end, only one of them can still move away, so that one is chosen
// wherever the press falls. Elsewhere the press must hit a thumb, and the lower one wins where
// they overlap.
RangeThumb CSkinRangeSlider::ChooseThumb(int lower, int upper, int maximum, bool inLower, bool inUpper) {
    if (lower == upper && upper == maximum) {
        return RangeThumb::kLower;
    }
    if (lower == upper && upper == 0) {
        return RangeThumb::kUpper;
    }
    if (inLower) {
        return RangeThumb::kLower;
    }
    return inUpper ? RangeThumb::kUpper : RangeThumb::kNone;
}

void CSkinRangeSlider::PlaceThumbs() {
    const QRect bar = barImage->geometry();
    // QRect::right() would be one pixel less than left plus width.
    const int right = bar.left() + bar.width();
    for (auto [image, value] : {std::pair{lowerImage, lower}, std::pair{upperImage, upper}}) {
        image->move(ThumbLeft(bar.left(), right, maximum, value, image->width()), image->y());
    }
}

void CSkinRangeSlider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawStretched(painter, rect(), background);
}

void CSkinRangeSlider::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        return;
    }
    const QPoint at = e->position().toPoint();
    dragged = ChooseThumb(lower, upper, maximum, lowerImage->geometry().contains(at),
                          upperImage->geometry().contains(at));
}

void CSkinRangeSlider::mouseMoveEvent(QMouseEvent* e) {
    if (dragged == RangeThumb::kNone) {
        return;
    }
    const QRect bar = barImage->geometry();
    MoveThumb(dragged, ValueAt(bar.left(), bar.left() + bar.width(), maximum, e->position().toPoint().x()));
}

void CSkinRangeSlider::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        dragged = RangeThumb::kNone;
    }
}

}  // namespace ui
