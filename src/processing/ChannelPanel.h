// The channel panel of the "荧光" section: splits the open picture into its channels and merges channels of
// up to four pictures into one.
#pragma once

#include "ui/SkinPanel.h"

namespace processing {

class CChannelPanel : public ui::CSkinPanel {
    Q_OBJECT
public:
    explicit CChannelPanel(QWidget* parent = nullptr);
};

}  // namespace processing
