/*
 * Opens the help document in the desktop's viewer and runs the About box, reporting a failed open
 * to the user through the prompt service.
 */
#include "app/AppCommands.h"

#include "platform/Environment.h"
#include "platform/ModalDialog.h"
#include "platform/Prompts.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "res/Strings.h"
#include "res/Templates.h"

namespace app {

bool OpenHelp(QWidget* owner, const QString& helpFolder) {
    const QString name = res::LoadString(res::kStrHelpFileName);
    // The name is appended with no separator, which is why a folder passed in must bring its own
    // trailing '/'.
    const QString help =
        (helpFolder.isEmpty() ? platform::ProgramFilesFolder(name, platform::ProgramFiles::Documentation)
                              : helpFolder) +
        name;
    if (platform::ShellOpen(help)) {
        return true;
    }
    platform::Prompts().MessageBox(res::kStrHelpOpenFailed, platform::MB_OK, owner);
    return false;
}

int ShowAbout(QWidget* owner) {
    platform::ModalDialog about(res::DialogTemplateById(res::ids::about::kDialog), owner);
    return platform::Prompts().RunModal(res::ids::about::kDialog, about.Dialog());
}

}  // namespace app
