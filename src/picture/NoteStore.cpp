#include "picture/NoteStore.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/ProfileFile.h"

namespace picture {

namespace {

const QString kNoteKey = QStringLiteral("Note");
const QString kPartCountKey = QStringLiteral("NoteParts");
// Below the profile reader's 259 characters, so every part reads back whole.
constexpr int kPartLength = 250;

// A section header cannot hold a line break; such file names (legal here) get a stand-in character.
// The note file's own name keeps the real name, so two pictures never share a section by this.
QString SectionFor(const QString& fileName) {
    QString section = fileName;
    section.replace(QLatin1Char('\r'), QLatin1Char('?')).replace(QLatin1Char('\n'), QLatin1Char('?'));
    return section;
}

QString PartKey(int index) {
    return kNoteKey + QString::number(index);
}

// The parts carry the whole note with its line breaks written as %0A / %0D and '%' as %25.
QString EscapeLines(const QString& note) {
    QString escaped = note;
    escaped.replace(QLatin1Char('%'), QStringLiteral("%25"))
        .replace(QLatin1Char('\n'), QStringLiteral("%0A"))
        .replace(QLatin1Char('\r'), QStringLiteral("%0D"));
    return escaped;
}

QString UnescapeLines(const QString& escaped) {
    QString note;
    note.reserve(escaped.size());
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        const QStringView code = QStringView(escaped).mid(i, 3);
        if (code == u"%0A") {
            note += QLatin1Char('\n');
        } else if (code == u"%0D") {
            note += QLatin1Char('\r');
        } else if (code == u"%25") {
            note += QLatin1Char('%');
        } else {
            note += escaped[i];
            continue;
        }
        i += 2;
    }
    return note;
}

}  // namespace

QDateTime CreationTime(const QFileInfo& file) {
    const QDateTime birth = file.birthTime();
    return birth.isValid() ? birth : file.lastModified();
}

QString NoteFilePath(const QString& noteFolder, const QString& fileName, std::time_t pictureTime) {
    const QString stamp = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(pictureTime))
                              .toString(QStringLiteral("yyyyMMddHHmmss"));
    return noteFolder + QLatin1String(kNoteFolderName) + QLatin1Char('/') + fileName + stamp +
           QStringLiteral(".ini");
}

QString ReadNote(const QString& noteFolder, const QString& fileName, std::time_t pictureTime) {
    const QString path = NoteFilePath(noteFolder, fileName, pictureTime);
    const QString section = SectionFor(fileName);
    bool ok = false;
    const int parts = platform::GetPrivateProfileString(section, kPartCountKey, {}, path).toInt(&ok);
    if (!ok || parts <= 0) {
        return platform::GetPrivateProfileString(section, kNoteKey, {}, path);
    }
    QString escaped;
    for (int i = 1; i <= parts; ++i) {
        escaped += platform::GetPrivateProfileString(section, PartKey(i), {}, path);
    }
    return UnescapeLines(escaped);
}

bool WriteNote(const QString& noteFolder, const QString& fileName, std::time_t pictureTime,
               const QString& note, QString* error) {
    const QString path = NoteFilePath(noteFolder, fileName, pictureTime);
    const QString section = SectionFor(fileName);
    const qsizetype lineEnd = note.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (lineEnd < 0) {
        // Parts of an earlier note of several lines must not outlive it.
        if (!platform::GetPrivateProfileString(section, kPartCountKey, {}, path).isEmpty() &&
            !platform::WritePrivateProfileString(section, std::nullopt, std::nullopt, path, error)) {
            return false;
        }
        return platform::WritePrivateProfileString(section, kNoteKey, note, path, error);
    }
    // Whole section rewritten: the first line where single-line readers look, then the parts.
    if (QFile::exists(path) &&
        !platform::WritePrivateProfileString(section, std::nullopt, std::nullopt, path, error)) {
        return false;
    }
    if (!platform::WritePrivateProfileString(section, kNoteKey, note.left(lineEnd), path, error)) {
        return false;
    }
    const QString escaped = EscapeLines(note);
    int parts = 0;
    for (qsizetype at = 0; at < escaped.size(); at += kPartLength) {
        // A part may end inside an escape: the parts are joined before they are decoded.
        ++parts;
        if (!platform::WritePrivateProfileString(section, PartKey(parts), escaped.mid(at, kPartLength), path,
                                                 error)) {
            return false;
        }
    }
    return platform::WritePrivateProfileString(section, kPartCountKey, QString::number(parts), path, error);
}

void DeleteNoteFile(const QString& noteFolder, const QString& fileName, std::time_t pictureTime) {
    QFile::remove(NoteFilePath(noteFolder, fileName, pictureTime));
}

}  // namespace picture
