// The interface's language through the real program start: --lang (else the kept choice, else the desktop)
// decides, and no control, accessible name, tool tip, menu entry or message of the other language is left.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QWidget>

#include "TestLanguage.h"
#include "app/CommandLine.h"
#include "app/LanguageChoice.h"
#include "app/MainFrame.h"
#include "app/QVCaptureApp.h"
#include "app/TopBar.h"
#include "camera/ZORIzided.h"
#include "pages/CapturePage.h"
#include "pages/ManagePage.h"
#include "pages/ManageView.h"
#include "pages/ProcessPage.h"
#include "platform/ScriptedPrompts.h"
#include "platform/Window.h"
#include "ui/SectionDlg.h"
#include "ui/SkinButton.h"
#include "ui/SkinMenu.h"

namespace {

// Starts the real program in English and in Chinese and checks the language of what it shows:
// window texts, accessible texts, menu entries, message boxes and Qt's own buttons. English is
// checked by searching the gathered texts for Chinese characters, Chinese by comparing known
// captions. Texts of hidden controls are gathered too, so a page need not be in view to be
// checked. The last test follows the choice made in the help menu through the stored setting into
// the next start, and clears that setting at the end because it outlives the program.
bool HasChinese(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        // The ranges take in CJK punctuation, the ideographs of Extension A and the main block,
        // and the full-width forms. One character is enough: "OK！" counts as Chinese through its
        // full-width mark U+FF01 alone.
        return (u >= 0x3000 && u <= 0x303f) || (u >= 0x3400 && u <= 0x9fff) || (u >= 0xff00 && u <= 0xffef);
    });
}

// Every text a person or a screen reader meets in the window: captions and names, descriptions, values,
// tool tips, titles and menu entries, of shown and hidden controls alike.
QStringList TextsOf(QWidget* root) {
    QStringList texts;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // findChildren() leaves out the root itself, whose window title would otherwise go unchecked.
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        texts << widget->toolTip() << widget->windowTitle() << widget->accessibleName()
              << widget->accessibleDescription();
        // A widget may have no accessible interface. Where there is one, it can give texts that
        // the properties above lack, such as a button's caption used as its name.
        if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget)) {
            texts << accessible->text(QAccessible::Name) << accessible->text(QAccessible::Description)
                  << accessible->text(QAccessible::Value);
        }
    }
    // Actions are not widgets, so the search above does not find menu entries.
    for (const QAction* action : root->findChildren<QAction*>()) {
        texts << action->text() << action->toolTip();
    }
    texts.removeAll(QString());
    return texts;
}

// Sections may close each other as they open, so not all need be open afterwards. That is enough
// for TextsOf, which reads hidden controls too; what counts is that each section has been opened
// once.
void OpenEverySection(pages::CManageView& view) {
    // The casts bring the three page types to their common base, since an initializer list needs
    // one element type.
    for (pages::CPanelPage* page : {static_cast<pages::CPanelPage*>(view.CapturePage()),
                                    static_cast<pages::CPanelPage*>(view.ManagePage()),
                                    static_cast<pages::CPanelPage*>(view.ProcessPage())}) {
        for (ui::CSectionDlg* section : page->Sections()) {
            // The check is set before the parent is told, so the parent finds the new state when
            // it reacts.
            section->Toggle()->SetCheck(true);
            platform::NotifyParent(section->Toggle());
        }
    }
}

class ProgramLanguage : public ::testing::Test {
protected:
    void SetUp() override { prompts = &platform::InstallScriptedPrompts(); }
    void TearDown() override { ZORIzidedUnInit(); }
    // Meant for valid arguments only, as the result is dereferenced without looking at the error.
    static app::CommandLine Line(QStringList arguments) {
        QString error;
        return *app::ParseCommandLine(arguments, &error);
    }
    platform::ScriptedPrompts* prompts = nullptr;
};

