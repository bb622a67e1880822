// Moving a folder's files to another place without ever holding the only copy in a half-written file:
// for data carried over from where an earlier version kept it.
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

struct FolderMoveResult {
    int moved = 0;               // files now in the new folder only
    QStringList kept;            // "file: reason" for each file left in the old folder
    bool oldFolderGone = false;  // the old folder was removed (it held nothing more)
};

// Moves the file `from` to `to`: copied to a temporary name beside `to`, compared with the original,
// renamed into place and only then removed. A file already at `to` with the same content counts as copied;
// one with different content is left alone. Empty when moved; the reason otherwise, with `from` whole.
QString MoveFileChecked(const QString& from, const QString& to);

// Moves every file under `from` to the same relative path under `to`, each with MoveFileChecked. A file
// that cannot be moved stays where it is. Every file is handled on its own, so a failure half way loses
// nothing and a later call goes on where this one stopped. Emptied folders under
// `from`, and `from` itself, are removed.
FolderMoveResult MoveFolderContents(const QString& from, const QString& to);

}  // namespace platform
