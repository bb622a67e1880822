/*
 * Shows the prompts with Qt's own dialogs and translates between Windows conventions and Qt's. On
 * the way in, type bits become an icon and buttons, and file filters become Qt name filters. On
 * the way out, the clicked button becomes a Windows answer and the chosen filter an index counted
 * from 1. Each prompt blocks until the user is done, and nothing is kept between calls.
 */
#include "QtPrompts.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace platform {
namespace {

QMessageBox::Icon IconOf(unsigned type) {
    switch (type & kMessageBoxIconMask) {
        case MB_ICONERROR:
            return QMessageBox::Critical;
        case MB_ICONQUESTION:
            return QMessageBox::Question;
        case MB_ICONWARNING:
            return QMessageBox::Warning;
        case MB_ICONINFORMATION:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

struct ButtonAnswer {
    QMessageBox::StandardButton button;
    int answer;
};

// Where there is a Cancel it must stand last: ShowMessageBox reads the last entry to answer a box
// closed without a button. Types not listed get a lone OK.
std::vector<ButtonAnswer> ButtonsOf(unsigned type) {
    switch (type & kMessageBoxButtonsMask) {
        case MB_OKCANCEL:
            return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
        case MB_YESNOCANCEL:
            return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
        case MB_YESNO:
            return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
        default:
            return {{QMessageBox::Ok, IDOK}};
    }
}

// Qt's form: "Bitmap files (*.bmp *.dib)".
QString QtFilter(const FileFilter& filter) {
    QString patterns = filter.patterns;
    patterns.replace(u';', u' ');
    return filter.description + QStringLiteral(" (") + patterns + u')';
}

}  // namespace

int QtPrompts::ShowMessageBox(const MessageBoxRequest& request) {
    const QString caption =
        request.caption.isEmpty() ? QApplication::applicationDisplayName() : request.caption;
    QMessageBox box(IconOf(request.type), caption, request.text, QMessageBox::NoButton, request.owner);
    const std::vector<ButtonAnswer> buttons = ButtonsOf(request.type);
    for (const ButtonAnswer& b : buttons) {
        box.addButton(b.button);
    }
    box.exec();
    // If Qt reports no clicked button this is NoButton, which matches no entry, so the loop below
    // falls through to the closing rule.
    const auto clicked = box.standardButton(box.clickedButton());
    for (const ButtonAnswer& b : buttons) {
        if (b.button == clicked) {
            return b.answer;
        }
    }
    // Closed without a button: Windows answers Cancel, or OK for a box that has only OK.
    return buttons.size() == 1 ? IDOK : (buttons.back().answer == IDCANCEL ? IDCANCEL : IDNO);
}

QString QtPrompts::ShowFileDialog(FileDialogKind kind, FileDialogRequest& request) {
    QFileDialog dialog(request.owner, request.title, request.initialPath);
    dialog.setAcceptMode(kind == FileDialogKind::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile accepts a name that does not exist yet, which saving needs; ExistingFile limits
    // opening to one file that is there.
    dialog.setFileMode(kind == FileDialogKind::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList filters;
    for (const FileFilter& f : request.filters) {
        filters << QtFilter(f);
    }
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // The index counts from 1, so 2 selects filters[1]. Zero or a number past the end leaves
        // the dialog's own choice.
        if (request.filterIndex >= 1 && request.filterIndex <= filters.size()) {
            dialog.selectNameFilter(filters[request.filterIndex - 1]);
        }
    }
    // Cancelling returns before filterIndex is touched, so the caller's value survives.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    // The filter is found again by its text, so of two identical filters the first is reported.
    // Without filters this is -1 and the index stays as it was.
    const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter());
    if (chosen >= 0) {
        request.filterIndex = int(chosen) + 1;
    }
    return dialog.selectedFiles().constFirst();
}

QString QtPrompts::BrowseForFolder(const QString& title, const QString& initialFolder, QWidget* owner) {
    return QFileDialog::getExistingDirectory(owner, title, initialFolder);
}

std::optional<QColor> QtPrompts::ChooseColor(const QColor& initial, QWidget* owner) {
    // Qt hands back an invalid colour when the dialog is cancelled.
    const QColor color = QColorDialog::getColor(initial, owner);
    return color.isValid() ? std::optional(color) : std::nullopt;
}

std::optional<QString> QtPrompts::AskText(const QString& title, const QString& label, const QString& initial,
                                          QWidget* owner) {
    // Needed to tell a cancelled dialog from an empty text that the user accepted, since the
    // returned string is empty in both cases.
    bool accepted = false;
    const QString text = QInputDialog::getText(owner, title, label, QLineEdit::Normal, initial, &accepted);
    return accepted ? std::optional(text) : std::nullopt;
}

// QDialog::Rejected is 0, so it is turned into the answer Windows callers compare with. Other
// result codes pass through unchanged.
int QtPrompts::RunModal(int, QDialog& dialog) {
    const int result = dialog.exec();
    return result == QDialog::Rejected ? IDCANCEL : result;
}

}  // namespace platform
