// The "图片信息" section of the manage page: the open picture's name, time, depth, size, file size and
// note. Its save button stores the edited note and renames the file when the name was edited.
#pragma once

#include <functional>

#include "panels/SkinPanel.h"

namespace processing {
class CImageProcessor;
}

namespace library {

class CThumbStripDlg;

class CPictureInfoDlg : public panels::CSkinPanel {
    Q_OBJECT
public:
    explicit CPictureInfoDlg(processing::CImageProcessor& processor, QWidget* parent = nullptr);

    // The strip whose entries follow a rename; the adjustment sliders' return to neutral (message 0x621
    // to the processing page). Either may be absent.
    void SetStrip(CThumbStripDlg* strip) { this->strip = strip; }
    void SetAdjustNeutral(std::function<void()> hook) { adjustNeutral = std::move(hook); }

    // The edits show the open picture's information.
    void RefreshInfo();
    // The note of the panel into the processor (before every save of the picture).
    void TakeNoteFromPanel();
    // The save button: the note, and a rename when the name was edited.
    void SaveNoteOrRename();

protected:
    void OnCommand(int controlId, int notifyCode) override;

private:
    processing::CImageProcessor& processor;
    CThumbStripDlg* strip = nullptr;
    std::function<void()> adjustNeutral;
};

}  // namespace library
