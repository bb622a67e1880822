// Numbered bitmaps: drawn from their recipes at the requested device pixel ratio.
#include "res/Bitmaps.h"

#include <QPainter>
#include <cmath>

#include "Catalogue.h"

namespace res {

// A null image stands for an unknown number, an empty size or a ratio of 0 or less.
QImage RenderBitmap(int id, QSize logicalSize, qreal devicePixelRatio) {
    const Recipe* recipe = FindRecipe(id);
    if (!recipe || logicalSize.isEmpty() || devicePixelRatio <= 0) {
        return {};
    }
    // Rounded up so the picture is fully covered: 75 x 23 at ratio 1.5 becomes 113 x 35 pixels.
    const QSize pixels(int(std::ceil(logicalSize.width() * devicePixelRatio)),
                       int(std::ceil(logicalSize.height() * devicePixelRatio)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter starts, so recipes draw in logical units at every ratio.
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintRecipe(painter, *recipe, QSizeF(logicalSize));
    painter.end();
    return image;
}

// An unknown number has an invalid size, which RenderBitmap turns into a null image.
QPixmap LoadBitmap(int id, qreal devicePixelRatio) {
    const QImage image = RenderBitmap(id, BitmapSize(id), devicePixelRatio);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

QSize BitmapSize(int id) {
    const Recipe* recipe = FindRecipe(id);
    return recipe ? recipe->size : QSize();
}

std::vector<int> BitmapIds() {
    std::vector<int> ids;
    for (const Recipe& recipe : Recipes()) {
        ids.push_back(recipe.id);
    }
    return ids;
}

std::vector<ButtonSkin> ButtonSkins() {
    return Skins();
}

}  // namespace res
