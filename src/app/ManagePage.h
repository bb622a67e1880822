// The manage page: picture information and the save path. Its sections open and close on their own.
#pragma once

#include "app/PanelPage.h"

namespace platform {
class Panel;
}

namespace app {

class CManagePage : public CPanelPage {
    Q_OBJECT
public:
    explicit CManagePage(QWidget* parent);

    platform::Panel* PictureInfoPanel() const { return pictureInfo; }
    platform::Panel* PathPanel() const { return path; }

protected:
    bool ReactsToSections() const override { return false; }

private:
    platform::Panel* pictureInfo = nullptr;
    platform::Panel* path = nullptr;
};

}  // namespace app
