// The label stamp over a picture: its text, colour and whether the date and time show, and where it stands:
// the date and time on one line near the top right corner, the text near the bottom right corner, all
// scaling with the picture.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <ctime>

class QPainter;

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

class LabelStamp {
public:
    const QString& Text() const { return text; }
    void SetText(const QString& value) { text = value; }
    const QColor& Colour() const { return colour; }
    void SetColour(const QColor& value) { colour = value; }
    // 1 when the picture's date (time) shows, 0 otherwise.
    int ShowDate() const { return showDate; }
    void SetShowDate(int flag) { showDate = flag; }
    int ShowTime() const { return showTime; }
    void SetShowTime(int flag) { showTime = flag; }
    // No text, no date, no time; the colour stays.
    void Clear();

    // Date, time and text of a picture of `pictureSize` taken at `when`, drawn into `rect` at `zoom`.
    void Draw(QPainter& painter, const QRect& rect, const QSize& pictureSize, float zoom,
              std::time_t when) const;

private:
    QString text;
    QColor colour{255, 0, 0};
    int showDate = 0;
    int showTime = 0;
};

}  // namespace picture
