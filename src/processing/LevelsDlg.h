// The levels dialog (226): the open picture's histogram with the black and white points, set by a
// two-thumb slider, two number edits or the automatic points. The picture view follows live through the
// preview worker; Cancel, Escape and closing restore the points the dialog opened with.
#pragma once

#include <QDialog>
#include <QPointer>

#include "ui/SkinPanel.h"

namespace picture {
class CImageProcessor;
}
namespace ui {
class CSkinRangeSlider;
}

namespace processing {

class CLevelsDlg : public ui::CSkinPanel {
    Q_OBJECT
public:
    static constexpr int kBarAreaHeight = 110;

    // Runs the dialog through the prompt service; returns the id of the button that closed it.
    static int Run(picture::CImageProcessor& processor, QWidget* owner);
    // The dialog inside a QDialog that Run handed to the prompt service.
    static CLevelsDlg* Of(QDialog& dialog);

    CLevelsDlg(picture::CImageProcessor& processor, QDialog& host);

    // The black and white points as the user sets them (the slider's and the edits' handlers).
    void SetPoints(int black, int white);
    ui::CSkinRangeSlider* RangeSlider() const { return range; }
    // Height of bin `count`'s bar when the bins average `average` (a quarter of the full bar at average).
    static int BarHeight(int count, int average);
    // x of a marker for value v in an area `width` wide starting at `left`.
    static int MarkerX(int left, int width, int value);

protected:
    platform::LResult OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) override;
    void OnCommand(int controlId, int notifyCode) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    // The edits, the thumbs and the markers.
    void ShowPoints(int black, int white);
    void ShowThumbs(int black, int white);
    void RestorePoints();
    QRect HistogramArea() const;

    picture::CImageProcessor& processor;
    QDialog& host;
    ui::CSkinRangeSlider* range = nullptr;
    int restoreBlack = 0;
    int restoreWhite = 255;
    QPoint dragOffset;
};

}  // namespace processing
