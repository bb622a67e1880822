// The high-dynamic-range panel: merges an under-, an over- and a normally exposed picture of one scene,
// chosen from the strip's selection, into "hdr_image" beside the under-exposed one.
#pragma once

#include <QStringList>
#include <array>

#include "ui/SkinPanel.h"

namespace thumbstrip {
class CThumbStripDlg;
}

namespace processing {

class CHdrPanel : public ui::CSkinPanel {
    Q_OBJECT
public:
    struct Peers {
        thumbstrip::CThumbStripDlg& strip;  // the sources come from its selection; the result goes into it
    };

    CHdrPanel(Peers peers, QWidget* parent = nullptr);

    // The three lists from the strip's selection (message 0xD00).
    void RefillSourceLists();
    void Merge();
    const QStringList& Candidates() const { return candidates; }

protected:
    platform::LResult OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) override;
    void OnCommand(int controlId, int notifyCode) override;

private:
    Peers peers;
    QStringList candidates;
    std::array<QString, 3> remembered;  // under, over, normal of the last merge
};

}  // namespace processing
