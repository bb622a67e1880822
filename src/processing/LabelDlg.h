// The label stamp panel: a text, the picture's date and time, and their colour, stamped on the picture. The
// picture view shows the stamp at once; "保存" writes a copy with the stamp burnt in.
#pragma once

#include <QColor>

#include "ui/SkinPanel.h"

namespace pictureview {
class CQVCaptureDoc;
class CQVCaptureView;
}  // namespace pictureview

namespace processing {

class CLabelDlg : public ui::CSkinPanel {
    Q_OBJECT
public:
    struct Peers {
        pictureview::CQVCaptureDoc& document;  // its processor draws the stamp
        pictureview::CQVCaptureView& view;
    };

    CLabelDlg(Peers peers, QWidget* parent = nullptr);

    // The swatch shows the label colour.
    void SetSwatchColor(const QColor& color);
    QColor SwatchColor() const { return swatchColor; }
    // A new picture: no text, no date, no time.
    void ResetLabelPanel();
    // The boxes, the text and the swatch as the processor has them.
    void RefreshLabelPanel();
    // The colour dialog on the swatch; on OK the swatch and the stamp take the colour.
    void ChooseColour();

Q_SIGNALS:
    // "保存" with a picture open: the copy beside the picture is written as the picture tool bar's save does.
    void SaveRequested();

protected:
    void OnCommand(int controlId, int notifyCode) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    Peers peers;
    QColor swatchColor{255, 0, 0};
};

}  // namespace processing
