#include "ui/SkinFile.h"

#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <mutex>

#include "platform/Environment.h"

namespace ui {

QImage LoadSkinImage(const QString& name) {
    // Thumbnails are drawn on worker threads, so the cache is guarded; each file is read once.
    static std::mutex guard;
    static QHash<QString, QImage> cache;
    const std::lock_guard lock(guard);
    const auto cached = cache.constFind(name);
    if (cached != cache.constEnd()) {
        return *cached;
    }
    // Skin files are bitmaps: probing the file against every image plugin would load them all.
    const QString skin = QStringLiteral("skin");
    QImageReader reader(platform::ProgramFilesFolder(skin, platform::ProgramFiles::Data) + skin + u'/' + name,
                        "bmp");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    cache.insert(name, image);
    return image;
}

QPixmap LoadSkinFile(const QString& name) {
    const QString key = QStringLiteral("skin:") + name;
    QPixmap skin;
    if (!QPixmapCache::find(key, &skin)) {
        skin = QPixmap::fromImage(LoadSkinImage(name));
        QPixmapCache::insert(key, skin);
    }
    return skin;
}

void DrawStretched(QPainter& painter, const QRect& rect, const QPixmap& skin) {
    if (skin.isNull()) {
        painter.fillRect(rect, QColor(216, 220, 227));
    } else {
        painter.drawPixmap(rect, skin);
    }
}

}  // namespace ui
