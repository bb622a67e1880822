// The process page: measurement, adjustments, channel and exposure merges and the label stamp.
#pragma once

#include "app/PanelPage.h"

namespace platform {
class Panel;
}

namespace app {

class CProcessPage : public CPanelPage {
    Q_OBJECT
public:
    enum Section { kMeasure, kAdjust, kChannels, kHdr, kLabel };

    explicit CProcessPage(QWidget* parent);

    platform::Panel* MeasurePanel() const { return measure; }
    platform::Panel* AdjustPanel() const { return adjust; }
    platform::Panel* ChannelsPanel() const { return channels; }
    platform::Panel* HdrPanel() const { return hdr; }
    platform::Panel* LabelPanel() const { return label; }

    // The processing panels and the picture tool bar show the open picture afresh.
    void RefreshProcessPanels();

protected:
    void RefreshPanels() override { RefreshProcessPanels(); }

private:
    platform::Panel* measure = nullptr;
    platform::Panel* adjust = nullptr;
    platform::Panel* channels = nullptr;
    platform::Panel* hdr = nullptr;
    platform::Panel* label = nullptr;
};

}  // namespace app
