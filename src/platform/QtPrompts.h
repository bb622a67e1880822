// The prompt service of the running program: Qt's message box and common dialogs.
#pragma once

#include "platform/Prompts.h"

namespace platform {

class QtPrompts : public PromptService {
public:
    QString BrowseForFolder(const QString& title, const QString& initialFolder, QWidget* owner) override;
    std::optional<QColor> ChooseColor(const QColor& initial, QWidget* owner) override;
    std::optional<QString> AskText(const QString& title, const QString& label, const QString& initial,
                                   QWidget* owner) override;
    int RunModal(int dialogId, QDialog& dialog) override;

protected:
    int ShowMessageBox(const MessageBoxRequest& request) override;
    QString ShowFileDialog(FileDialogKind kind, FileDialogRequest& request) override;
};

}  // namespace platform
