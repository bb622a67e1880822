/*
 * Connects the open picture with the disk: dialogs give a path, the path gives pixels and
 * identity, and the identity then steers what is written. LoadPictureInfo comes first in that
 * chain, because the note functions use the name and time it stores as their key and
 * SaveHighDepthTiff takes the depth it recorded. A failed TIFF or note write leaves its reason in
 * lastError, but only the note failure also opens a message box here.
 */
#include "picture/PictureFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

#include "kit/CxImage.h"
#include "kit/DeepTiff.h"
#include "kit/FormatCodes.h"
#include "picture/NoteStore.h"
#include "picture/PictureDocument.h"
#include "platform/Environment.h"
#include "platform/Prompts.h"
#include "platform/ReasonText.h"

namespace picture {

namespace {

const char* const kTrueColourGifWarning =
    "The image will be saved as a true color GIF!\nThis is ok for VIRozo, but not for many other programs.\n"
    "For better compatibility, please use DecreaseBpp to 8 bits or less.";

}  // namespace

int FormatCodeOfPath(const QString& path) {
    return kit::FormatFromPath(path.toStdString());
}

bool HasPictureExtension(const QString& path) {
    return !kit::ExtensionOf(path.toStdString()).empty();
}

// Only a reference to the document is kept, so the document must outlive this object.
PictureFiles::PictureFiles(PictureDocument& picture)
    : picture(picture), noteFolder(platform::UserDataFolder()) {}

bool PictureFiles::PromptForImageFile(QString& chosen, const QString& initialFolder, bool open,
                                      int formatCode, QWidget* owner) {
    platform::FileDialogRequest request;
    request.title = open ? QCoreApplication::translate("picture", "Open a picture")
                         : QCoreApplication::translate("picture", "Save the picture");
    request.owner = owner;
    const int start = formatCode != 0 ? formatCode : kit::kFormatBmp;
    int position = 0;
    for (const kit::ImageFileType& row : kit::ImageFileTypes()) {
        if (!(open ? row.offeredForOpen : row.offeredForSave)) {
            continue;
        }
        // Counts from 1 and only the rows offered, so that the index matches the list the dialog
        // gets: when the second table row is skipped and the third is the start format, its index
        // is 2. A start format that is not offered leaves the request's default index.
        ++position;
        request.filters.push_back({QString::fromUtf8(row.description), QString::fromUtf8(row.patterns)});
        if (row.code == start) {
            request.filterIndex = position;
        }
    }
    if (const kit::ImageFileType* row = kit::FindImageFileType(start)) {
        // Takes the three characters after "*.", so a pattern list "*.jpg;*.jpeg" gives "jpg"; a
        // longer first extension is cut to three.
        request.defaultExtension = QString::fromUtf8(row->patterns).mid(2, 3);
    }
    // When saving, `chosen` is also an input, the proposed path; it is overwritten only once the
    // user confirms.
    request.initialPath = open ? initialFolder : chosen;
    const QString path =
        open ? platform::Prompts().GetOpenFileName(request) : platform::Prompts().GetSaveFileName(request);
    if (path.isEmpty()) {
        return false;
    }
    chosen = path;
    return true;
}

bool PictureFiles::LoadPictureInto(kit::CxImage& target, const QString& path) {
    if (!HasPictureExtension(path)) {
        return false;
    }
    // Loading goes into a temporary, so a file that fails to load leaves the target's picture as
    // it was.
    kit::CxImage loaded;
    if (!loaded.Load(path.toStdString(), FormatCodeOfPath(path))) {
        return false;
    }
    target.Copy(loaded);
    return true;
}

void PictureFiles::LoadPictureInfo(const QString& path) {
    if (!picture.HasImage()) {
        return;
    }
    FileIdentity& identity = picture.Identity();
    const QFileInfo info(path);
    if (info.exists()) {
        const QDateTime created = picture::CreationTime(info);
        identity.time = static_cast<std::time_t>(created.toSecsSinceEpoch());
        identity.timeText = created.toString(QStringLiteral("yyyy/MM/dd/ HH:mm:ss"));
        identity.fileSize = static_cast<quint32>(info.size());
        identity.sizeText = SizeText(info.size());
        // Must come before ReadNote, which looks the note up by the name set here and the time set
        // above; in the other order the previous picture's name would be used.
        picture.SetPath(path);
        identity.note = picture::ReadNote(noteFolder, identity.name, identity.time);
    }
    std::lock_guard guard(picture.Lock());
    const kit::CxImage& current = *picture.Current();
    identity.width = current.GetWidth();
    identity.height = current.GetHeight();
    identity.bitDepth = current.GetBpp();
    // For a TIFF the depth comes from the file's layout instead of the loaded pixels: 16 bits, 1
    // sample and 3 series channels give 48. If the layout cannot be read, the depth of the loaded
    // pixels stays.
    if (current.GetType() == kit::kFormatTiff) {
        kit::TiffLayout layout;
        std::string error;
        if (kit::ReadTiffLayout(path.toStdString(), layout, error)) {
            // A composite series keeps its channels as pages of one sample each.
            identity.bitDepth =
                layout.bitsPerSample * layout.samplesPerPixel * current.Metadata().series.channels;
        }
    }
}

bool PictureFiles::SaveHighDepthTiff(const QString& path, kit::CxImage& image) {
    const int bitDepth = picture.Identity().bitDepth;
    const bool grey8 = image.GetBpp() == 8;
    // The image itself decides whether it is 8-bit grey, whatever the identity says. For other
    // images an identity depth of 8 is recorded as 24, and any other depth, such as 48, is passed
    // on unchanged.
    const int recordedDepth = grey8 ? 0 : bitDepth == 8 ? 24 : bitDepth;
    // This changes the caller's image, so pass a copy if its alpha is still needed.
    image.DeleteAlpha();
    std::string error;
    if (kit::WriteDeepTiff(path.toStdString(), image.Pixels(), recordedDepth, error,
                           {image.Metadata(), tiffCompression})) {
        return true;
    }
    lastError = platform::ReasonText(error);
    return false;
}

void PictureFiles::WarnTrueColourGif(const kit::CxImage& image, int code) {
    // The message has only an OK button and no result, so the caller's save is not stopped by it.
    if (code == kit::kFormatGif && image.GetBpp() > 8) {
        platform::Prompts().MessageBox(QString::fromUtf8(kTrueColourGifWarning),
                                       platform::MB_OK | platform::MB_ICONINFORMATION, messageOwner);
    }
}

bool PictureFiles::WriteNote(const QString& name) {
    const FileIdentity& identity = picture.Identity();
    const QString named = name.isEmpty() ? identity.name : name;
    QString error;
    // The qualification is needed, as a bare WriteNote would find this member function. Before
    // `::` the name `picture` means the namespace, not the data member.
    if (picture::WriteNote(noteFolder, named, identity.time, identity.note, &error)) {
        return true;
    }
    lastError = QCoreApplication::translate("picture", "The note of %1 is not saved: %2").arg(named, error);
    platform::Prompts().MessageBox(lastError, platform::MB_OK | platform::MB_ICONWARNING, messageOwner);
    return false;
}

// The defaults give the same name and time that LoadPictureInfo reads the note with. To delete the
// note of an earlier name, pass that name explicitly.
void PictureFiles::DeleteNoteFile(const QString& name, std::time_t time) {
    const FileIdentity& identity = picture.Identity();
    picture::DeleteNoteFile(noteFolder, name.isEmpty() ? identity.name : name,
                            time == 0 ? identity.time : time);
}

QString PictureFiles::BakPathFor(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // Covers a path without any dot (-1 against -1 or more) and a dot that belongs to a folder: in
    // "/a.b/c" the dot is at 2 and the last slash at 4, so the result is empty.
    if (dot <= slash) {
        return {};
    }
    return path.left(dot) + QStringLiteral("_bak") + path.mid(dot);
}

QString PictureFiles::SizeText(qint64 bytes) {
    // Units step at powers of 1024: 1023 gives "1023 Byte", 1536 gives "1.5 KB" and 1572864 gives
    // "1.5 MB".
    if (bytes >= 1048576) {
        return QString::asprintf("%0.1f MB", static_cast<double>(bytes) / 1048576.0);
    }
    if (bytes < 1024) {
        return QString::asprintf("%d Byte", static_cast<int>(bytes));
    }
    return QString::asprintf("%0.1f KB", static_cast<double>(bytes) / 1024.0);
}

}  // namespace picture
