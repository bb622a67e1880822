#include "processing/LabelDlg.h"

#include <QPainter>

#include "res/ControlIds.h"

namespace processing {

using namespace res::ids::label;

CLabelDlg::CLabelDlg(QWidget* parent) : CSkinPanel(kDialog, parent) {
    SkinButton(kSave, res::kSkinPushButton);
    SkinButtons({kDate, kTime}, res::kSkinCheckBox, 0);
}

void CLabelDlg::SetSwatchColor(const QColor& color) {
    swatchColor = color;
    update();
}

void CLabelDlg::paintEvent(QPaintEvent* e) {
    CSkinPanel::paintEvent(e);
    if (const QWidget* swatch = Item(kColorSwatch)) {
        QPainter painter(this);
        painter.fillRect(swatch->geometry(), swatchColor);
        painter.setPen(QColor(128, 128, 128));
        painter.drawRect(swatch->geometry().adjusted(0, 0, -1, -1));
    }
}

}  // namespace processing
