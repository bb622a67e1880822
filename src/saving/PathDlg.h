// The "路径" section of the manage page: the folder the picture library shows, with a browse button that
// lists the chosen folder in the thumbnail strip.
#pragma once

#include "ui/SkinPanel.h"

namespace thumbstrip {
class CThumbStripDlg;
}

namespace saving {

class CPathDlg : public ui::CSkinPanel {
    Q_OBJECT
public:
    // A chosen folder is listed by `strip`.
    explicit CPathDlg(thumbstrip::CThumbStripDlg& strip, QWidget* parent = nullptr);

    thumbstrip::CThumbStripDlg& Strip() const { return strip; }
    QString FolderPath() const;
    // The path box shows the folder (the picture tool bar's open changes it too).
    void ShowFolder(const QString& folder);
    // The folder dialog; a chosen folder goes into the path box and the strip.
    void Browse();

    // A chosen folder as the strip lists it: ending in '/'.
    static QString WithTrailingSlash(const QString& folder);

protected:
    void OnCommand(int controlId, int notifyCode) override;

private:
    thumbstrip::CThumbStripDlg& strip;
};

}  // namespace saving
