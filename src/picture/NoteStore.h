// Picture notes: one small profile file per picture in the "PicRecord" folder of the user's data folder,
// named by the picture's file name and creation time, holding the note under key "Note" of a section named
// like the picture file.
#pragma once

#include <QDateTime>
#include <QString>
#include <ctime>

class QFileInfo;

namespace picture {

inline constexpr const char* kNoteFolderName = "PicRecord";

// A picture file's creation time, which keys its note: the birth time where the file system records
// one, the modification time otherwise.
QDateTime CreationTime(const QFileInfo& file);

// <noteFolder>PicRecord/<fileName><YYYYmmddHHMMSS local time>.ini; noteFolder ends with '/'.
QString NoteFilePath(const QString& noteFolder, const QString& fileName, std::time_t pictureTime);

// The note, or an empty one when the file, section or key is missing or unreadable.
QString ReadNote(const QString& noteFolder, const QString& fileName, std::time_t pictureTime);

// A one-line note is stored as the single key "Note". A note of several lines keeps its first line
// there too (what a reader of single lines sees) and the whole text in numbered parts beside it, so
// that it reads back whole. False, with the reason in *error when given, when it could not be written.
bool WriteNote(const QString& noteFolder, const QString& fileName, std::time_t pictureTime,
               const QString& note, QString* error = nullptr);

// Removes the note file; a missing file is not an error.
void DeleteNoteFile(const QString& noteFolder, const QString& fileName, std::time_t pictureTime);

}  // namespace picture
