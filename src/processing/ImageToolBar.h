// The picture tool bar: a column of fourteen bitmap buttons beside the picture view that rotate, zoom,
// crop, undo, delete, print, open and save the open picture, with the zoom as its caption.
#pragma once

#include <QPointer>
#include <functional>

#include "panels/SkinPanel.h"

namespace live {
class CQVCaptureDoc;
class CQVCaptureView;
}  // namespace live
namespace library {
class CThumbStripDlg;
}

namespace processing {

class CImageProcessor;

class CImageToolBar : public panels::CSkinPanel {
    Q_OBJECT
public:
    static constexpr int kButtonSize = 24;
    static constexpr int kMaxGap = 20;
    static constexpr int kCaptionBottom = 26;

    // The windows the buttons act on. The picture view and its document are needed; the others may be
    // absent and their part of an action is then skipped.
    struct Targets {
        live::CQVCaptureDoc* document = nullptr;
        live::CQVCaptureView* view = nullptr;
        library::CThumbStripDlg* strip = nullptr;
        // The information panel's note into the processor (before a save).
        std::function<void()> takeNoteFromPanel;
        // The adjustment sliders back to neutral (message 0x621 to the processing page).
        std::function<void()> adjustNeutral;
        // Move button: the measurement object selects and its tool bar refreshes.
        std::function<void()> measureSelect;
        // The path panel shows the folder the strip now lists.
        std::function<void(const QString&)> showFolder;
    };

    explicit CImageToolBar(QWidget* parent = nullptr);

    void SetTargets(Targets targets);
    // The caption: "%d%%" of zoom × 100 from 10 on, "%.1f%%" below.
    void ShowZoom(float zoom);
    static QString ZoomCaption(float zoom);
    // Unchecks the crop box: the selection goes, the mouse pans again and the view repaints.
    void LeaveCropMode();

    // The buttons' actions, also reachable by their control ids.
    void DeletePicture();
    void SaveBesideOriginal();
    void SaveAs();
    void OpenPicture();

protected:
    void OnCommand(int controlId, int notifyCode) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    CImageProcessor& Processor() const;
    void RefreshView(bool repaint);
    void OpenInDocument(const QString& path);
    void SetCropMode(bool on);

    Targets targets;
};

}  // namespace processing
