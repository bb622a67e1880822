// The application's own commands: the help file and the About box.
#pragma once

#include <QString>

#include "platform/Environment.h"

class QWidget;

namespace app {

// Opens "Halvicap3.0_En.pdf" from the program folder (with its trailing '/') with the desktop's viewer;
// tells the user when it cannot. False when it could not be opened.
bool OpenHelp(QWidget* owner, const QString& programFolder = platform::ProgramFolder());

// The modal About dialog (dialog 100), run through the prompt service.
int ShowAbout(QWidget* owner);

}  // namespace app