TEST_F(ProgramLanguage, EnglishLeavesNoChineseAnywhere) {
    CQVCaptureApp running;
    ASSERT_TRUE(running.InitInstance(Line({"--camera=none", "--lang=en"})));
    app::CMainFrame& frame = *running.MainFrame();
    OpenEverySection(*frame.ManageView());
    // The texts are gathered anew on each tab, because selecting a page may change them.
    for (int tab = 0; tab < 3; ++tab) {
        frame.ManageView()->SelectTab(tab);
        for (const QString& text : TextsOf(&frame)) {
            EXPECT_FALSE(HasChinese(text)) << "tab " << tab << ": " << text.toStdString();
        }
    }
    // A window with no captions at all would also be free of Chinese; one known title shows that
    // English words are really there.
    EXPECT_EQ(frame.ManageView()->CapturePage()->Sections()[0]->Title(), QStringLiteral("Basic controls"));
    // Without this the loop below could pass on an empty list and check nothing.
    ASSERT_FALSE(prompts->Records().empty()) << "no camera is said";
    for (const platform::PromptRecord& record : prompts->Records()) {
        EXPECT_FALSE(HasChinese(record.text + record.caption)) << record.text.toStdString();
    }
}

TEST_F(ProgramLanguage, ChineseShowsTheProgramsOwnWords) {
    CQVCaptureApp running;
    ASSERT_TRUE(running.InitInstance(Line({"--camera=none", "--lang=zh_CN"})));
    app::CMainFrame& frame = *running.MainFrame();
    const pages::CManageView& view = *frame.ManageView();
    EXPECT_EQ(view.CapturePage()->Sections()[0]->Title(), QStringLiteral("基本控制"));
    EXPECT_EQ(view.ProcessPage()->Sections()[0]->Title(), QStringLiteral("测量"));
    ASSERT_FALSE(prompts->Records().empty());
    // Only the first message of the start is compared, so further ones may follow it.
    EXPECT_EQ(prompts->Records().front().text, QStringLiteral("无法识别相机！"));
}

// Our own words around a reason and in it speak the interface's language; libtiff's words stay as libtiff
// wrote them.
TEST_F(ProgramLanguage, ADamagedPictureIsExplainedInTheInterfacesLanguage) {
    QTemporaryDir folder;
    const QString damaged = folder.filePath(QStringLiteral("damaged.tif"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The explicit length 4 keeps the zero byte, at which a plain C string would end. These four
    // bytes are a little-endian TIFF header; the next four, all 0xff, are read as the offset of
    // the first directory, 0xffffffff, far beyond the 68 bytes of the file. So it is recognised as
    // a TIFF but cannot be read.
    file.write(QByteArray("II*\0", 4) + QByteArray(64, '\xff'));
    file.close();
    // The framing opens the message and our part of the reason comes later in it; each is followed
    // directly by the picture's path.
    const struct {
        const char* option;
        const char* framing;
        const char* ours;
    } cases[] = {
        {"--lang=en", "Cannot open the picture ", "Cannot read \""},
        {"--lang=zh_CN", "无法打开图片 ", "无法读取 \""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        {
            // This program lives in an inner block, so it is gone before the next one starts under
            // the same instance name.
            CQVCaptureApp running;
            ASSERT_TRUE(running.InitInstance(Line({"--camera=none", c.option})));
            prompts->ClearRecords();
            EXPECT_FALSE(running.MainFrame()->OpenHandedPicture(damaged));
            const auto boxes = prompts->RecordsOf(platform::PromptKind::MessageBox);
            ASSERT_EQ(boxes.size(), 1u);
            const QString text = boxes[0].text;
            EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.framing) + damaged)) << text.toStdString();
            EXPECT_TRUE(text.contains(QString::fromUtf8(c.ours) + damaged + u'"')) << text.toStdString();
            // The word is looked for only in the Chinese run, since both English phrases begin
            // with it. The std::string makes this a comparison of characters, not of pointers.
            if (c.option == std::string("--lang=zh_CN")) {
                EXPECT_FALSE(text.contains(QStringLiteral("Cannot"))) << text.toStdString();
            }
        }
        // The picture named on the command line (opened from the file manager at start): told the same way.
        CQVCaptureApp started;
        // The records are cleared before the start this time, because the box is expected during
        // InitInstance.
        prompts->ClearRecords();
        ASSERT_TRUE(started.InitInstance(Line({"--camera=none", c.option, damaged})));
        const auto told = prompts->RecordsOf(platform::PromptKind::MessageBox);
        // The box about the missing camera may be among these as well, so it is enough that one of
        // them names the picture.
        EXPECT_TRUE(std::any_of(told.begin(), told.end(), [&](const platform::PromptRecord& box) {
            return box.text.startsWith(QString::fromUtf8(c.framing) + damaged);
        })) << "no message box names the picture";
    }
}

