#include "platform/ProfileFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace platform {
namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("platform", text);
}

bool HasLineBreak(const QString& text) {
    return text.contains(u'\n') || text.contains(u'\r');
}

bool IsValidSection(const QString& section) {
    return !section.trimmed().isEmpty() && !HasLineBreak(section);
}

bool IsValidKey(const QString& key) {
    const QString name = key.trimmed();
    return !name.isEmpty() && !HasLineBreak(name) && !name.contains(u'=') && !name.startsWith(u'[') &&
           !name.startsWith(u';');
}

QString Escape(const QString& value) {
    QString escaped;
    escaped.reserve(value.size());
    for (const QChar c : value) {
        if (c == u'\\') {
            escaped += QStringLiteral("\\\\");
        } else if (c == u'\n') {
            escaped += QStringLiteral("\\n");
        } else if (c == u'\r') {
            escaped += QStringLiteral("\\r");
        } else {
            escaped += c;
        }
    }
    return escaped;
}

// Unescapes up to the first line break of the value.
QString FirstLineOf(const QString& stored) {
    QString value;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        if (stored[i] != u'\\' || i + 1 == stored.size()) {
            value += stored[i];
            continue;
        }
        const QChar next = stored[++i];
        if (next == u'n' || next == u'r') {
            break;
        }
        if (next != u'\\') {
            value += u'\\';  // not one of ours: keep it as written
        }
        value += next;
    }
    return value;
}

QString Truncated(QString value) {
    if (value.size() > kProfileValueMaxLength) {
        const bool splitsPair = value[kProfileValueMaxLength - 1].isHighSurrogate();
        value.truncate(kProfileValueMaxLength - (splitsPair ? 1 : 0));
    }
    return value;
}

// The lines of one file, with the Windows lookup rules.
class ProfileLines {
public:
    explicit ProfileLines(QStringList lines) : lines(std::move(lines)) {}

    static std::optional<ProfileLines> Read(const QString& path, QString* error) {
        QFile file(path);
        if (!file.exists()) {
            return ProfileLines({});
        }
        if (!file.open(QIODevice::ReadOnly)) {
            *error = Tr("Cannot read \"%1\": %2").arg(path, file.errorString());
            return std::nullopt;
        }
        QString text = QString::fromUtf8(file.readAll());
        if (text.startsWith(QChar(0xFEFF))) {
            text.remove(0, 1);
        }
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QStringList lines = text.split(u'\n');
        if (!lines.isEmpty() && lines.last().isEmpty()) {
            lines.removeLast();
        }
        return ProfileLines(std::move(lines));
    }

