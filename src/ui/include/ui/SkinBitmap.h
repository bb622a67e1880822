// A numbered bitmap of the catalogue, loaded at the pixel ratio of the widget that draws it.
#pragma once

#include <QImage>
#include <QPixmap>

class QPainter;
class QRect;
class QWidget;

namespace ui {

class SkinBitmap {
public:
    SkinBitmap() = default;
    explicit SkinBitmap(int id) : id(id) {}

    int Id() const { return id; }
    // False for 0 and for numbers the catalogue does not know.
    bool Exists() const;
    QSize Size() const;
    // The bitmap drawn for `widget`; reloaded when the widget moves to a screen of another ratio.
    const QPixmap& For(const QWidget* widget) const;
    // The bitmap drawn anew for a control that stretches it over `size`: crisp where scaling would blur.
    const QImage& StretchedFor(const QWidget* widget, QSize size) const;

private:
    int id = 0;
    mutable QPixmap cached;
    mutable qreal cachedRatio = 0;
    mutable QImage stretched;
    mutable QSize stretchedSize;
    mutable qreal stretchedRatio = 0;
};

// The four bitmaps of a control with states. A missing disabled bitmap means the normal one.
struct StateBitmaps {
    SkinBitmap normal, pressed, hover, disabled;

    void Set(int normalId, int pressedId, int hoverId, int disabledId) {
        normal = SkinBitmap(normalId);
        pressed = SkinBitmap(pressedId);
        hover = SkinBitmap(hoverId);
        disabled = SkinBitmap(disabledId != 0 ? disabledId : normalId);
    }
};

// Fills `rect` with the button-face colour: the look of a state that has no bitmap.
void FillButtonFace(QPainter& painter, const QRect& rect);

}  // namespace ui
