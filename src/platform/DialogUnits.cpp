/*
 * Scales a dialog rectangle to pixels with sizes measured from the dialog's own font.
 */
#include <QFont>
#include <QFontMetrics>
#include <cmath>

#include "platform/DialogTemplate.h"

namespace platform {
namespace {

int MulDiv(int value, int numerator, int denominator) {
    return int(std::lround(double(value) * numerator / denominator));
}

}  // namespace

QRect DialogUnitsToPixels(const QRect& dialogUnits, const DialogTemplate& dialog) {
    QFont font(dialog.fontFamily);
    font.setPointSize(dialog.fontPointSize);
    const QFontMetrics metrics(font);
    // The dialog manager's average width: half the mean of the 52 letters, rounded up.
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Both divisions drop the remainder: 390 px of letters give 15, then (15 + 1) / 2 = 8.
    const int baseX = (letters / 26 + 1) / 2;
    const int baseY = metrics.height();
    const int left = MulDiv(dialogUnits.x(), baseX, 4);
    const int top = MulDiv(dialogUnits.y(), baseY, 8);
    // Edges are rounded rather than sizes, so controls that touch in units still touch in pixels:
    // with baseX 7, x 1 and width 1 give edges 2 and 4.
    const int right = MulDiv(dialogUnits.x() + dialogUnits.width(), baseX, 4);
    const int bottom = MulDiv(dialogUnits.y() + dialogUnits.height(), baseY, 8);
    return {left, top, right - left, bottom - top};
}

}  // namespace platform
