/*
 * Runs a panel as a modal dialog inside a fixed-size QDialog that the panel itself owns. DoModal
 * passes that host to RunModal, and a click on OK or Cancel ends it with the control's id as the
 * result.
 */
#include "platform/ModalDialog.h"

#include <QVBoxLayout>

#include "platform/Prompts.h"

namespace platform {

ModalDialog::ModalDialog(const DialogTemplate& dialog, QWidget* owner)
    : Panel(dialog), host(new QDialog(owner)) {
    host->setWindowTitle(dialog.caption);
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(this);
    // The Panel constructor has already sized this panel from the template.
    host->setFixedSize(size());
}

// The host would delete its children; this panel leaves it first.
ModalDialog::~ModalDialog() {
    setParent(nullptr);
    delete host;
}

int ModalDialog::DoModal() {
    return Prompts().RunModal(TemplateId(), *host);
}

void ModalDialog::EndDialog(int result) {
    host->done(result);
}

ModalDialog* ModalDialog::Of(QDialog& dialog) {
    // Adding the panel to the host's layout made it a direct child, which this search relies on; a
    // dialog without one gives null.
    return dialog.findChild<ModalDialog*>(QString(), Qt::FindDirectChildrenOnly);
}

void ModalDialog::OnCommand(int controlId, int notifyCode) {
    if ((controlId == IDOK || controlId == IDCANCEL) && notifyCode == kClicked) {
        EndDialog(controlId);
    }
}

}  // namespace platform
