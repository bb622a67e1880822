#include "SkinFile.h"

#include <QPainter>
#include <QPixmapCache>

#include "platform/Environment.h"

namespace ui {

// Every section, time editor and range slider of a page paints the same file: read it once.
QPixmap LoadSkinFile(const QString& name) {
    const QString path = platform::ProgramFolder() + QStringLiteral("skin/") + name;
    QPixmap skin;
    if (!QPixmapCache::find(path, &skin) && skin.load(path)) {
        QPixmapCache::insert(path, skin);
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