// Qt's own texts, the standard buttons of a message box, follow the interface's language too.
TEST_F(ProgramLanguage, QtsStandardButtonsSpeakTheInterfacesLanguage) {
    const struct {
        const char* option;
        const char* ok;
    } cases[] = {{"--lang=en", "OK"}, {"--lang=zh_CN", "确定"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        CQVCaptureApp running;
        ASSERT_TRUE(running.InitInstance(Line({"--camera=none", c.option})));
        // The box is created after the start, when the program has already set up the language its
        // buttons take their texts from.
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        // Qt may mark a shortcut letter with an ampersand, as in "&OK", so it is removed before
        // comparing.
        EXPECT_EQ(box.button(QMessageBox::Ok)->text().remove(u'&'), QString::fromUtf8(c.ok));
    }
}

}  // namespace

namespace {

// The help menu offers the language not shown; chosen, it is kept and the next start without --lang speaks
// it.
TEST_F(ProgramLanguage, TheHelpMenuKeepsTheOtherLanguageForTheNextStart) {
    const struct {
        const char* option;
        const char* offered;  // the help menu's last entry
        const char* kept;
        const char* nextTitle;  // the first capture section at the next start
    } cases[] = {
        {"--lang=en", "Chinese (next start)", "zh_CN", "基本控制"},
        {"--lang=zh_CN", "英文（下次启动）", "en", "Basic controls"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        {
            CQVCaptureApp running;
            ASSERT_TRUE(running.InitInstance(Line({"--camera=none", c.option})));
            app::CTopBar& bar = *running.MainFrame()->TopBar();
            // last() must not be called on an empty list, so the test stops here if the menu has
            // no entries.
            ASSERT_FALSE(bar.HelpMenu()->actions().isEmpty());
            // The other language is named in the words of the one now shown, so a user sees this
            // entry in the running interface's language.
            EXPECT_EQ(bar.HelpMenu()->actions().last()->text(), QString::fromUtf8(c.offered));
            prompts->ClearRecords();
            bar.Command(app::CTopBar::kLanguageCommand);
            const auto boxes = prompts->RecordsOf(platform::PromptKind::MessageBox);
            ASSERT_EQ(boxes.size(), 1u);
            // The mask 0xF0 keeps the icon bits and drops the button bits.
            EXPECT_EQ(boxes[0].type & 0xF0u, platform::MB_ICONINFORMATION) << boxes[0].text.toStdString();
            EXPECT_EQ(running.MainFrame()->ManageView()->CapturePage()->Sections()[0]->Title(),
                      c.option == std::string("--lang=en") ? QStringLiteral("Basic controls")
                                                           : QStringLiteral("基本控制"))
                << "the shown windows stay as they are";
            // The choice is stored at once, although the window keeps its language until the next
            // start.
            EXPECT_EQ(running.Settings()->Value(QString::fromLatin1(platform::kLanguageSetting)).toString(),
                      QString::fromLatin1(c.kept));
            // TearDown runs once per test, but this test starts four programs, two for each case,
            // so the call is made after each of them.
            ZORIzidedUnInit();
        }
        CQVCaptureApp next;
        // Without --lang the stored choice decides, which is what this start is to show.
        ASSERT_TRUE(next.InitInstance(Line({"--camera=none"})));
        EXPECT_EQ(next.MainFrame()->ManageView()->CapturePage()->Sections()[0]->Title(),
                  QString::fromUtf8(c.nextTitle));
        ZORIzidedUnInit();
    }
    // The last case leaves "en" in the settings. An empty value takes the choice back, so that
    // later starts without --lang are not bound by it.
    app::OpenProgramSettings()->SetValue(QString::fromLatin1(platform::kLanguageSetting), QString());
}

}  // namespace
