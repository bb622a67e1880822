// Every message box and common dialog of the program goes through one replaceable prompt service:
// Qt dialogs in the program, a scripted double in tests.
#pragma once

#include <QColor>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QDialog;
class QWidget;

namespace platform {

// Message box types and results, by their Windows values.
inline constexpr unsigned MB_OK = 0x00;
inline constexpr unsigned MB_OKCANCEL = 0x01;
inline constexpr unsigned MB_YESNOCANCEL = 0x03;
inline constexpr unsigned MB_YESNO = 0x04;
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONWARNING = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;
inline constexpr unsigned kMessageBoxButtonsMask = 0x0F;
inline constexpr unsigned kMessageBoxIconMask = 0xF0;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

struct MessageBoxRequest {
    QString text;
    QString caption;  // empty: the application's name
    unsigned type = MB_OK;
    int stringId = 0;  // the string table number the text came from, 0 when given as text
    QWidget* owner = nullptr;
};

// One line of a file dialog's type list: "Bitmap files" with "*.bmp;*.dib".
struct FileFilter {
    QString description;
    QString patterns;  // separated by ';'
    bool operator==(const FileFilter&) const = default;
};

// Parses the Windows form "Desc|*.a;*.b|Desc 2|*.c||" into its filters.
std::vector<FileFilter> ParseFileFilters(const QString& windowsForm);

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
    QString title;
    QString initialPath;  // a folder, or a file whose name is proposed
    std::vector<FileFilter> filters;
    int filterIndex = 1;       // 1-based; on return the filter the user ended on
    QString defaultExtension;  // without the dot; added when the chosen name has no extension
    QWidget* owner = nullptr;
};

class PromptService {
public:
    virtual ~PromptService() = default;

    int MessageBox(const QString& text, unsigned type = MB_OK, QWidget* owner = nullptr,
                   const QString& caption = {});
    // The text comes from the string loader the application installed; the number is kept for tests.
    int MessageBox(int stringId, unsigned type = MB_OK, QWidget* owner = nullptr,
                   const QString& caption = {});

    // Empty when the user cancelled.
    QString GetOpenFileName(FileDialogRequest& request);
    QString GetSaveFileName(FileDialogRequest& request);
    // Empty when the user cancelled.
    virtual QString BrowseForFolder(const QString& title, const QString& initialFolder,
                                    QWidget* owner = nullptr) = 0;
    // Empty when the user cancelled.
    virtual std::optional<QColor> ChooseColor(const QColor& initial, QWidget* owner = nullptr) = 0;
    // One line of text the user types, starting from `initial`; nullopt when cancelled.
    virtual std::optional<QString> AskText(const QString& title, const QString& label, const QString& initial,
                                           QWidget* owner = nullptr) = 0;
    // Runs a program dialog modally; the dialog's result, with a plain close reported as IDCANCEL.
    virtual int RunModal(int dialogId, QDialog& dialog) = 0;

protected:
    virtual int ShowMessageBox(const MessageBoxRequest& request) = 0;
    // The chosen path as the user gave it, empty when cancelled; may update request.filterIndex.
    virtual QString ShowFileDialog(FileDialogKind kind, FileDialogRequest& request) = 0;

private:
    QString FileDialog(FileDialogKind kind, FileDialogRequest& request);
};

// The current service (the Qt one until replaced). User-interface thread only.
PromptService& Prompts();
// Replaces the current service; nullptr restores the Qt one.
void SetPrompts(std::unique_ptr<PromptService> service);

// Resolves string table numbers for MessageBox(int, ...).
void SetStringLoader(std::function<QString(int)> loader);

}  // namespace platform
