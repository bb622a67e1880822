// Horizontal bitmap slider: a two-part channel (active part left of the thumb) and a bitmap thumb. Without
// a thumb it serves as a progress display. Reports to its parent window with 0x28D1 while dragging and
// 0x28D2 on release and after every key step (wParam = control id, lParam = position).
#pragma once

#include <QWidget>

#include "ui/SkinBitmap.h"

namespace ui {

// Where a slider of `width` pixels with a thumb `thumbWidth` wide maps values and pixels.
struct SliderScale {
    int width = 0;
    int thumbWidth = 0;
    int minimum = 0;
    int maximum = 100;

    // The thumb centre of `position`.
    int PixelOf(int position) const;
    // The value under the thumb centre `x`, truncated toward zero.
    int ValueAt(int x) const;
};

class CSkinSlider : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPageStep = 20;

    explicit CSkinSlider(QWidget* parent = nullptr);

    // Loads the channel bitmaps and gives the control the channel's size. The active channel may be 0.
    void SetChannel(int channel, int activeChannel, bool transparent);
    // With `transparent` the colour of the thumb's top-left pixel is left out when it is drawn.
    void SetThumb(int thumb, int dragThumb, bool transparent);
    // Does not re-clamp the position.
    void SetRange(int minimum, int maximum, bool redraw = false);
    void SetPos(int value);
    // Moves the thumb as a key does and reports the new position to the parent window.
    void StepTo(int value);
    int GetPos() const { return position; }
    int GetRangeMin() const { return minimum; }
    int GetRangeMax() const { return maximum; }
    // Disabling ends a drag; a disabled slider shows the plain channel without thumb.
    void Enable(bool on) { setEnabled(on); }
    bool IsDragging() const { return dragging; }
    // Without a thumb the slider only shows progress.
    bool HasThumb() const { return thumbBitmap.Exists(); }

    SliderScale Scale() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void DragTo(int x);
    void Report(unsigned msg);
    QPixmap ThumbPixmap() const;

    int minimum = 0;
    int maximum = 100;
    int position = 0;
    SkinBitmap channelBitmap;
    SkinBitmap activeChannelBitmap;
    SkinBitmap thumbBitmap;
    SkinBitmap dragThumbBitmap;
    bool thumbTransparent = false;
    bool dragging = false;
    int dragOffset = 0;  // from the thumb centre to where the drag began
};

}  // namespace ui
