#include "processing/SplitWindow.h"

#include "processing/PicturePane.h"
#include "res/ControlIds.h"
#include "res/Templates.h"

namespace processing {

CSplitWindow::CSplitWindow(int layout, QWidget* parent)
    : platform::Panel(res::DialogTemplateById(res::ids::split::kDialog), parent),
      layout(layout == 1 ? 1 : 2) {
    const int count = this->layout == 1 ? 2 : 4;
    for (int i = 0; i < count; ++i) {
        panes.push_back(new CPicturePane(this));
    }
    Layout();
}

void CSplitWindow::Layout() {
    const int halfWidth = width() / 2;
    if (layout == 1) {
        panes[0]->setGeometry(0, 0, halfWidth, height());
        panes[1]->setGeometry(halfWidth, 0, halfWidth, height());
    } else {
        const int halfHeight = height() / 2;
        for (int i = 0; i < 4; ++i) {
            panes[i]->setGeometry((i % 2) * halfWidth, (i / 2) * halfHeight, halfWidth, halfHeight);
        }
    }
    update();
}

void CSplitWindow::resizeEvent(QResizeEvent* e) {
    platform::Panel::resizeEvent(e);
    Layout();
}

}  // namespace processing
