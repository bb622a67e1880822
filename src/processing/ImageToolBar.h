// The picture tool bar: a column of fourteen bitmap buttons beside the picture view that rotate, zoom,
// crop, undo, delete, print, open and save the open picture, with the zoom as its caption.
#pragma once

#include "ui/SkinPanel.h"

namespace picture {
class CImageProcessor;
}
namespace pictureview {
class CQVCaptureDoc;
class CQVCaptureView;
}  // namespace pictureview
namespace thumbstrip {
class CPictureInfoDlg;
class CThumbStripDlg;
}  // namespace thumbstrip
namespace saving {
class CPathDlg;
}

namespace processing {

class CImageToolBar : public ui::CSkinPanel {
    Q_OBJECT
public:
    static constexpr int kButtonSize = 24;
    static constexpr int kMaxGap = 20;
    static constexpr int kCaptionBottom = 26;

    // The windows the buttons act on.
    struct Peers {
        pictureview::CQVCaptureDoc& document;
        pictureview::CQVCaptureView& view;
        thumbstrip::CThumbStripDlg& strip;
        thumbstrip::CPictureInfoDlg& infoPanel;  // its note goes into the processor before a save
        saving::CPathDlg& pathPanel;             // shows the folder the strip lists after an open
        platform::Window& adjustPage;            // message 0x621 after an undo
    };

    CImageToolBar(Peers peers, QWidget* parent = nullptr);

    const Peers& GetPeers() const { return peers; }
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
    picture::CImageProcessor& Processor() const;
    void RefreshView(bool repaint);
    void OpenInDocument(const QString& path);
    void SetCropMode(bool on);

    Peers peers;
};

}  // namespace processing
