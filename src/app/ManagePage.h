// The manage page: picture information and the save path. Both sections may be open at once; the page
// restacks them so that no gap is left where one closed.
#pragma once

#include "app/PanelPage.h"

namespace capture {
class CPathDlg;
}
namespace library {
class CPictureInfoDlg;
}

namespace app {

class CManagePage : public CPanelPage {
    Q_OBJECT
public:
    explicit CManagePage(QWidget* parent);

    library::CPictureInfoDlg* PictureInfoPanel() const { return pictureInfo; }
    capture::CPathDlg* PathPanel() const { return path; }

protected:
    bool IsAccordion() const override { return false; }

private:
    library::CPictureInfoDlg* pictureInfo = nullptr;
    capture::CPathDlg* path = nullptr;
};

}  // namespace app
