// The high-dynamic-range panel: merges an under-, an over- and a normally exposed picture of one scene.
#pragma once

#include "ui/SkinPanel.h"

namespace processing {

class CHdrPanel : public ui::CSkinPanel {
    Q_OBJECT
public:
    explicit CHdrPanel(QWidget* parent = nullptr);
};

}  // namespace processing
