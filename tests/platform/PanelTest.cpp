/*
 * Checks how a dialog template turns into live Qt widgets, and how a panel reads, changes and
 * reports on them by control id. One template with the various control kinds feeds both the panel
 * tests and the modal dialog tests. The panel under test records its notifications, which lets the
 * tests hold to one rule throughout: changes made by code stay silent, while user input is
 * reported. The modal tests queue scripted answers before a dialog opens and read the prompt
 * records afterwards.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "platform/ListControl.h"
#include "platform/ModalDialog.h"
#include "platform/Panel.h"
#include "platform/ScriptedPrompts.h"

using namespace platform;

namespace {

// The values run from 1000 to 1012, so the id 4242 used in the tests matches no control.
enum Id {
    kLabel = 1000,
    kCheck,
    kRadioA,
    kRadioB,
    kRadioOther,
    kNumber,
    kNote,
    kCombo,
    kList,
    kSkinned,
    kHidden,
    kDisabled,
    kUnknownClass,
};

// A stand-in for a skinned control class of the UI kit.
class FakeSkinButton : public QLabel {
public:
    FakeSkinButton(const ControlTemplate& t, QWidget* parent)
        : QLabel(t.text, parent), className(t.className) {}
    // Kept so a test can see that the factory was handed the template's own class name.
    QString className;
};

// Builds a fresh copy per call, so a test can change its template without touching another's.
DialogTemplate TestTemplate() {
    DialogTemplate t;
    t.id = 136;
    t.rect = QRect(0, 0, 132, 261);
    t.caption = "图片信息";
    // Order matters for the radio buttons: one with kStyleGroup opens a group and those after it
    // join until the next such flag. A and B therefore form one group and C another. The empty
    // braces before a style leave the class name blank.
    t.controls = {
        {kLabel, ControlKind::Static, "文件名：", QRect(4, 4, 40, 8)},
        {IDOK, ControlKind::PushButton, "保存", QRect(80, 240, 40, 14)},
        {IDCANCEL, ControlKind::PushButton, "Cancel", QRect(30, 240, 40, 14)},
        {kCheck, ControlKind::CheckBox, "Mirror", QRect(4, 20, 50, 10)},
        {kRadioA, ControlKind::RadioButton, "A", QRect(4, 32, 20, 10), {}, kStyleGroup},
        {kRadioB, ControlKind::RadioButton, "B", QRect(30, 32, 20, 10)},
        {kRadioOther, ControlKind::RadioButton, "C", QRect(60, 32, 20, 10), {}, kStyleGroup},
        {kNumber, ControlKind::Edit, "", QRect(4, 46, 40, 12), {}, kStyleNumber},
        {kNote, ControlKind::Edit, "", QRect(4, 60, 120, 60), {}, kStyleMultiLine},
        {kCombo, ControlKind::ComboBox, "", QRect(4, 124, 80, 60)},
        {kList, ControlKind::ListBox, "", QRect(4, 140, 80, 40)},
        {kSkinned, ControlKind::Custom, "skin", QRect(4, 184, 40, 14), "TestSkinButton"},
        {kHidden, ControlKind::PushButton, "", QRect(0, 0, 1, 1), {}, kStyleHidden},
        {kDisabled, ControlKind::Edit, "x", QRect(4, 200, 40, 12), {}, kStyleDisabled | kStyleReadOnly},
        {kUnknownClass, ControlKind::Custom, "", QRect(4, 214, 40, 12), "NoSuchClass"},
    };
    return t;
}

class RecordingPanel : public Panel {
public:
    using Panel::Panel;
    std::vector<std::pair<int, int>> commands;

protected:
    // Records the call and does nothing else, so the tests can compare both the order and the
    // number of notifications.
    void OnCommand(int controlId, int notifyCode) override { commands.emplace_back(controlId, notifyCode); }
};

class PanelTest : public testing::Test {
protected:
    // Runs once, before the first fixture object exists. That matters because the panel is a
    // fixture member and looks up its control classes while it is being built.
    static void SetUpTestSuite() {
        RegisterControlClass("TestSkinButton", [](const ControlTemplate& t, QWidget* parent) {
            return new FakeSkinButton(t, parent);
        });
    }
    // Must stay above panel, which is built from it.
    DialogTemplate dialog = TestTemplate();
    RecordingPanel panel{dialog};
};

TEST(DialogUnitsTest, ScaleWithTheTemplateFont) {
    DialogTemplate small;
    small.fontPointSize = 8;
    DialogTemplate large = small;
    large.fontPointSize = 16;
    // A dialog unit is a quarter of the average character width across and an eighth of the
    // character height down, so 4 by 8 units cover one character.
    const QRect unit = DialogUnitsToPixels(QRect(0, 0, 4, 8), small);
    EXPECT_GT(unit.width(), 2);
    EXPECT_GT(unit.height(), 6);
    EXPECT_GT(unit.height(), unit.width()) << "a character is taller than wide";

    const QRect hundred = DialogUnitsToPixels(QRect(40, 80, 400, 800), small);
    // The position is 40/4 = 10 characters across and 80/8 = 10 down, and the size is 400/4 = 100
    // by 800/8 = 100, so this holds only if the scaling has no rounding drift.
    EXPECT_EQ(hundred, QRect(10 * unit.width(), 10 * unit.height(), 100 * unit.width(), 100 * unit.height()));
    const QRect bigger = DialogUnitsToPixels(QRect(0, 0, 400, 800), large);
    // Twice the point size should give about twice the pixels; asking for more than one and a half
    // leaves room for font metrics that do not scale exactly.
    EXPECT_GT(bigger.width(), hundred.width() * 3 / 2);
    EXPECT_GT(bigger.height(), hundred.height() * 3 / 2);
    // Each edge is converted on its own, so neighbouring controls never overlap or gap.
    EXPECT_EQ(DialogUnitsToPixels(QRect(1, 1, 1, 1), small).right() + 1,
              DialogUnitsToPixels(QRect(2, 1, 1, 1), small).left());
}

TEST_F(PanelTest, BuildsEachControlWhereTheTemplatePutsIt) {
    EXPECT_EQ(panel.TemplateId(), 136);
    EXPECT_EQ(panel.size(), DialogUnitsToPixels(dialog.rect, dialog).size());
    // The loop includes kUnknownClass, so a control whose class nobody registered still gets a
    // widget in its place rather than a null item.
    for (const ControlTemplate& c : dialog.controls) {
        QWidget* item = panel.Item(c.id);
        ASSERT_NE(item, nullptr) << c.id;
        EXPECT_EQ(ControlId(item), c.id);
        EXPECT_EQ(item->parentWidget(), &panel);
        EXPECT_EQ(item->geometry(), DialogUnitsToPixels(c.rect, dialog)) << c.id;
    }
    EXPECT_NE(panel.ItemAs<QLabel>(kLabel), nullptr);
    EXPECT_NE(panel.ItemAs<QCheckBox>(kCheck), nullptr);
    EXPECT_NE(panel.ItemAs<QLineEdit>(kNumber), nullptr);
    EXPECT_NE(panel.ItemAs<QPlainTextEdit>(kNote), nullptr);
    EXPECT_NE(AsListControl(panel.Item(kCombo)), nullptr);
    // ItemAs checks the widget's real type and gives null on a mismatch, so a caller must test the
    // result.
    EXPECT_EQ(panel.ItemAs<QPushButton>(kLabel), nullptr) << "wrong kind";
    EXPECT_EQ(panel.Item(4242), nullptr);

    auto* skinned = panel.ItemAs<FakeSkinButton>(kSkinned);
    ASSERT_NE(skinned, nullptr) << "created by the registered factory";
    EXPECT_EQ(skinned->className, "TestSkinButton");
    EXPECT_TRUE(IsControlClassRegistered("TestSkinButton"));
    EXPECT_FALSE(IsControlClassRegistered("NoSuchClass"));

    // isHidden is used because the panel has not been shown; isVisible would be false for its
    // other controls as well.
    EXPECT_TRUE(panel.Item(kHidden)->isHidden());
    EXPECT_FALSE(panel.Item(kDisabled)->isEnabled());
    EXPECT_TRUE(panel.ItemAs<QLineEdit>(kDisabled)->isReadOnly());
    panel.ShowItem(kHidden, true);
    panel.EnableItem(kDisabled, true);
    EXPECT_FALSE(panel.Item(kHidden)->isHidden());
    EXPECT_TRUE(panel.Item(kDisabled)->isEnabled());
    panel.EnableItem(4242, false);  // unknown ids are ignored
    panel.ShowItem(4242, false);
}

TEST_F(PanelTest, TextsAndNumbersByIdRaiseNoNotification) {
    struct Case {
        int id;
        QString text;
    };
    // Setting and reading text goes through the same two calls for a label, a button, both kinds
    // of edit and a custom control.
    for (const Case& c : {Case{kLabel, "时间："}, Case{IDOK, "保存"}, Case{kNumber, "12"},
                          Case{kNote, "line 1\nline 2"}, Case{kSkinned, "skinned"}}) {
        panel.SetItemText(c.id, c.text);
        EXPECT_EQ(panel.ItemText(c.id), c.text) << c.id;
    }
    EXPECT_EQ(panel.ItemText(4242), "");
    EXPECT_TRUE(panel.commands.empty());
    // Text set by code is not held to digits, although this is a number edit. QLineEdit leaves its
    // cursor at the end after setText, which would scroll a long text to its tail, so the panel
    // has to move it back.
    panel.SetItemText(kNumber, "2026/12/15/ 04:19:42 and more than the box can show");
    EXPECT_EQ(panel.ItemAs<QLineEdit>(kNumber)->cursorPosition(), 0) << "a long text shows from its start";

    bool ok = false;
    panel.SetItemInt(kNumber, -35);
    EXPECT_EQ(panel.GetItemInt(kNumber, &ok), -35);
    EXPECT_TRUE(ok);
    // Spaces around the number are accepted.
    panel.SetItemText(kNumber, " 7 ");
    EXPECT_EQ(panel.GetItemInt(kNumber, &ok), 7);
    // A trailing letter makes the whole text invalid; it is not read as 7.
    panel.SetItemText(kNumber, "7x");
    panel.GetItemInt(kNumber, &ok);
    EXPECT_FALSE(ok);
}

TEST_F(PanelTest, UserActionsNotifyThePanel) {
    panel.show();
    QTest::mouseClick(panel.ItemAs<QPushButton>(IDOK), Qt::LeftButton);
    QTest::mouseClick(panel.ItemAs<QCheckBox>(kCheck), Qt::LeftButton);
    EXPECT_TRUE(panel.IsChecked(kCheck));

    auto* number = panel.ItemAs<QLineEdit>(kNumber);
    // The edit is already empty, so this changes nothing and adds no entry to the expected list.
    number->clear();
    // Of the three keys the "a" is refused, which leaves two changes and so two kEditChange
    // entries.
    QTest::keyClicks(number, "4a2");
    EXPECT_EQ(panel.ItemText(kNumber), "42") << "a number edit takes digits only";

    AsListControl(panel.Item(kCombo))->AddString("640x480");
    AsListControl(panel.Item(kCombo))->AddString("1280x960");
    // Filling and selecting by code adds no notification; the key press below moves the selection
    // from 0 to 1 and accounts for the single kSelChange.
    AsListControl(panel.Item(kCombo))->SetCurSel(0);
    QTest::keyClick(panel.Item(kCombo), Qt::Key_Down);
    EXPECT_EQ(AsListControl(panel.Item(kCombo))->GetCurSel(), 1);

    const std::vector<std::pair<int, int>> expected = {{IDOK, kClicked},
                                                       {kCheck, kClicked},
                                                       {kNumber, kEditChange},
                                                       {kNumber, kEditChange},
                                                       {kCombo, kSelChange}};
    // Comparing the whole list also catches a notification too many or in the wrong order.
    EXPECT_EQ(panel.commands, expected);
}

TEST_F(PanelTest, RadioButtonsFormGroupsAndCanBeCleared) {
    panel.show();
    panel.SetChecked(kRadioA, true);
    panel.SetChecked(kRadioOther, true);
    // The click unchecks A, which shares B's group, and A's change is not reported as a command.
    QTest::mouseClick(panel.ItemAs<QRadioButton>(kRadioB), Qt::LeftButton);
    EXPECT_FALSE(panel.IsChecked(kRadioA));
    EXPECT_TRUE(panel.IsChecked(kRadioB));
    EXPECT_TRUE(panel.IsChecked(kRadioOther)) << "a separate group";

    // Qt ignores an attempt to uncheck the selected button of an exclusive group, so SetChecked
    // has to get round that to leave the group with no choice.
    panel.SetChecked(kRadioB, false);
    EXPECT_FALSE(panel.IsChecked(kRadioB));
    // The group must still work after being cleared.
    panel.SetChecked(kRadioA, true);
    EXPECT_TRUE(panel.IsChecked(kRadioA));
    EXPECT_EQ(panel.commands.size(), 1u) << "only the click notifies";
}

class ModalDialogTest : public testing::Test {
protected:
    // Removes the scripted prompts so that they do not carry over into a later test.
    void TearDown() override { SetPrompts(nullptr); }
    ScriptedPrompts& prompts = InstallScriptedPrompts();
};

TEST_F(ModalDialogTest, EndsWithTheIdOfTheButtonPressed) {
    QWidget owner;
    for (int button : {IDOK, IDCANCEL}) {
        ModalDialog dialog(TestTemplate(), &owner);
        // Queued before DoModal, which does not return until the dialog has ended. The callback
        // receives a plain QDialog, finds the panel's controls through Of, and presses the button;
        // the result then holds that button's id.
        prompts.QueueModal([button](QDialog& d) {
            ModalDialog::Of(d)->ItemAs<QPushButton>(button)->click();
            return d.result();
        });
        EXPECT_EQ(dialog.DoModal(), button);
    }
    // Nothing is queued for this one, and a dialog that gets no answer ends as cancelled.
    ModalDialog untouched(TestTemplate(), &owner);
    EXPECT_EQ(untouched.DoModal(), IDCANCEL);

    const auto modals = prompts.RecordsOf(PromptKind::Modal);
    // Two dialogs from the loop and the untouched one make 3 records.
    ASSERT_EQ(modals.size(), 3u);
    EXPECT_EQ(modals[0].dialogId, 136);
    EXPECT_EQ(modals[0].text, "图片信息");
    EXPECT_EQ(modals[0].owner, &owner);
}

}  // namespace
