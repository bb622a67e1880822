// What assistive technology reads from the skinned controls: roles and states, names (caption, label,
// tooltip of a bitmap-only button), values that follow the control and announce each change, and the
// actions and value changes it can make, which reach the parent window as the user's would.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QLineEdit>

#include "RecordingWindow.h"
#include "TestLanguage.h"
#include "res/BitmapIds.h"
#include "ui/AccessibleControls.h"
#include "ui/KitMessages.h"
#include "ui/RegisterSkinControls.h"
#include "ui/SectionDlg.h"
#include "ui/SkinButton.h"
#include "ui/SkinComboBox.h"
#include "ui/SkinEdit.h"
#include "ui/SkinNumberEdit.h"
#include "ui/SkinRangeSlider.h"
#include "ui/SkinRepeatButton.h"
#include "ui/SkinSlider.h"
#include "ui/SkinTabCtrl.h"
#include "ui/TimeEditor.h"

using namespace uitest;
using namespace ui;

namespace {

QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// Dereferences the accessible interface unchecked, so the object must have one. The result itself
// is null for a control that offers no value.
QAccessibleValueInterface* Value(QObject* object) {
    return Accessible(object)->valueInterface();
}

// One value change as assistive technology would hear it: the object that announced it and the
// value carried by the event. The defaulted comparison lets a test check a whole list, order
// included.
struct Announced {
    QObject* control;
    QVariant value;
    bool operator==(const Announced&) const = default;
};

// Records two channels side by side: `parent` collects the commands and messages the controls
// send, `announced` the accessibility value changes. A test can so tell a change that was
// announced but not reported to the parent from one that was both.
class AccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterSkinControls();
        // The type check comes first because the cast to QAccessibleValueChangeEvent is valid for
        // ValueChanged events alone; other events are dropped.
        SetAnnouncementObserver([this](QAccessibleEvent& event) {
            if (event.type() == QAccessible::ValueChanged) {
                announced.push_back(
                    {event.object(), static_cast<QAccessibleValueChangeEvent&>(event).value()});
            }
        });
        parent.show();
    }
    // The observer captures this fixture, so it must go before the fixture does. `announced` is
    // also destroyed before `parent`, and an announcement made while the window comes down would
    // otherwise write to a dead vector.
    void TearDown() override { SetAnnouncementObserver({}); }

    // Gives the control the id under which its messages reach the parent, and returns it with its
    // own type so that creation and set-up fit in one expression.
    template <class Control>
    Control* Add(Control* control, int id) {
        platform::SetControlId(control, id);
        control->show();
        return control;
    }

    RecordingWindow parent;
    std::vector<Announced> announced;
};

