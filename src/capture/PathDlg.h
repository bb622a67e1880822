// The "路径" section of the manage page: the folder the picture library shows, with a browse button.
#pragma once

#include "panels/SkinPanel.h"

namespace capture {

class CPathDlg : public panels::CSkinPanel {
    Q_OBJECT
public:
    explicit CPathDlg(QWidget* parent = nullptr);
};

}  // namespace capture
