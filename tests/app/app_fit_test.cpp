// Every caption fits its control in the suite's language (the app tests run once in Chinese and once in
// English): at the window's default size and at 1366 x 768, on every page with every section open, no
// label's or button's text is wider than the room it is drawn in — but for the captions listed below, which
// still need a wider layout of their panel. A caption newly cut off fails, and so does a listed one that fits
// now (it leaves the list).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <map>
#include <set>

#include "TestLanguage.h"

#include "frame_fixture.h"
#include "platform/Window.h"
#include "ui/SectionDlg.h"
#include "ui/SkinButton.h"

namespace {

// Captions known to be cut off, in each language: the column's buttons and labels of the colour, file-save,
// fluorescence, HDR and channel panels, and the zoom field of the picture tool bars.
const std::set<QString>& StillCutOff() {
    static const std::set<QString> chinese = {
        "100.0%",
        "RGB分离",
        "区域白平衡",
        "平场校正",
    };
    static const std::set<QString> english = {
        "100.0%",
        "Area white balance",
        "Black balance",
        "Color enhancement",
        "Continuous capture",
        "Current",
        "Frames",
        "Normal",
        "Optimize",
        "Split RGB",
        "TIFF compression",
        "White balance",
    };
    return SuiteLanguage() == platform::Language::Chinese ? chinese : english;
}

// The controls of `root` shown now whose text is wider than where it is drawn, each with its text.
std::map<QString, QString> ClippedTexts(QWidget* root) {
    std::map<QString, QString> clipped;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisible()) {
            continue;
        }
        QString text;
        int room = 0;
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->wordWrap()) {
            text = label->text();
            room = label->contentsRect().width();
        } else if (auto* button = qobject_cast<ui::CSkinButton*>(widget)) {
            text = button->text();
            room = button->TextRect().width();
        }
        if (text.isEmpty() || text.contains(u'\n')) {
            continue;
        }
        const int needed = QFontMetrics(widget->font()).horizontalAdvance(text);
        if (needed > room) {
            clipped[text] = QStringLiteral("\"%1\" needs %2 px, has %3 (%4)")
                                .arg(text)
                                .arg(needed)
                                .arg(room)
                                .arg(QString::fromLatin1(widget->parentWidget()->metaObject()->className()));
        }
    }
    return clipped;
}

class CaptionsFit : public frametest::FrameTest, public ::testing::WithParamInterface<QSize> {};

TEST_P(CaptionsFit, OnEveryPageWithEverySectionOpen) {
    MakeFrame();
    frame->resize(GetParam());
    pages::CManageView& view = *frame->ManageView();
    const std::vector<pages::CPanelPage*> pages = {&CapturePage(), &ManagePage(), &ProcessPage()};
    std::set<QString> cutOff;
    for (int tab = 0; tab < int(pages.size()); ++tab) {
        view.SelectTab(tab);
        // Opening a section closes the others on some pages: each is opened and looked at in turn.
        for (ui::CSectionDlg* section : pages[tab]->Sections()) {
            section->Toggle()->SetCheck(true);
            platform::NotifyParent(section->Toggle());
            QCoreApplication::processEvents();
            for (const auto& [text, why] : ClippedTexts(frame.get())) {
                cutOff.insert(text);
                if (!StillCutOff().contains(text)) {
                    ADD_FAILURE() << "tab " << tab << ", section " << section->Title().toStdString() << ": "
                                  << why.toStdString();
                }
            }
        }
    }
    for (const QString& listed : StillCutOff()) {
        EXPECT_TRUE(cutOff.contains(listed)) << listed.toStdString() << " fits now: take it off the list";
    }
}

INSTANTIATE_TEST_SUITE_P(
    WindowSizes, CaptionsFit, ::testing::Values(QSize(1600, 1000), QSize(1366, 768)), [](const auto& info) {
        return QStringLiteral("%1x%2").arg(info.param.width()).arg(info.param.height()).toStdString();
    });

}  // namespace
