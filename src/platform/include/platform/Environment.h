// Where the program lives and what it asks of the desktop: the program folder, the trash, opening files.
#pragma once

#include <QString>

namespace platform {

// The running executable's folder with a trailing '/'; skin files and the help file are found from it.
QString ProgramFolder();

// Moves a file or folder to the user's trash (the freedesktop trash). False, with the reason in
// *error when given, when it could not be trashed; the item is then where it was.
bool MoveToTrash(const QString& path, QString* error = nullptr);

// Opens a file with the desktop's program for it. False when the file is missing or nothing opened it.
bool ShellOpen(const QString& path);

}  // namespace platform
