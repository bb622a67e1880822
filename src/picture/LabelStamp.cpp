/*
 * Turns a picture's size, zoom and target rectangle into label positions and paints the date, time
 * and text there. Draw formats the time, counts the strings with StampLength and passes the counts
 * to PlaceLabels, which reckons in character cells instead of real glyph widths. The cell width
 * then comes back as a font stretch, so that the date and time roughly fill the room reserved for
 * them.
 */
#include "picture/LabelStamp.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace picture {

LabelPlacement PlaceLabels(int width, int height, double zoom, const QRect& rect, int dateLength,
                           int timeLength, int textLength) {
    const double w = width * zoom;
    const double h = height * zoom;
    const int left = rect.left();
    // One past the last column; QRect::right() would be one less.
    const int right = rect.left() + rect.width();
    const int bottom = rect.top() + rect.height();
    LabelPlacement placement;
    placement.fontHeight = static_cast<int>(std::max(h * 0.03, 1.0));
    placement.fontWidth = static_cast<int>(w * 0.02);
    const double pitch = std::max(w * 0.02, 1.0);
    const int top = static_cast<int>(h * 0.03 + rect.top());
    // Six spare cells: three stay free at the right edge, three separate date and time. With w =
    // 1000, right = 1000 and lengths 10 and 8, the pitch is 20, so the date starts at 520 and ends
    // near 720, and the time starts at 780.
    const double dateX = std::max(right - pitch * (dateLength + timeLength + 6), double(left));
    placement.date = QPoint(static_cast<int>(dateX), top);
    placement.time = QPoint(static_cast<int>(right - pitch * (timeLength + 3)), top);
    const double textPitch = std::max(w * 0.03, 1.0);
    const double textX = std::max(right - textPitch * (textLength + 2), double(left));
    placement.text = QPoint(static_cast<int>(textX), static_cast<int>(bottom - h * 0.09));
    return placement;
}

int StampLength(const QString& text) {
    int length = 0;
    // Counts UTF-16 units, so a character stored as a surrogate pair adds 4.
    for (const QChar c : text) {
        length += c.unicode() < 0x80 ? 1 : 2;
    }
    return length;
}

void LabelStamp::Clear() {
    text.clear();
    showDate = 0;
    showTime = 0;
}

void LabelStamp::Draw(QPainter& painter, const QRect& rect, const QSize& pictureSize, float zoom,
                      std::time_t taken) const {
    if (text.isEmpty() && showDate == 0 && showTime == 0) {
        return;
    }
    const int width = pictureSize.width();
    const int height = pictureSize.height();
    if (width <= 0 || height <= 0) {
        return;
    }
    const QDateTime when = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(taken));
    const QString date = when.toString(QStringLiteral("yyyy-MM-dd"));
    const QString time = when.toString(QStringLiteral("HH:mm:ss"));
    const LabelPlacement at =
        PlaceLabels(width, height, zoom, rect, StampLength(date), StampLength(time), StampLength(text));

    QFont font;
    font.setStyleHint(QFont::SansSerif);
    font.setFamily(QStringLiteral("sans-serif"));
    font.setPixelSize(at.fontHeight);
    font.setWeight(QFont::Normal);
    // The width truncates to 0 when the zoomed picture is under 50 wide; the font then stays
    // unstretched.
    if (at.fontWidth > 0) {
        // The average character width the stamp asks for, as a stretch of the font's own.
        const int natural = std::max(1, QFontMetrics(font).averageCharWidth());
        // A percentage: 20 wanted over 12 natural gives 166. The bounds are the range QFont
        // accepts.
        font.setStretch(std::clamp(at.fontWidth * 100 / natural, 1, 4000));
    }
    painter.setFont(font);
    painter.setPen(colour);
    painter.setBackgroundMode(Qt::TransparentMode);
    const auto drawAt = [&painter](const QPoint& point, const QString& line) {
        // The one-pixel rectangle makes the point the text's top left corner instead of its
        // baseline; TextDontClip lets the text run beyond it.
        painter.drawText(QRect(point, QSize(1, 1)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, line);
    };
    if (showDate != 0) {
        drawAt(at.date, date);
    }
    if (showTime != 0) {
        drawAt(at.time, time);
    }
    if (!text.isEmpty()) {
        drawAt(at.text, text);
    }
}

}  // namespace picture
