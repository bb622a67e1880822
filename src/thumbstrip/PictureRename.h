// The rules of renaming a picture from the name typed in the information panel.
#pragma once

#include <QString>
#include <utility>

namespace thumbstrip {

// A file name split at its last '.': the base, and the extension with its dot (empty without a dot).
std::pair<QString, QString> SplitFileName(const QString& name);

// The typed name without a '.' followed by at most three characters: a typed extension of up to three
// letters is ignored (the picture keeps its own), a longer tail stays part of the name.
QString EditedBaseName(const QString& typed);

// Empty when the picture may be renamed to base; otherwise the reason. A separator, "." or ".." would
// move the file elsewhere, an empty name would leave only the extension.
QString RenameRefusal(const QString& base);

// The picture's folder, then base and the picture's own extension.
QString RenamedPath(const QString& oldPath, const QString& base);

}  // namespace thumbstrip
