// The label stamp panel: a text, the picture's date and time, and their colour, stamped on the picture.
#pragma once

#include <QColor>

#include "ui/SkinPanel.h"

namespace processing {

class CLabelDlg : public ui::CSkinPanel {
    Q_OBJECT
public:
    explicit CLabelDlg(QWidget* parent = nullptr);

    // The swatch shows the label colour.
    void SetSwatchColor(const QColor& color);
    QColor SwatchColor() const { return swatchColor; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor swatchColor{255, 0, 0};
};

}  // namespace processing
