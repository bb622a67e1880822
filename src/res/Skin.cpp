// The skin files. Backgrounds are flat so that stretching them over a panel of any size keeps them clean
// and the control images, drawn on the same colours, sit on them seamlessly.
#include "res/Skin.h"

#include <QDir>
#include <QPainter>
#include <QSaveFile>
#include <functional>

#include "Catalogue.h"
#include "Palette.h"

namespace res {
namespace {

// One row per file: DrawSkin makes an image of `size` and hands `paint` a painter on it, with the
// same size as floating-point numbers.
struct SkinFile {
    const char* name;
    QSize size;
    std::function<void(QPainter&, QSizeF)> paint;
};

void Flat(QPainter& p, QSizeF size, const QColor& color) {
    p.fillRect(QRectF(QPointF(0, 0), size), color);
}

// The thumbnail box is 100 x 80; the substitutes fill it exactly.
const std::vector<SkinFile>& Files() {
    // Built on the first call and never changed afterwards, so the row pointers that Find returns
    // stay valid.
    static const std::vector<SkinFile> files = {
        {"panel_small_bg.bmp", {64, 64}, [](QPainter& p, QSizeF s) { Flat(p, s, palette::kPanel); }},
        {"panel_bg.bmp", {64, 64}, [](QPainter& p, QSizeF s) { Flat(p, s, palette::kPage); }},
        {"title_bg.bmp",
         {64, 24},
         [](QPainter& p, QSizeF s) {
             // The flat fill covers the whole image, so it has to come before the border line,
             // which lands on the bottom row (y = 23 of 24).
             Flat(p, s, palette::kTitle);
             p.fillRect(QRectF(0, s.height() - 1, s.width(), 1), palette::kBorder);
         }},
        {"tool_bg.bmp",
         {40, 64},
         [](QPainter& p, QSizeF s) {
             Flat(p, s, palette::kTool);
             p.fillRect(QRectF(0, 0, 1, s.height()), QColor(44, 47, 52));
         }},
        {"thumb_bg.bmp", {140, 100}, [](QPainter& p, QSizeF s) { Flat(p, s, palette::kStrip); }},
        {"file_not_exist.bmp",
         {100, 80},
         [](QPainter& p, QSizeF s) { PaintNotice(p, s, Glyph::MissingPicture, MissingFileLabel()); }},
        {"raw.bmp",
         {100, 80},
         [](QPainter& p, QSizeF s) { PaintNotice(p, s, Glyph::RawSensor, QStringLiteral("RAW")); }},
    };
    return files;
}

// The match is exact and case-sensitive; an unknown name gives null, which DrawSkin turns into a
// null image.
const SkinFile* Find(const QString& name) {
    for (const SkinFile& file : Files()) {
        if (name == QLatin1String(file.name)) {
            return &file;
        }
    }
    return nullptr;
}

}  // namespace

QStringList SkinFileNames() {
    QStringList names;
    for (const SkinFile& file : Files()) {
        names << QString::fromLatin1(file.name);
    }
    return names;
}

QImage DrawSkin(const QString& name) {
    const SkinFile* file = Find(name);
    if (!file) {
        return {};
    }
    QImage image(file->size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before anything is painted.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    file->paint(painter, QSizeF(file->size));
    painter.end();
    return image.convertToFormat(QImage::Format_RGB888);  // plain 24-bit BMP
}

// Stops at the first failure: files committed before it stay in the folder, and `error`, which may
// be null, is set only then.
bool WriteSkinFiles(const QString& folder, QString* error) {
    auto fail = [error](const QString& why) {
        if (error) {
            *error = why;
        }
        return false;
    };
    if (!QDir().mkpath(folder)) {
        return fail(QStringLiteral("cannot create the folder %1").arg(folder));
    }
    for (const QString& name : SkinFileNames()) {
        const QString path = QDir(folder).filePath(name);
        // QSaveFile writes to a temporary file, so leaving before the commit keeps an existing
        // file of that name as it was.
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly)) {
            return fail(QStringLiteral("cannot write %1: %2").arg(path, out.errorString()));
        }
        // The commit is tried only after the whole image has been encoded, and it is what puts the
        // new file in place.
        if (!DrawSkin(name).save(&out, "BMP") || !out.commit()) {
            return fail(QStringLiteral("cannot write %1: %2").arg(path, out.errorString()));
        }
    }
    return true;
}

}  // namespace res
