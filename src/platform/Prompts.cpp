/*
 * Holds the program's one current prompt service and does the work its implementations share.
 * Message box and file dialog calls are packed into a request here and handed to ShowMessageBox
 * and ShowFileDialog, which an implementation overrides. The service and the string loader live in
 * function-local statics, and Prompts creates a QtPrompts on first use unless SetPrompts has
 * installed another service.
 */
#include "platform/Prompts.h"

#include <QFileInfo>

#include "QtPrompts.h"

namespace platform {
namespace {

std::unique_ptr<PromptService>& Current() {
    static std::unique_ptr<PromptService> service;
    return service;
}

std::function<QString(int)>& StringLoader() {
    static std::function<QString(int)> loader;
    return loader;
}

// Only the file name counts: a dot in a folder name is no extension.
bool HasExtension(const QString& path) {
    return QFileInfo(path).fileName().contains(u'.');
}

}  // namespace

// "Text|*.txt|All|*.*||" splits into six parts and gives two filters; the empty third pair ends
// the loop. A last part without a partner is ignored.
std::vector<FileFilter> ParseFileFilters(const QString& windowsForm) {
    const QStringList parts = windowsForm.split(u'|');
    std::vector<FileFilter> filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty() && parts[i + 1].isEmpty()) {
            break;  // the closing "||"
        }
        filters.push_back({parts[i], parts[i + 1]});
    }
    return filters;
}

int PromptService::MessageBox(const QString& text, unsigned type, QWidget* owner, const QString& caption) {
    return ShowMessageBox({text, caption, type, 0, owner});
}

int PromptService::MessageBox(int stringId, unsigned type, QWidget* owner, const QString& caption) {
    const auto& loader = StringLoader();
    // With no loader set the box shows the number itself, so id 42 reads "42".
    const QString text = loader ? loader(stringId) : QString::number(stringId);
    return ShowMessageBox({text, caption, type, stringId, owner});
}

QString PromptService::GetOpenFileName(FileDialogRequest& request) {
    return FileDialog(FileDialogKind::Open, request);
}

QString PromptService::GetSaveFileName(FileDialogRequest& request) {
    return FileDialog(FileDialogKind::Save, request);
}

QString PromptService::FileDialog(FileDialogKind kind, FileDialogRequest& request) {
    QString path = ShowFileDialog(kind, request);
    // An empty path means cancelled and must stay empty. Otherwise "report" with "txt" becomes
    // "report.txt", while "report.v2" is left alone.
    if (!path.isEmpty() && !request.defaultExtension.isEmpty() && !HasExtension(path)) {
        path += u'.' + request.defaultExtension;
    }
    return path;
}

// The reference holds only until the next SetPrompts, which destroys the service it replaces.
PromptService& Prompts() {
    auto& service = Current();
    if (!service) {
        service = std::make_unique<QtPrompts>();
    }
    return *service;
}

void SetPrompts(std::unique_ptr<PromptService> service) {
    Current() = std::move(service);
}

void SetStringLoader(std::function<QString(int)> loader) {
    StringLoader() = std::move(loader);
}

}  // namespace platform
