// The completion panel shown in the record panel's place while stills are captured ("完成：" with a
// percentage and a bar). It paces the bar by the exposure while a picture is taken and by the interval
// between the pictures of a continuous capture.
#pragma once

#include "ui/SkinPanel.h"

namespace saving {

class CProgressDlg : public ui::CSkinPanel {
    Q_OBJECT
public:
    static constexpr int kExposureTimer = 20;
    static constexpr int kIntervalTimer = 21;

    explicit CProgressDlg(QWidget* parent = nullptr);

    int Total() const { return total; }
    int Current() const { return current; }

protected:
    platform::LResult OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) override;
    void OnTimer(int id) override;

private:
    void StartExposure(bool afterInterval);
    void ShowPercent(int percent);

    int total = 100;
    int current = 0;
};

}  // namespace saving
