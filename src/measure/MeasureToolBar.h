// The measurement tool bar of the process page (dialog 392): a column of tool buttons and push-like
// check boxes, each with its label, and a small box that folds the first five rows.
#pragma once

#include "ui/SkinPanel.h"

namespace measure {

class CMeasureToolBar : public ui::CSkinPanel {
    Q_OBJECT
public:
    explicit CMeasureToolBar(QWidget* parent = nullptr);
};

}  // namespace measure
