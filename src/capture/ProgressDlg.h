// The completion panel shown in the record panel's place while stills are captured ("完成：" with a
// percentage and a bar).
#pragma once

#include "panels/SkinPanel.h"

namespace capture {

class CProgressDlg : public panels::CSkinPanel {
    Q_OBJECT
public:
    explicit CProgressDlg(QWidget* parent = nullptr);
};

}  // namespace capture
