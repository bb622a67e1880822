// A prompt service for tests: records every prompt in order and answers from scripted queues.
#pragma once

#include <deque>

#include "platform/Prompts.h"

namespace platform {

enum class PromptKind { MessageBox, OpenFile, SaveFile, Folder, Color, Text, Modal };

// One prompt as the program asked it. Fields that do not apply to the kind stay empty.
struct PromptRecord {
    PromptKind kind = PromptKind::MessageBox;
    QString text;   // message text, or the dialog title
    QString label;  // what a text question asks for
    QString caption;
    int stringId = 0;
    unsigned type = 0;
    QString initialPath;  // or the text a text question starts from
    std::vector<FileFilter> filters;
    int filterIndex = 0;
    QString defaultExtension;
    QColor color;
    int dialogId = 0;
    QWidget* owner = nullptr;
};

class ScriptedPrompts : public PromptService {
public:
    // Answers are taken from the front of the queue of their kind; an empty queue gives the default.
    void QueueAnswer(int messageBoxAnswer) { answers.push_back(messageBoxAnswer); }
    // An empty path answers Cancel; filterIndex 0 leaves the request's index as it was.
    void QueuePath(PromptKind kind, const QString& path, int filterIndex = 0);
    void QueueColor(std::optional<QColor> color) { colors.push_back(color); }
    // nullopt answers Cancel.
    void QueueText(std::optional<QString> text) {
        texts.push_back({text.has_value(), text.value_or(QString())});
    }
    // The action may drive the dialog's controls; it returns the dialog's result.
    void QueueModal(std::function<int(QDialog&)> action) { modals.push_back(std::move(action)); }

    // Defaults when nothing is queued: OK boxes answer IDOK, questions this (IDYES unless changed),
    // file and folder dialogs, text questions and the colour dialog are cancelled, modal dialogs return
    // IDCANCEL.
    void SetDefaultQuestionAnswer(int answer) { defaultQuestionAnswer = answer; }

    const std::vector<PromptRecord>& Records() const { return records; }
    std::vector<PromptRecord> RecordsOf(PromptKind kind) const;
    void ClearRecords() { records.clear(); }

    QString BrowseForFolder(const QString& title, const QString& initialFolder, QWidget* owner) override;
    std::optional<QColor> ChooseColor(const QColor& initial, QWidget* owner) override;
    std::optional<QString> AskText(const QString& title, const QString& label, const QString& initial,
                                   QWidget* owner) override;
    int RunModal(int dialogId, QDialog& dialog) override;

protected:
    int ShowMessageBox(const MessageBoxRequest& request) override;
    QString ShowFileDialog(FileDialogKind kind, FileDialogRequest& request) override;

private:
    struct ScriptedPath {
        PromptKind kind;
        QString path;
        int filterIndex;
    };
    QString TakePath(PromptKind kind, int* filterIndex);

    std::vector<PromptRecord> records;
    std::deque<int> answers;
    std::deque<ScriptedPath> paths;
    std::deque<std::optional<QColor>> colors;
    struct ScriptedText {
        bool answered;
        QString text;
    };
    std::deque<ScriptedText> texts;
    std::deque<std::function<int(QDialog&)>> modals;
    int defaultQuestionAnswer = IDYES;
};

// Installs a fresh scripted service as the current one and returns it.
ScriptedPrompts& InstallScriptedPrompts();

}  // namespace platform
