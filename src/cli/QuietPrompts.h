// The prompt service of the command line: there is no one to ask. Message boxes answer their default
// (OK, or No to a question) and are kept as the reason of a failure; dialogs are cancelled.
#pragma once

#include "platform/Prompts.h"

namespace cli {

class QuietPrompts : public platform::PromptService {
public:
    // Installs one as the current service and returns it.
    static QuietPrompts& Install();

    const QString& LastMessage() const { return lastMessage; }

    QString BrowseForFolder(const QString&, const QString&, QWidget*) override { return {}; }
    std::optional<QColor> ChooseColor(const QColor&, QWidget*) override { return std::nullopt; }
    std::optional<QString> AskText(const QString&, const QString&, const QString&, QWidget*) override {
        return std::nullopt;
    }
    int RunModal(int, QDialog&) override { return platform::IDCANCEL; }

protected:
    int ShowMessageBox(const platform::MessageBoxRequest& request) override;
    QString ShowFileDialog(platform::FileDialogKind, platform::FileDialogRequest&) override { return {}; }

private:
    QString lastMessage;
};

}  // namespace cli
