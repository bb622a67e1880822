#include "SkinFile.h"

#include <QPainter>

#include "platform/Environment.h"

namespace ui {

QPixmap LoadSkinFile(const QString& name) {
    return QPixmap(platform::ProgramFolder() + QStringLiteral("skin/") + name);
}

void DrawStretched(QPainter& painter, const QRect& rect, const QPixmap& skin) {
    if (skin.isNull()) {
        painter.fillRect(rect, QColor(216, 220, 227));
    } else {
        painter.drawPixmap(rect, skin);
    }
}

}  // namespace ui
