// A picture pane (dialog 597): the compare window beside the live image, and each pane of the split
// window. Grey around the picture; the picture itself comes with the compare and split behaviour.
#pragma once

#include "platform/Panel.h"

namespace processing {

class CPicturePane : public platform::Panel {
    Q_OBJECT
public:
    explicit CPicturePane(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace processing
