// A modal dialog built from a template: a Panel inside a dialog window, run through the prompt service.
#pragma once

#include <QDialog>
#include <QPointer>

#include "platform/Panel.h"

namespace platform {

// Buttons IDOK and IDCANCEL end the dialog with their id; closing the window ends it with IDCANCEL.
// Derived classes handle their controls in OnCommand and pass IDOK / IDCANCEL on to this class.
class ModalDialog : public Panel {
    Q_OBJECT
public:
    ModalDialog(const DialogTemplate& dialog, QWidget* owner = nullptr);
    ~ModalDialog() override;

    // The id of the button that ended the dialog.
    int DoModal();
    void EndDialog(int result);
    QDialog& Dialog() { return *host; }

    // The modal panel inside a dialog handed to a scripted prompt service.
    static ModalDialog* Of(QDialog& dialog);

protected:
    void OnCommand(int controlId, int notifyCode) override;

private:
    QPointer<QDialog> host;  // the dialog window this panel fills
};

}  // namespace platform
