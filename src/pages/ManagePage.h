// The manage page: picture information and the save path. Both sections may be open at once; the page
// restacks them so that no gap is left where one closed.
#pragma once

#include "pages/PagePeers.h"
#include "pages/PanelPage.h"

namespace saving {
class CPathDlg;
}
namespace thumbstrip {
class CPictureInfoDlg;
}

namespace pages {

class CManagePage : public CPanelPage {
    Q_OBJECT
public:
    // `adjustPage` gets message 0x621 when the information panel opens or renames a picture.
    CManagePage(const PagePeers& peers, platform::Window& adjustPage, QWidget* parent);

    thumbstrip::CPictureInfoDlg* PictureInfoPanel() const { return pictureInfo; }
    saving::CPathDlg* PathPanel() const { return path; }

protected:
    bool IsAccordion() const override { return false; }

private:
    thumbstrip::CPictureInfoDlg* pictureInfo = nullptr;
    saving::CPathDlg* path = nullptr;
};

}  // namespace pages
