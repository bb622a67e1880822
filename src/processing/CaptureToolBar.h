// The capture tool bar: a 38-pixel column of bitmap buttons right of the live image. It zooms and fits the
// live view, switches full screen and the black background, mirrors the camera, crops the live image and
// opens the compare window.
#pragma once

#include <QColor>
#include <functional>

#include "panels/SkinPanel.h"

namespace live {
class CLivePreviewDlg;
}
namespace panels {
class CBasicControlDlg;
}

namespace processing {

class CCaptureToolBar : public panels::CSkinPanel {
    Q_OBJECT
public:
    static constexpr int kButtonSize = 24;
    static constexpr int kMaxGap = 30;

    // The windows the buttons act on; any may be absent, and its buttons then do nothing.
    struct Targets {
        live::CLivePreviewDlg* live = nullptr;
        panels::CBasicControlDlg* basic = nullptr;
        std::function<bool()> isCompareShown;
        std::function<void(bool)> setCompareMode;
        std::function<void(float)> setCompareZoom;
        std::function<void()> fitCompare;
        std::function<void()> mirrorCompare;
        std::function<void()> flipCompare;
        // The side strips and the picture view follow the live view's background.
        std::function<void(const QColor&)> setBackgrounds;
    };

    explicit CCaptureToolBar(QWidget* parent = nullptr);

    void SetTargets(Targets targets);
    // The caption: the zoom as "%.1f%%" of zoom × 100.
    void ShowZoom(float zoom);
    static QString ZoomCaption(float zoom);
    // The mirror boxes show the camera's mirror state while it previews and are cleared otherwise.
    void RefreshCameraState();

protected:
    void OnCommand(int controlId, int notifyCode) override;
    void resizeEvent(QResizeEvent* e) override;
    void enterEvent(QEnterEvent* e) override;

private:
    bool CompareShown() const;
    void AfterZoom();
    void MirrorHorizontal(bool onlyWhilePreviewing);
    void MirrorVertical(bool onlyWhilePreviewing);

    Targets targets;
};

}  // namespace processing
