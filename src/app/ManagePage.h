// The manage page: picture information and the save path. Its sections open and close on their own.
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
    bool ReactsToSections() const override { return false; }

private:
    library::CPictureInfoDlg* pictureInfo = nullptr;
    capture::CPathDlg* path = nullptr;
};

}  // namespace app
