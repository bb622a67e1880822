// Where the label stamp stands over a picture: the date and time on one line near the top right corner,
// the text near the bottom right corner, all scaling with the picture.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

namespace picture {

struct LabelPlacement {
    int fontHeight = 1;
    int fontWidth = 0;  // 0: the font's own width for its height
    QPoint date;
    QPoint time;
    QPoint text;
};

// For a picture of width × height drawn at `zoom` into `rect`, with the lengths of the three strings as
// the stamp counts them (StampLength).
LabelPlacement PlaceLabels(int width, int height, double zoom, const QRect& rect, int dateLength,
                           int timeLength, int textLength);
// Characters outside ASCII count twice, as in the double-byte code page the stamp was laid out for.
int StampLength(const QString& text);

}  // namespace picture
