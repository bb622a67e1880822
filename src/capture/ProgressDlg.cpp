#include "capture/ProgressDlg.h"

#include "res/ControlIds.h"
#include "ui/SkinSlider.h"

namespace capture {

using namespace res::ids::progress;

CProgressDlg::CProgressDlg(QWidget* parent) : CSkinPanel(kDialog, parent) {
    // The bar is a progress display: a channel without thumb.
    if (auto* bar = ItemAs<ui::CSkinSlider>(kBar)) {
        bar->SetChannel(res::kBmpSliderChannel, res::kBmpSliderActiveChannel, false);
        bar->SetRange(0, 100);
        bar->SetPos(0);
    }
    SetItemText(kPercent, QStringLiteral("0%"));
}

}  // namespace capture
