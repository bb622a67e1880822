// Where the program lives and what it asks of the desktop: the program folder, the trash, opening files.
#pragma once

#include <QString>

namespace platform {

// The running executable's folder with a trailing '/'.
QString ProgramFolder();

// The program's read-only files: data (the skin files) and documentation (the help file).
enum class ProgramFiles { Data, Documentation };

// The folder, with a trailing '/', that holds the program's file or folder `name` of this kind: the
// program folder when `name` lies there (the program runs from its build folder), else the kind's folder
// of the install layout (share/halvicap/, share/doc/halvicap/) found relative to the program folder.
QString ProgramFilesFolder(const QString& name, ProgramFiles kind);

// The user's own data folder for the program, $XDG_DATA_HOME/halvicap/ (~/.local/share/halvicap/), with a
// trailing '/'. It may not exist yet.
QString UserDataFolder();

// Moves a file or folder to the user's trash (the freedesktop trash). False, with the reason in
// *error when given, when it could not be trashed; the item is then where it was.
bool MoveToTrash(const QString& path, QString* error = nullptr);

// Opens a file with the desktop's program for it. False when the file is missing or nothing opened it.
bool ShellOpen(const QString& path);

}  // namespace platform
