// The application's own commands: the help file and the About box.
#pragma once

#include <QString>

class QWidget;

namespace app {

// Opens "Halvicap3.0_En.pdf" with the desktop's viewer from `helpFolder` (with its trailing '/'; empty:
// beside the program in a build, the installed documentation folder otherwise); tells the user when it
// cannot. False when it could not be opened.
bool OpenHelp(QWidget* owner, const QString& helpFolder = {});

// The modal About dialog (dialog 100), run through the prompt service.
int ShowAbout(QWidget* owner);

}  // namespace app
