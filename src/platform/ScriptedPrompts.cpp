/*
 * Answers prompts from queues filled beforehand instead of asking a user. Each prompt first
 * appends a record of what was asked, then takes the next queued answer, or a fallback if none is
 * queued. Paths for file and folder prompts share one queue and are matched by kind; the other
 * answers are taken strictly in order. InstallScriptedPrompts makes such a service the one that
 * Prompts returns.
 */
#include "platform/ScriptedPrompts.h"

#include <QDialog>
#include <algorithm>

namespace platform {

// An empty path plays a cancelled dialog. A filterIndex of 0 or less leaves the index in the
// request unchanged.
void ScriptedPrompts::QueuePath(PromptKind kind, const QString& path, int filterIndex) {
    paths.push_back({kind, path, filterIndex});
}

std::vector<PromptRecord> ScriptedPrompts::RecordsOf(PromptKind kind) const {
    std::vector<PromptRecord> found;
    std::copy_if(records.begin(), records.end(), std::back_inserter(found),
                 [kind](const PromptRecord& r) { return r.kind == kind; });
    return found;
}

int ScriptedPrompts::ShowMessageBox(const MessageBoxRequest& request) {
    PromptRecord record;
    record.kind = PromptKind::MessageBox;
    record.text = request.text;
    record.caption = request.caption;
    record.stringId = request.stringId;
    record.type = request.type;
    record.owner = request.owner;
    // Recorded before an answer is chosen, so a prompt with nothing queued still leaves its trace.
    records.push_back(record);
    if (!answers.empty()) {
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // With nothing queued, boxes that offer Yes and No give defaultQuestionAnswer; the rest,
    // OK/Cancel included, give OK.
    switch (request.type & kMessageBoxButtonsMask) {
        case MB_YESNO:
        case MB_YESNOCANCEL:
            return defaultQuestionAnswer;
        default:
            return IDOK;
    }
}

QString ScriptedPrompts::TakePath(PromptKind kind, int* filterIndex) {
    // Takes the oldest path of this kind and leaves the others in place: with Save queued before
    // Open, an Open prompt takes the second entry and Save waits.
    const auto it =
        std::find_if(paths.begin(), paths.end(), [kind](const ScriptedPath& p) { return p.kind == kind; });
    if (it == paths.end()) {
        return {};
    }
    const QString path = it->path;
    if (filterIndex != nullptr && it->filterIndex > 0 && !path.isEmpty()) {
        *filterIndex = it->filterIndex;
    }
    paths.erase(it);
    return path;
}

QString ScriptedPrompts::ShowFileDialog(FileDialogKind kind, FileDialogRequest& request) {
    PromptRecord record;
    record.kind = kind == FileDialogKind::Open ? PromptKind::OpenFile : PromptKind::SaveFile;
    record.text = request.title;
    record.initialPath = request.initialPath;
    record.filters = request.filters;
    // The index as the caller sent it; TakePath may overwrite the one in the request afterwards.
    record.filterIndex = request.filterIndex;
    record.defaultExtension = request.defaultExtension;
    record.owner = request.owner;
    records.push_back(record);
    return TakePath(record.kind, &request.filterIndex);
}

QString ScriptedPrompts::BrowseForFolder(const QString& title, const QString& initialFolder, QWidget* owner) {
    PromptRecord record;
    record.kind = PromptKind::Folder;
    record.text = title;
    record.initialPath = initialFolder;
    record.owner = owner;
    records.push_back(record);
    return TakePath(PromptKind::Folder, nullptr);
}

std::optional<QString> ScriptedPrompts::AskText(const QString& title, const QString& label,
                                                const QString& initial, QWidget* owner) {
    PromptRecord record;
    record.kind = PromptKind::Text;
    record.text = title;
    record.label = label;
    record.initialPath = initial;
    record.owner = owner;
    records.push_back(record);
    if (texts.empty()) {
        return std::nullopt;
    }
    const ScriptedText answer = texts.front();
    texts.pop_front();
    // An entry marked unanswered uses up its turn and acts as a cancelled dialog, which differs
    // from an answered empty text.
    return answer.answered ? std::optional(answer.text) : std::nullopt;
}

std::optional<QColor> ScriptedPrompts::ChooseColor(const QColor& initial, QWidget* owner) {
    PromptRecord record;
    record.kind = PromptKind::Color;
    record.color = initial;
    record.owner = owner;
    records.push_back(record);
    if (colors.empty()) {
        return std::nullopt;
    }
    const std::optional<QColor> color = colors.front();
    colors.pop_front();
    return color;
}

// The dialog is not executed here: the queued action receives it and its return value becomes the
// result.
int ScriptedPrompts::RunModal(int dialogId, QDialog& dialog) {
    PromptRecord record;
    record.kind = PromptKind::Modal;
    record.text = dialog.windowTitle();
    record.dialogId = dialogId;
    record.owner = dialog.parentWidget();
    records.push_back(record);
    if (modals.empty()) {
        return IDCANCEL;
    }
    // Moved out and removed from the queue before it runs, so an action that opens a further modal
    // prompt gets the next entry and not itself.
    const auto action = std::move(modals.front());
    modals.pop_front();
    return action(dialog);
}

// The service belongs to the holder in SetPrompts, so the reference returned here is valid only
// until another service is installed.
ScriptedPrompts& InstallScriptedPrompts() {
    auto service = std::make_unique<ScriptedPrompts>();
    ScriptedPrompts& scripted = *service;
    SetPrompts(std::move(service));
    return scripted;
}

}  // namespace platform
