#include "app/ManagePage.h"

#include "platform/Panel.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "res/Templates.h"

namespace app {

CManagePage::CManagePage(QWidget* parent) : CPanelPage(parent) {
    pictureInfo = new platform::Panel(res::DialogTemplateById(res::ids::pictureinfo::kDialog), this);
    path = new platform::Panel(res::DialogTemplateById(res::ids::path::kDialog), this);
    AddSection(res::kStrSectionPictureInfo, pictureInfo);
    AddSection(res::kStrSectionPath, path);
    OpenQuietly({0, 1});
}

}  // namespace app
