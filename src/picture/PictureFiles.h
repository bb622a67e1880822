// The open picture's files: the open and save dialogs, the details read from the file, the picture's note,
// the deep TIFF writer, and the text of the last failure the user was shown.
#pragma once

#include <QString>
#include <ctime>

#include "kit/TiffCompression.h"

class QWidget;

namespace kit {
class CxImage;
}

namespace picture {

class PictureDocument;

class PictureFiles {
public:
    // Notes go under the user's data folder until told otherwise.
    explicit PictureFiles(PictureDocument& picture);

    // The folder whose "PicRecord" folder holds the notes, with a trailing '/'.
    const QString& NoteFolder() const { return noteFolder; }
    void SetNoteFolder(const QString& folder) { noteFolder = folder; }
    // The widget that drew last; owner of the message boxes.
    QWidget* MessageOwner() const { return messageOwner; }
    void SetMessageOwner(QWidget* owner) { messageOwner = owner; }
    // The text of the last failure (what the user was shown, when anything was).
    const QString& LastError() const { return lastError; }
    void SetLastError(const QString& text) { lastError = text; }
    void SetTiffCompression(kit::TiffCompression compression) { tiffCompression = compression; }

    // The open or save dialog for pictures, through the prompt service; true with the chosen path in
    // `chosen` when confirmed.
    static bool PromptForImageFile(QString& chosen, const QString& initialFolder, bool open, int formatCode,
                                   QWidget* owner);
    static bool LoadPictureInto(kit::CxImage& target, const QString& path);
    // The picture's identity from its file: time, size, name, note and the depth it was stored with.
    void LoadPictureInfo(const QString& path);
    // TIFF of 8 or 16 bits per sample, at the recorded depth of the identity (grey 8-bit pictures as they
    // are), with the picture's metadata.
    bool SaveHighDepthTiff(const QString& path, kit::CxImage& image);
    // Tells the user that a GIF will hold true colour, which few other programs read.
    void WarnTrueColourGif(const kit::CxImage& image, int code);

    // Notes of the picture; an empty name means the identity's, time 0 its time. A note that cannot be
    // written is false, after the user is told which file and why (also in LastError).
    bool WriteNote(const QString& name = {});
    void DeleteNoteFile(const QString& name = {}, std::time_t time = 0);

    // "a.b.jpg" → "a.b_bak.jpg"; empty when the file name has no '.'.
    static QString BakPathFor(const QString& path);
    static QString SizeText(qint64 bytes);

private:
    PictureDocument& picture;
    QString noteFolder;
    QWidget* messageOwner = nullptr;
    QString lastError;
    kit::TiffCompression tiffCompression = kit::TiffCompression::None;
};

// Picture files are known by their extension.
int FormatCodeOfPath(const QString& path);
bool HasPictureExtension(const QString& path);

}  // namespace picture
