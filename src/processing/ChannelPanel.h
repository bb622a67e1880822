// The channel panel of the "荧光" section: splits the open picture into its red, green and blue channels
// (shown in the split window, then saved beside the picture) and merges channels of up to four selected
// pictures into one colour picture.
#pragma once

#include <QStringList>
#include <array>

#include "ui/SkinPanel.h"

namespace pictureview {
class CQVCaptureDoc;
}  // namespace pictureview
namespace thumbstrip {
class CThumbStripDlg;
}

namespace processing {

class CSplitWindow;

class CChannelPanel : public ui::CSkinPanel {
    Q_OBJECT
public:
    struct Peers {
        pictureview::CQVCaptureDoc& document;
        thumbstrip::CThumbStripDlg& strip;  // the candidates are its selection; results go into it
        CSplitWindow& splitWindow;
    };

    CChannelPanel(Peers peers, QWidget* parent = nullptr);

    // The source lists from the strip's selection (message 0xD00).
    void RefillSourceLists();
    void Merge();
    // Button 1321: the split while the split view is closed, saving the channels while it is open.
    void SplitOrSave();
    // Button 1081: the split view closes without saving.
    void Return();
    bool SplitShown() const { return splitShown; }
    const QStringList& Candidates() const { return candidates; }

protected:
    platform::LResult OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) override;
    void OnCommand(int controlId, int notifyCode) override;

private:
    void Split();
    void SaveChannels();
    void CloseSplitView();
    void EnableForSplitView();

    Peers peers;
    bool splitShown = false;
    QStringList candidates;
    std::array<QString, 4> remembered;  // red, green, blue, alpha of the last merge
};

}  // namespace processing