// Builds one control of each kind, then compares role and name against a table. The parts inside
// compound controls (time fields and their arrows, range thumbs, the section's toggle) have rows
// of their own, since each is an accessible object by itself.
TEST_F(AccessibilityTest, EachKindHasItsRoleAndName) {
    auto* caption = Add(new CSkinButton(&parent), 1);
    // The ampersand marks the shortcut letter and must not be read out: the expected name is
    // "Save".
    caption->setText("&Save");
    auto* bitmapOnly = Add(new CSkinButton(&parent), 2);
    bitmapOnly->SetSkin(res::kSkinZoomIn.normal, res::kSkinZoomIn.pressed, 0, 0, 0);
    // With no caption and no label the tooltip becomes the name; it is also still given as the
    // description, checked at the end.
    bitmapOnly->SetTooltipText("放大");
    auto* labelled = Add(new CSkinButton(&parent, CSkinButton::kCheckBox), 3);
    labelled->setAccessibleName("锁定");
    labelled->SetTooltipText("not the name: a label wins");
    auto* radio = Add(new CSkinButton(&parent, CSkinButton::kRadioButton), 4);
    radio->setText("8位");
    auto* slider = Add(new CSkinSlider(&parent), 5);
    // The thumb is what makes this a slider: the next control is the same class without one, and
    // its expected role is ProgressBar.
    slider->SetThumb(res::kBmpSliderThumb, res::kBmpSliderThumb, true);
    auto* progress = Add(new CSkinSlider(&parent), 6);
    auto* number = Add(new CSkinNumberEdit(&parent), 7);
    auto* edit = Add(new CSkinEdit(&parent), 8);
    auto* combo = Add(new CSkinComboBox(&parent), 9);
    combo->setAccessibleName("预览分辨率");
    combo->AddString("2592 x 1944");
    combo->SetCurSel(0);
    auto* tabs = Add(new CSkinTabCtrl(&parent), 10);
    auto* editor = Add(new CTimeEditor(&parent), 11);
    auto* range = Add(new CSkinRangeSlider(&parent), 12);
    auto* section = Add(new CSectionDlg(&parent), 13);
    section->SetTitle("曝光控制");

    // A null name means that the name is not compared for that row; an empty but non-null string
    // would be.
    struct Case {
        QObject* control;
        QAccessible::Role role;
        QString name;
    };
    const Case cases[] = {
        {caption, QAccessible::Button, "Save"},
        {bitmapOnly, QAccessible::Button, "放大"},
        {labelled, QAccessible::CheckBox, "锁定"},
        {radio, QAccessible::RadioButton, "8位"},
        {slider, QAccessible::Slider, {}},
        {progress, QAccessible::ProgressBar, {}},
        {number, QAccessible::EditableText, {}},
        {edit, QAccessible::EditableText, {}},
        {combo, QAccessible::ComboBox, "预览分辨率"},
        {tabs, QAccessible::PageTabList, {}},
        {editor, QAccessible::Grouping, {}},
        {editor->FieldEdit(TimeRange::kSeconds), QAccessible::EditableText, InSuiteLanguage("Seconds", "秒")},
        {editor->UpButton(TimeRange::kMinutes), QAccessible::Button,
         InSuiteLanguage("Increase minutes", "增大分钟")},
        {editor->DownButton(TimeRange::kMilliseconds), QAccessible::Button,
         InSuiteLanguage("Decrease milliseconds", "减小毫秒")},
        {range, QAccessible::Grouping, {}},
        {range->ThumbImage(RangeThumb::kLower), QAccessible::Slider, InSuiteLanguage("Low", "下限")},
        {range->ThumbImage(RangeThumb::kUpper), QAccessible::Slider, InSuiteLanguage("High", "上限")},
        {section, QAccessible::Grouping, "曝光控制"},
        {section->Toggle(), QAccessible::CheckBox, "曝光控制"},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* a = Accessible(c.control);
        // Fatal, because the lines below dereference the interface; the class name tells which row
        // failed.
        ASSERT_NE(a, nullptr) << c.control->metaObject()->className();
        EXPECT_EQ(a->role(), c.role) << c.control->metaObject()->className();
        if (!c.name.isNull()) {
            EXPECT_EQ(a->text(QAccessible::Name), c.name) << c.control->metaObject()->className();
        }
    }
    EXPECT_EQ(Accessible(combo)->text(QAccessible::Value), "2592 x 1944") << "the chosen item is the value";
    // Fatal too, so that child(0) is not read from a combo box without children.
    ASSERT_EQ(Accessible(combo)->childCount(), 1);
    EXPECT_EQ(Accessible(combo)->child(0)->object(), static_cast<QObject*>(combo->view()))
        << "its list, to read the items";
    EXPECT_NE(Accessible(edit)->textInterface(), nullptr) << "a plain edit keeps Qt's presentation";
    EXPECT_EQ(Accessible(bitmapOnly)->text(QAccessible::Description), "放大");
}

