/*
 * Covers the parser for Windows-style file filters and the scripted prompts that answer in place
 * of a user. A scripted test queues answers, calls Prompts() as program code would, and then reads
 * the records of what was asked. With nothing queued, a prompt falls back to a default answer or
 * counts as cancelled. The installed prompts and the string loader are global, so the fixture
 * resets both after each test.
 */
#include <gtest/gtest.h>

#include <QDialog>

#include "platform/ScriptedPrompts.h"

using namespace platform;

namespace {

// The form alternates descriptions and patterns, separated by bars. Several patterns for one
// description stay a single string, as in "*.jpg;*.jpeg".
struct FilterCase {
    const char* windowsForm;
    std::vector<FileFilter> expected;
};

class FileFilterTest : public testing::TestWithParam<FilterCase> {};

TEST_P(FileFilterTest, ParsesTheWindowsForm) {
    EXPECT_EQ(ParseFileFilters(GetParam().windowsForm), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Forms, FileFilterTest,
                         testing::Values(FilterCase{"Bitmap (*.bmp)|*.bmp|JPEG|*.jpg;*.jpeg||",
                                                    {{"Bitmap (*.bmp)", "*.bmp"}, {"JPEG", "*.jpg;*.jpeg"}}},
                                         FilterCase{"All|*.*", {{"All", "*.*"}}},  // no closing bars
                                         FilterCase{"All|*.*|Dangling",
                                                    {{"All", "*.*"}}},  // a description without patterns
                                         FilterCase{"", {}}));

class ScriptedPromptsTest : public testing::Test {
protected:
    void SetUp() override {
        // Number 61477 has a text of its own and all others share the second one, which is why
        // 61449 is recorded as "文件不存在！" below.
        SetStringLoader(
            [](int id) { return id == 61477 ? QStringLiteral("注意！") : QStringLiteral("文件不存在！"); });
    }
    void TearDown() override {
        SetPrompts(nullptr);
        SetStringLoader(nullptr);
    }
    // Runs while the fixture is constructed, so before SetUp and anew for each test. The record
    // counts in the tests rely on starting at zero.
    ScriptedPrompts& prompts = InstallScriptedPrompts();
};

TEST_F(ScriptedPromptsTest, MessageBoxesAreRecordedAndAnswered) {
    QWidget owner;
    EXPECT_EQ(&Prompts(), &prompts);
    EXPECT_EQ(Prompts().MessageBox(61449, MB_OK, &owner), IDOK);
    // Nothing is queued, so a yes/no question gets the initial default, IDYES.
    EXPECT_EQ(Prompts().MessageBox(QStringLiteral("Rename?"), MB_YESNO | MB_ICONQUESTION, nullptr, "注意！"),
              IDYES);
    prompts.SetDefaultQuestionAnswer(IDNO);
    EXPECT_EQ(Prompts().MessageBox(QStringLiteral("Again?"), MB_YESNO), IDNO);
    // Queued answers are used in order and come before the default: IDYES wins although the
    // default is now IDNO.
    prompts.QueueAnswer(IDYES);
    prompts.QueueAnswer(IDCANCEL);
    EXPECT_EQ(Prompts().MessageBox(QStringLiteral("a"), MB_YESNO), IDYES);
    EXPECT_EQ(Prompts().MessageBox(QStringLiteral("b"), MB_OKCANCEL), IDCANCEL);
    // The default for questions does not apply to an OK/Cancel box, which falls back to IDOK.
    EXPECT_EQ(Prompts().MessageBox(QStringLiteral("c"), MB_OKCANCEL), IDOK) << "queue used up";

    const auto& records = prompts.Records();
    // An assertion, because the indexing below needs the records to exist.
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(records[0].kind, PromptKind::MessageBox);
    EXPECT_EQ(records[0].stringId, 61449);
    EXPECT_EQ(records[0].text, "文件不存在！");
    EXPECT_EQ(records[0].owner, &owner);
    // A text passed directly has no number, so 0 is recorded.
    EXPECT_EQ(records[1].stringId, 0);
    EXPECT_EQ(records[1].text, "Rename?");
    EXPECT_EQ(records[1].caption, "注意！");
    EXPECT_EQ(records[1].type, MB_YESNO | MB_ICONQUESTION);
}

TEST_F(ScriptedPromptsTest, WithoutAStringLoaderTheNumberIsTheText) {
    SetStringLoader(nullptr);
    Prompts().MessageBox(61476);
    EXPECT_EQ(prompts.Records().at(0).text, "61476");
}

TEST_F(ScriptedPromptsTest, FileDialogsAddTheDefaultExtensionAndReportTheFilter) {
    struct Case {
        QString typed;
        QString expected;
    };
    const Case cases[] = {
        {"/pictures/cell", "/pictures/cell.bmp"},
        {"/pictures/cell.tif", "/pictures/cell.tif"},
        {"/pictures/run.2/cell", "/pictures/run.2/cell.bmp"},  // a dot in a folder is no extension
        {"", ""},                                              // cancelled
    };
    for (const Case& c : cases) {
        // Answers with filter 2 while the request starts at 1, so a changed index shows that it
        // was written back.
        prompts.QueuePath(PromptKind::SaveFile, c.typed, 2);
        // Built anew in each round, since the call changes filterIndex.
        FileDialogRequest request{"保存", "/pictures", ParseFileFilters("BMP|*.bmp|TIFF|*.tif||"), 1, "bmp"};
        EXPECT_EQ(Prompts().GetSaveFileName(request), c.expected) << c.typed.toStdString();
        // Cancelling leaves the request's index at 1, even though 2 was queued with the empty
        // path.
        EXPECT_EQ(request.filterIndex, c.typed.isEmpty() ? 1 : 2);
    }
    // This is the cancelled round, which is recorded like the others.
    const PromptRecord& last = prompts.Records().back();
    EXPECT_EQ(last.kind, PromptKind::SaveFile);
    EXPECT_EQ(last.text, "保存");
    EXPECT_EQ(last.initialPath, "/pictures");
    EXPECT_EQ(last.filters.size(), 2u);
    EXPECT_EQ(last.defaultExtension, "bmp");

    FileDialogRequest open{"打开", "/pictures"};
    EXPECT_EQ(Prompts().GetOpenFileName(open), "") << "a save answer is not an open answer";
    prompts.QueuePath(PromptKind::OpenFile, "/pictures/a.jpg");
    EXPECT_EQ(Prompts().GetOpenFileName(open), "/pictures/a.jpg");
    EXPECT_EQ(open.filterIndex, 1);
}

TEST_F(ScriptedPromptsTest, FolderColourAndModalDialogs) {
    // Each kind of dialog is first asked with nothing queued, which counts as cancelled, and then
    // with an answer waiting.
    EXPECT_EQ(Prompts().BrowseForFolder("Folder", "/home"), "");
    prompts.QueuePath(PromptKind::Folder, "/data");
    EXPECT_EQ(Prompts().BrowseForFolder("Folder", "/home"), "/data");

    EXPECT_FALSE(Prompts().ChooseColor(Qt::red).has_value());
    prompts.QueueColor(QColor(Qt::blue));
    EXPECT_EQ(Prompts().ChooseColor(Qt::red), QColor(Qt::blue));

    QDialog dialog;
    dialog.setWindowTitle("About Halvicap V3.0");
    EXPECT_EQ(Prompts().RunModal(100, dialog), IDCANCEL);
    // The queued function receives the dialog itself. Its title is set, so the answer is IDOK.
    prompts.QueueModal([](QDialog& d) { return d.windowTitle().isEmpty() ? IDCANCEL : IDOK; });
    EXPECT_EQ(Prompts().RunModal(100, dialog), IDOK);

    const auto modals = prompts.RecordsOf(PromptKind::Modal);
    ASSERT_EQ(modals.size(), 2u);
    EXPECT_EQ(modals[0].dialogId, 100);
    EXPECT_EQ(modals[0].text, "About Halvicap V3.0");
    // The record keeps the colour offered, red, and not the blue that was answered.
    EXPECT_EQ(prompts.RecordsOf(PromptKind::Color).at(1).color, QColor(Qt::red));
    // Two folder, two colour and two modal prompts.
    EXPECT_EQ(prompts.Records().size(), 6u);
}

}  // namespace