    // The header line of the section, or -1.
    qsizetype FindSection(const QString& section) const {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (const auto name = SectionName(lines[i]);
                name && name->compare(section.trimmed(), Qt::CaseInsensitive) == 0) {
                return i;
            }
        }
        return -1;
    }

    // One past the section's last line.
    qsizetype SectionEnd(qsizetype header) const {
        qsizetype i = header + 1;
        while (i < lines.size() && !SectionName(lines[i])) {
            ++i;
        }
        return i;
    }

    // The key's line within the section, or -1.
    qsizetype FindKey(qsizetype header, const QString& key) const {
        const qsizetype end = SectionEnd(header);
        for (qsizetype i = header + 1; i < end; ++i) {
            const QString line = lines[i].trimmed();
            const qsizetype eq = line.indexOf(u'=');
            if (!line.startsWith(u';') && eq > 0 &&
                line.left(eq).trimmed().compare(key.trimmed(), Qt::CaseInsensitive) == 0) {
                return i;
            }
        }
        return -1;
    }

    QString StoredValue(qsizetype line) const {
        const QString& text = lines[line];
        return text.mid(text.indexOf(u'=') + 1).trimmed();
    }

    void SetValue(const QString& section, const QString& key, const QString& value) {
        const QString entry = key.trimmed() + u'=' + Escape(value);
        const qsizetype header = FindSection(section);
        if (header < 0) {
            if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) {
                lines << QString();
            }
            lines << u'[' + section.trimmed() + u']' << entry;
            return;
        }
        if (const qsizetype line = FindKey(header, key); line >= 0) {
            // The key keeps the spelling it has in the file.
            lines[line] = lines[line].left(lines[line].indexOf(u'=')).trimmed() + u'=' + Escape(value);
            return;
        }
        qsizetype insertAt = SectionEnd(header);
        while (insertAt > header + 1 && lines[insertAt - 1].trimmed().isEmpty()) {
            --insertAt;
        }
        lines.insert(insertAt, entry);
    }

    // False when there was nothing to delete.
    bool DeleteKey(const QString& section, const QString& key) {
        const qsizetype header = FindSection(section);
        const qsizetype line = header < 0 ? -1 : FindKey(header, key);
        if (line >= 0) {
            lines.removeAt(line);
        }
        return line >= 0;
    }

    bool DeleteSection(const QString& section) {
        const qsizetype header = FindSection(section);
        if (header >= 0) {
            lines.remove(header, SectionEnd(header) - header);
        }
        return header >= 0;
    }

    bool Write(const QString& path, QString* error) const {
        const QFileInfo info(path);
        if (!QDir().mkpath(info.absolutePath())) {
            *error = Tr("Cannot create the folder \"%1\".").arg(info.absolutePath());
            return false;
        }
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            *error = Tr("Cannot write \"%1\": %2").arg(path, file.errorString());
            return false;
        }
        const QByteArray data = lines.isEmpty() ? QByteArray() : (lines.join(u'\n') + u'\n').toUtf8();
        if (file.write(data) != data.size() || !file.commit()) {
            *error = Tr("Cannot write \"%1\": %2").arg(path, file.errorString());
            return false;
        }
        return true;
    }

private:
    // "[name]" gives the name up to the last ']'; other lines give nothing.
    static std::optional<QString> SectionName(const QString& line) {
        const QString text = line.trimmed();
        const qsizetype close = text.lastIndexOf(u']');
        if (!text.startsWith(u'[') || close < 1) {
            return std::nullopt;
        }
        return text.mid(1, close - 1).trimmed();
    }

    QStringList lines;
};

}  // namespace

QString GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                const QString& path) {
    if (!IsValidSection(section) || !IsValidKey(key)) {
        return defaultValue;
    }
    QString error;
    const std::optional<ProfileLines> file = ProfileLines::Read(path, &error);
    if (!file) {
        return defaultValue;
    }
    const qsizetype header = file->FindSection(section);
    const qsizetype line = header < 0 ? -1 : file->FindKey(header, key);
    return line < 0 ? defaultValue : Truncated(FirstLineOf(file->StoredValue(line)));
}

bool WritePrivateProfileString(const QString& section, const std::optional<QString>& key,
                               const std::optional<QString>& value, const QString& path, QString* error) {
    QString reason;
    const auto fail = [&](const QString& text) {
        if (error != nullptr) {
            *error = text;
        }
        return false;
    };
    if (!IsValidSection(section)) {
        return fail(Tr("The section name \"%1\" cannot be stored.").arg(section));
    }
    if (key && !IsValidKey(*key)) {
        return fail(Tr("The key name \"%1\" cannot be stored.").arg(*key));
    }
    std::optional<ProfileLines> file = ProfileLines::Read(path, &reason);
    if (!file) {
        return fail(reason);  // never replace a file we could not read
    }
    if (!key) {
        if (!file->DeleteSection(section)) {
            return true;
        }
    } else if (!value) {
        if (!file->DeleteKey(section, *key)) {
            return true;
        }
    } else {
        file->SetValue(section, *key, *value);
    }
    return file->Write(path, &reason) || fail(reason);
}

}  // namespace platform
