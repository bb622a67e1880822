// What a later start of the program hands to the running copy (the pictures it was given, say by the file
// manager), and what the running copy takes of it.
#pragma once

#include <QString>
#include <QStringList>

#include "app/CommandLine.h"

namespace app {

// The lines a later start sends: the absolute paths of the pictures on its command line (none: the running
// copy just comes forward).
QStringList HandOverLines(const CommandLine& commandLine);

// The first line that names a picture the running copy may open: an absolute path to an existing, readable
// regular file whose extension is a picture format's. Each line refused before it, with the reason, is
// added to *refused. Empty when no line names one.
QString AcceptedPicture(const QStringList& lines, QStringList* refused);

}  // namespace app
