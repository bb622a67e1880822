// The skin files: panel, page, top bar, tool bar and strip backgrounds and the thumbnail substitutes. They
// are drawn here and written beside the program by the skin generator at build time; the program reads them
// from "<program folder>/skin/", or from share/halvicap/skin/ once installed.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace res {

// The file names ("panel_small_bg.bmp", ...), without folder.
QStringList SkinFileNames();

// The picture of skin file `name`; a null image when the name is not a skin file.
QImage DrawSkin(const QString& name);

// Writes every skin file as BMP into `folder`, creating it when missing. Each file is written whole or not
// at all. Returns false and sets `error` (when given) on the first file that cannot be written.
bool WriteSkinFiles(const QString& folder, QString* error = nullptr);

}  // namespace res