// Actions go through the same path as a mouse click: the check box toggles, the parent gets its
// command, and a disabled button stays silent.
TEST_F(AccessibilityTest, ButtonsShowTheirStateAndActLikeAClick) {
    auto* push = Add(new CSkinButton(&parent), 1050);
    auto* box = Add(new CSkinButton(&parent, CSkinButton::kCheckBox), 1051);
    auto* repeat = Add(new CSkinRepeatButton(&parent), 1052);
    QAccessibleInterface* boxAccess = Accessible(box);
    EXPECT_TRUE(boxAccess->state().checkable);
    EXPECT_FALSE(boxAccess->state().checked);
    EXPECT_FALSE(Accessible(push)->state().checkable);

    ASSERT_TRUE(
        boxAccess->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    // The toggle is checked on both sides, in the control's own state and in the state reported to
    // assistive technology.
    boxAccess->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(box->GetCheck());
    EXPECT_TRUE(boxAccess->state().checked);

    QAccessibleActionInterface* pushActions = Accessible(push)->actionInterface();
    ASSERT_TRUE(pushActions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    pushActions->doAction(QAccessibleActionInterface::pressAction());
    // The action interface fetched earlier is used again after disabling, so the refusal has to
    // happen when the action runs, not when the interface is handed out.
    push->setEnabled(false);
    pushActions->doAction(QAccessibleActionInterface::pressAction());
    // Three actions but two commands: the box's toggle, then the first press. The order of the
    // list is the order of the actions.
    EXPECT_EQ(parent.commands,
              (std::vector<CommandSeen>{{1051, platform::kClicked}, {1050, platform::kClicked}}))
        << "each action clicks once; a disabled button does nothing";

    Accessible(repeat)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The step message reaches the recorder through the event queue, so it has to be delivered
    // before it is read.
    RecordingWindow::Deliver();
    EXPECT_EQ(parent.Of(kMsgRepeatStep), (std::vector<Received>{{kMsgRepeatStep, 1052, 0}}))
        << "a repeat button steps once";
}

// Separates moves made by the program, which are announced but not reported to the parent, from
// moves made through accessibility, which are both.
TEST_F(AccessibilityTest, ASliderValueFollowsTheThumbAndMovesItAsAKeyDoes) {
    auto* slider = Add(new CSkinSlider(&parent), 1041);
    slider->SetThumb(res::kBmpSliderThumb, res::kBmpSliderThumb, true);
    slider->SetRange(-20, 80);
    QAccessibleValueInterface* value = Value(slider);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue(), -20);
    EXPECT_EQ(value->maximumValue(), 80);
    EXPECT_EQ(value->minimumStepSize(), 1);

    slider->SetPos(30);
    // Setting the same position again must add no second announcement.
    slider->SetPos(30);
    EXPECT_EQ(value->currentValue(), 30);
    EXPECT_EQ(Accessible(slider)->text(QAccessible::Value), "30");
    RecordingWindow::Deliver();
    EXPECT_TRUE(parent.messages.empty()) << "the program's own moves are not reported";

    // 200 lies above the maximum of 80, so the thumb stops at 80, and both the message and the
    // announcement carry 80 rather than the requested 200.
    value->setCurrentValue(200);
    RecordingWindow::Deliver();
    EXPECT_EQ(slider->GetPos(), 80) << "limited to the range";
    EXPECT_EQ(parent.messages, (std::vector<Received>{{ui::kMsgSliderReleased, 1041, 80}}));
    EXPECT_EQ(announced, (std::vector<Announced>{{slider, 30}, {slider, 80}})) << "only real changes";

    // No SetThumb here, so this one is a progress display and refuses the value although 50 was
    // asked for.
    auto* progress = Add(new CSkinSlider(&parent), 1042);
    Value(progress)->setCurrentValue(50);
    EXPECT_EQ(progress->GetPos(), 0) << "a progress display is read, not moved";
}

// The same box is driven by three routes (setText, the value interface, the text interface), and
// they share one set of rules: digits only, within 0 to 255.
TEST_F(AccessibilityTest, ANumberEditValueIsItsNumberAndTakesOnlyWhatCouldBeTyped) {
    auto* edit = Add(new CSkinNumberEdit(&parent), 1301);
    edit->SetRange(0, 255);
    QAccessibleInterface* access = Accessible(edit);
    QAccessibleValueInterface* value = access->valueInterface();
    ASSERT_NE(value, nullptr);
    ASSERT_NE(access->textInterface(), nullptr);
    ASSERT_NE(access->editableTextInterface(), nullptr);
    EXPECT_EQ(value->maximumValue(), 255);
    // An invalid QVariant, not 0, so that an empty box cannot be mistaken for one holding zero.
    EXPECT_FALSE(value->currentValue().isValid()) << "an empty box has no value";
    EXPECT_TRUE(access->state().editable);

    edit->setText("120");
    EXPECT_EQ(value->currentValue(), 120);
    // The end offset is exclusive: 0 to 3 covers the three characters of "120".
    EXPECT_EQ(access->textInterface()->text(0, 3), "120");
    EXPECT_EQ(access->textInterface()->characterCount(), 3);

    value->setCurrentValue(7);
    EXPECT_EQ(edit->text(), "7");
    // Unlike the slider, the edit refuses a number outside its range instead of limiting it: 999
    // gives neither 255 nor a change.
    value->setCurrentValue(999);
    EXPECT_EQ(edit->text(), "7") << "out of range: the last valid value stays";
    access->editableTextInterface()->insertText(1, "x");
    EXPECT_EQ(edit->text(), "7") << "letters cannot be typed";
    // Inserted before the 7, the 1 makes 17, which is in range and therefore accepted.
    access->editableTextInterface()->insertText(0, "1");
    EXPECT_EQ(value->currentValue(), 17);
    // The refused 999 and "x" leave no entry, so three accepted changes give three announcements
    // and three messages.
    EXPECT_EQ(announced, (std::vector<Announced>{{edit, 120}, {edit, 7}, {edit, 17}}));
    EXPECT_EQ(parent.Of(ui::kMsgEditTextUpdate).size(), 3u) << "the parent hears of each as of typing";

    // Read-only blocks the value interface as well: 5 would be in range, yet 17 stays.
    edit->setReadOnly(true);
    value->setCurrentValue(5);
    EXPECT_EQ(edit->text(), "17");
    EXPECT_TRUE(access->state().readOnly);
}

// The thumbs share one range but are announced separately, with the thumb's widget as the object
// and not the range slider around them.
TEST_F(AccessibilityTest, EachRangeThumbIsASliderThatStopsAtTheOther) {
    auto* range = new CSkinRangeSlider(&parent);
    // Create() takes the parent, place and id itself, so Add() is not used here.
    range->Create(&parent, QRect(0, 0, 300, 30), 1415, res::kBmpRangeBarFluorescence,
                  res::kBmpRangeThumbLower, res::kBmpRangeThumbUpper);
    range->SetRange(0, 255);
    // Drops whatever creation and SetRange() announced, so that the list checked at the end begins
    // with SetValues().
    announced.clear();
    QAccessibleValueInterface* lower = Value(range->ThumbImage(RangeThumb::kLower));
    QAccessibleValueInterface* upper = Value(range->ThumbImage(RangeThumb::kUpper));
    ASSERT_NE(lower, nullptr);
    ASSERT_NE(upper, nullptr);
    EXPECT_EQ(upper->maximumValue(), 255);

    range->SetValues(10, 200);
    EXPECT_EQ(lower->currentValue(), 10);
    EXPECT_EQ(upper->currentValue(), 200);
    // 250 is inside 0 to 255 but beyond the upper thumb at 200, so the move is refused and the
    // lower thumb stays at 10 instead of going to 200.
    lower->setCurrentValue(250);
    EXPECT_EQ(lower->currentValue(), 10) << "never past the upper thumb";
    // 40 is still above the lower thumb's 10, so this move is taken.
    upper->setCurrentValue(40);
    RecordingWindow::Deliver();
    EXPECT_EQ(upper->currentValue(), 40);
    // The two are the refused 250 and the accepted 40; SetValues() adds none, being the program's
    // own move.
    EXPECT_EQ(parent.Of(ui::kMsgRangeSliderMoved).size(), 2u) << "as a drag, each try is reported";

    QWidget* low = range->ThumbImage(RangeThumb::kLower);
    QWidget* high = range->ThumbImage(RangeThumb::kUpper);
    // The refused move was reported to the parent but is missing here, because no value changed.
    EXPECT_EQ(announced, (std::vector<Announced>{{low, 10}, {high, 200}, {high, 40}}));
}

}  // namespace
