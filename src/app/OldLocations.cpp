/*
 * Moves notes and settings left in old places to the current ones; each function returns early
 * when there is nothing to move. The notes move ends with a message to the user, the settings move
 * shows none.
 */
#include "app/OldLocations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "picture/NoteStore.h"
#include "platform/FolderMove.h"
#include "platform/Prompts.h"

namespace app {

void CarryOverOldNotes(const QString& oldProgramFolder, const QString& noteFolder, QWidget* owner) {
    const QString folderName = QLatin1String(picture::kNoteFolderName);
    const QString from = oldProgramFolder + folderName;
    const QString to = noteFolder + folderName;
    // An empty program folder would leave a bare relative name, looked up in the current
    // directory. Canonical paths have links resolved, so a folder reached under two spellings is
    // not moved into itself.
    if (oldProgramFolder.isEmpty() || !QFileInfo(from).isDir() ||
        QFileInfo(from).canonicalFilePath() == QFileInfo(to).canonicalFilePath()) {
        return;
    }
    const platform::FolderMoveResult result = platform::MoveFolderContents(from, to);
    if (result.moved == 0 && result.kept.isEmpty()) {
        return;  // an empty folder left behind, now removed
    }
    QString text = QCoreApplication::translate("app", "Picture notes moved from %1 to %2: %3.")
                       .arg(from, to)
                       .arg(result.moved);
    if (!result.kept.isEmpty()) {
        text +=
            u'\n' +
            QCoreApplication::translate("app", "Notes left in %1 (%2):").arg(from).arg(result.kept.size()) +
            u'\n' + result.kept.join(u'\n');
    }
    platform::Prompts().MessageBox(
        text,
        platform::MB_OK | (result.kept.isEmpty() ? platform::MB_ICONINFORMATION : platform::MB_ICONWARNING),
        owner);
}

void CarryOverOldSettings(const QString& oldFile, const QString& newFile) {
    if (QFileInfo::exists(newFile) || !QFileInfo(oldFile).isFile()) {
        return;
    }
    if (platform::MoveFileChecked(oldFile, newFile).isEmpty()) {
        // An empty result means the move succeeded. rmdir removes only an empty folder, so other
        // files there keep it in place.
        QDir().rmdir(QFileInfo(oldFile).path());
    }
}

}  // namespace app
