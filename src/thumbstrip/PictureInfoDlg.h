// The "图片信息" section of the manage page: the open picture's name, time, depth, size, file size, the
// scale it carries, the settings it was captured with and its note. Its save button stores the edited note
// and renames the file when the name was edited.
#pragma once

#include "ui/SkinPanel.h"

namespace picture {
class CImageProcessor;
}
namespace pictureview {
class CQVCaptureDoc;
}  // namespace pictureview

namespace thumbstrip {

class CThumbStripDlg;

class CPictureInfoDlg : public ui::CSkinPanel {
    Q_OBJECT
public:
    // The panel shows the document's picture; the strip's entries follow a rename; `adjustPage` gets
    // message 0x621 (adjustment sliders back to neutral) when another picture is opened or renamed.
    CPictureInfoDlg(pictureview::CQVCaptureDoc& document, CThumbStripDlg& strip, platform::Window& adjustPage,
                    QWidget* parent = nullptr);

    CThumbStripDlg& Strip() const { return strip; }
    platform::Window& AdjustPage() const { return adjustPage; }

    // The edits show the open picture's information.
    void RefreshInfo();
    // The note of the panel into the processor (before every save of the picture).
    void TakeNoteFromPanel();
    // The save button: the note, and a rename when the name was edited.
    void SaveNoteOrRename();

protected:
    void OnCommand(int controlId, int notifyCode) override;

private:
    picture::CImageProcessor& processor;
    CThumbStripDlg& strip;
    platform::Window& adjustPage;
};

}  // namespace thumbstrip
