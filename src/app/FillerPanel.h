// A thin coloured strip that fills a gap beside the picture area in three zones: the whole strip, a middle
// rectangle, and everything below that rectangle.
#pragma once

#include <QBrush>

#include "platform/Panel.h"

namespace app {

class CFillerPanel : public platform::Panel {
    Q_OBJECT
public:
    explicit CFillerPanel(QWidget* parent = nullptr);

    void SetAllColors(int r, int g, int b);
    void SetMiddleColor(int r, int g, int b);
    void SetBottomColor(int r, int g, int b);
    void SetMiddleRect(const QRect& rect);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QBrush brushes[3];  // whole strip, middle rectangle, below the middle rectangle
    QRect middleRect;
};

}  // namespace app
