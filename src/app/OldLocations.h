// What an earlier version kept elsewhere is moved, once, to where the program keeps it now: the picture
// notes from a "PicRecord" folder beside the program into the user's data folder, the settings file into
// the program's lower-case configuration folder.
#pragma once

#include <QString>

class QWidget;

namespace app {

// Moves <oldProgramFolder>PicRecord/ into <noteFolder>PicRecord/ (both folders end with '/') when it is
// there, and tells the user what was moved and what stayed with the reason. Nothing is lost on a failure:
// a note stays in the old folder until its copy has been checked.
void CarryOverOldNotes(const QString& oldProgramFolder, const QString& noteFolder, QWidget* owner = nullptr);

// Moves the settings file `oldFile` to `newFile` when there is none at `newFile` yet, and removes the
// old file's folder when that leaves it empty. The settings stay where they were when it fails.
void CarryOverOldSettings(const QString& oldFile, const QString& newFile);

}  // namespace app
