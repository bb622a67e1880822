// A bitmap bar with two thumbs below it for a lower and an upper value in 0..maximum (levels). Posts
// 0x910 (wParam = control id) to its parent window while a thumb is dragged.
#pragma once

#include "platform/Window.h"

class QLabel;

namespace ui {

// Which thumb a press at `x`/`y` takes, given where the thumbs stand.
enum class RangeThumb { kNone = 0, kLower = 1, kUpper = 2 };

class CSkinRangeSlider : public platform::Window {
    Q_OBJECT
public:
    static constexpr int kBarId = 2020;
    static constexpr int kLowerThumbId = 2021;
    static constexpr int kUpperThumbId = 2022;

    explicit CSkinRangeSlider(QWidget* parent = nullptr);

    // Builds the bar and the thumbs from their resource numbers inside `rect` of `parent`.
    bool Create(QWidget* parent, const QRect& rect, int id, int bar, int lowerThumb, int upperThumb);
    // The range is 0..maximum; both values go to its ends.
    void SetRange(int minimum, int maximum);
    // False and no change when lower > upper; else both are limited to the range.
    bool SetValues(int lower, int upper);
    int GetLower() const { return lower; }
    int GetUpper() const { return upper; }
    int GetMaximum() const { return maximum; }
    RangeThumb Dragged() const { return dragged; }
    // Moves one thumb as a drag does (never past the other one) and tells the parent window.
    void MoveThumb(RangeThumb thumb, int value);
    // The image of a thumb: assistive technology presents each thumb as a slider of its own.
    QWidget* ThumbImage(RangeThumb thumb) const;

    // Left edge of a thumb `thumbWidth` wide standing at `value` on a bar from `barLeft` to `barRight`.
    static int ThumbLeft(int barLeft, int barRight, int maximum, int value, int thumbWidth);
    // The value under `x` on that bar.
    static int ValueAt(int barLeft, int barRight, int maximum, int x);
    // The thumb a press takes: with both values at 0 the upper one, both at the maximum the lower one,
    // else the one whose rectangle holds the point (lower first).
    static RangeThumb ChooseThumb(int lower, int upper, int maximum, bool inLower, bool inUpper);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void PlaceThumbs();
    void AnnounceChanges(int oldLower, int oldUpper);

    QLabel* barImage = nullptr;
    QLabel* lowerImage = nullptr;
    QLabel* upperImage = nullptr;
    int maximum = 255;
    int lower = 0;
    int upper = 255;
    RangeThumb dragged = RangeThumb::kNone;
    QPixmap background;
};

}  // namespace ui
