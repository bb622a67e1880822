/*
 * One printer object, built at the first call, serves the whole process, and the page setup dialog
 * changes it in place.
 */
#include "picture/PrinterSettings.h"

#include <QPageSetupDialog>
#include <QPrinter>

#include "platform/Prompts.h"

namespace picture {

QPrinter& SessionPrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

bool RunPrintSetup(QWidget* owner) {
    QPageSetupDialog dialog(&SessionPrinter(), owner);
    return platform::Prompts().RunModal(kPrintSetupCommand, dialog) == platform::IDOK;
}

}  // namespace picture
