#include "processing/PicturePane.h"

#include <QPainter>

#include "res/ControlIds.h"
#include "res/Templates.h"

namespace processing {

CPicturePane::CPicturePane(QWidget* parent)
    : platform::Panel(res::DialogTemplateById(res::ids::compare::kDialog), parent) {}

void CPicturePane::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(189, 189, 189));
}

}  // namespace processing
