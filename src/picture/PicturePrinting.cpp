/*
 * Sizes a picture for paper and runs one of three print commands on the shared session printer,
 * leaving the drawing to the caller's `print` callback.
 */
#include "picture/PicturePrinting.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "picture/PrinterSettings.h"
#include "platform/Prompts.h"

namespace picture {

QRect PrintPlacement(int width, int height, float zoom, const QSize& page, const QPoint& dpi) {
    // At 600 dpi and zoom 1, 960 pixels become 960 * 600 / 96 = 6000 dots. On a page 7000 dots
    // wide the left edge is 500; on one of 4800 it is -600, so the overhang is split between both
    // sides.
    const int printWidth =
        static_cast<int>(static_cast<float>(width) * static_cast<float>(dpi.x()) * zoom) / 96;
    const int printHeight =
        static_cast<int>(static_cast<float>(height) * static_cast<float>(dpi.y()) * zoom) / 96;
    return QRect((page.width() - printWidth) / 2, (page.height() - printHeight) / 2, printWidth, printHeight);
}

bool RunPrintCommand(int command, QWidget* owner, const std::function<QRect(QPrinter&)>& print) {
    QPrinter& printer = SessionPrinter();
    if (command == kPrintPreviewCommand) {
        QPrintPreviewDialog preview(&printer, owner);
        // Qt emits this whenever the preview needs its pages, so `print` may run several times and
        // must be repeatable.
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                         [&print](QPrinter* target) { print(*target); });
        return platform::Prompts().RunModal(kPrintPreviewCommand, preview) == platform::IDOK;
    }
    if (command == kPrintCommand) {
        QPrintDialog dialog(&printer, owner);
        if (platform::Prompts().RunModal(kPrintCommand, dialog) != platform::IDOK) {
            return false;
        }
    }
    // Reached by an accepted print dialog and by every command that is neither dialog's; an empty
    // rectangle counts as nothing printed.
    return !print(printer).isEmpty();
}

}  // namespace picture
