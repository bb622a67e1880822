// The real main frame as assistive technology sees it: from the frame down, every shown control of every
// page and every section is reachable, named and of the right role; values read back through the value
// interface and follow what the user does; the window buttons go by what they do.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabBar>
#include <array>
#include <memory>
#include <optional>
#include <set>

#include "TestLanguage.h"
#include "WaitFor.h"
#include "app/MainFrame.h"
#include "app/TopBar.h"
#include "camera/ZORIzided.h"
#include "pages/CapturePage.h"
#include "pages/ManagePage.h"
#include "pages/ManageView.h"
#include "pages/PanelPage.h"
#include "pages/ProcessPage.h"
#include "panels/BasicControlDlg.h"
#include "panels/ColorControlDlg.h"
#include "panels/ExposureControlDlg.h"
#include "platform/Panel.h"
#include "platform/ScriptedPrompts.h"
#include "res/ControlIds.h"
#include "res/Strings.h"
#include "saving/FileSaveDlg.h"
#include "ui/AccessibleControls.h"
#include "ui/RegisterSkinControls.h"
#include "ui/SectionDlg.h"
#include "ui/SkinButton.h"
#include "ui/SkinNumberEdit.h"
#include "ui/SkinRepeatButton.h"
#include "ui/SkinSlider.h"
#include "ui/TimeEditor.h"

namespace {

using testsupport::WaitFor;

// Qt keeps the interface in its own cache, so callers must not delete it.
QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// Everything reached from `root` through the accessible children that are shown.
std::set<QObject*> Reachable(QObject* root) {
    // Walks depth first with a stack of its own. A child marked invisible is not entered, so what
    // lies below it stays unreached unless another shown node leads there. The set does not stop a
    // second visit: the walk relies on the child links having no cycle.
    std::set<QObject*> reached;
    std::vector<QAccessibleInterface*> pending{Accessible(root)};
    while (!pending.empty()) {
        QAccessibleInterface* node = pending.back();
        pending.pop_back();
        // Nodes without a QObject, such as the single tabs of a tab bar, add a null pointer; the
        // lookups are for widgets only, so it does not matter.
        reached.insert(node->object());
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            if (child != nullptr && !child->state().invisible) {
                pending.push_back(child);
            }
        }
    }
    return reached;
}

// The role a control of this kind must have; none for what is not a control (panels, labels, pictures)
// and for the inner parts of Qt's own controls.
std::optional<QAccessible::Role> RoleOfKind(QWidget* widget) {
    // The line edit inside an editable combo box would otherwise be checked as a control of its
    // own. A widget without a parent passes, since qobject_cast of null gives null.
    if (qobject_cast<QComboBox*>(widget->parentWidget()) != nullptr) {
        return std::nullopt;
    }
    if (const auto* button = qobject_cast<ui::CSkinButton*>(widget)) {
        switch (button->GetCheckKind()) {
            case ui::CSkinButton::kCheckBox:
                return QAccessible::CheckBox;
            case ui::CSkinButton::kRadioButton:
                return QAccessible::RadioButton;
            default:
                return QAccessible::Button;
        }
    }
    if (const auto* slider = qobject_cast<ui::CSkinSlider*>(widget)) {
        // Without a thumb there is nothing to drag, so the slider has to present itself as a
        // progress display.
        return slider->HasThumb() ? QAccessible::Slider : QAccessible::ProgressBar;
    }
    if (qobject_cast<QLineEdit*>(widget) != nullptr || qobject_cast<QPlainTextEdit*>(widget) != nullptr) {
        return QAccessible::EditableText;
    }
    if (qobject_cast<QComboBox*>(widget) != nullptr) {
        return QAccessible::ComboBox;
    }
    if (qobject_cast<QTabBar*>(widget) != nullptr) {
        return QAccessible::PageTabList;
    }
    if (qobject_cast<QListWidget*>(widget) != nullptr) {
        return QAccessible::List;
    }
    return std::nullopt;
}

// Gives each test a newly built and shown main frame on the simulated backend. The skin controls,
// string loader, prompts and backend are set up before the frame is constructed.
// ExpectControlsPresented joins Reachable and RoleOfKind into the check that the tests of whole
// pages use.
class AccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::RegisterSkinControls();
        platform::SetStringLoader(res::LoadString);
        platform::InstallScriptedPrompts();
        // A failure here skips the test's body, but TearDown still runs with `frame` null, so
        // TearDown must not dereference it.
        ASSERT_EQ(ZORIzidedSelectBackend("sim"), 1);
        frame = std::make_unique<app::CMainFrame>();
        frame->resize(1600, 1000);
        frame->show();
        frame->FinishStartup();
    }
    void TearDown() override {
        // The slider test's observer refers to local variables of that test, which are gone by
        // now. It is removed first, before the shutdown below can announce anything.
        ui::SetAnnouncementObserver({});
        CameraMgrParameter mgr;
        ZORIzidedGetMgrParameter(&mgr);
        if (mgr.previewStopped == 0) {
            ZORIzidedUnInit();
        }
        frame.reset();
    }

    // Every shown control under `scope`: reached from the frame, of its kind's role, with a name. Returns
    // how many controls it looked at.
    int ExpectControlsPresented(QWidget* scope, const QString& where) {
        // Starts at the frame, not at `scope`, so a section cut off from the frame is noticed. It
        // is collected anew on each call because switching tabs and opening sections change what
        // is shown.
        const std::set<QObject*> reached = Reachable(frame.get());
        int controls = 0;
        // Looks at descendants of any depth, but not at `scope` itself.
        for (QWidget* widget : scope->findChildren<QWidget*>()) {
            const std::optional<QAccessible::Role> role = RoleOfKind(widget);
            // Hidden controls are left out: Reachable does not enter invisible nodes, so they
            // would be reported as out of reach.
            if (!role || !widget->isVisible()) {
                continue;
            }
            ++controls;
            const QString what = where + " " + widget->metaObject()->className() + " " +
                                 QString::number(platform::ControlId(widget));
            // These are expectations, not assertions, so one run goes on to report the other
            // faulty controls too; `what` tells them apart by place, class and control id.
            EXPECT_TRUE(reached.contains(widget)) << what.toStdString() << " is out of reach";
            QAccessibleInterface* a = Accessible(widget);
            EXPECT_EQ(a->role(), *role) << what.toStdString();
            EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << what.toStdString() << " has no name";
        }
        return controls;
    }

    pages::CPanelPage* Page(int tab) const {
        pages::CManageView* view = frame->ManageView();
        // The order has to match the tab numbers of SelectTab, as the page test uses one index for
        // both. `tab` must be 0 to 2.
        const std::array<pages::CPanelPage*, 3> pages{view->CapturePage(), view->ManagePage(),
                                                      view->ProcessPage()};
        return pages[tab];
    }

    // The control must offer an action interface. Nothing is reported back, so the caller has to
    // check the effect.
    static void Act(QObject* control, const QString& action) {
        Accessible(control)->actionInterface()->doAction(action);
    }

    std::unique_ptr<app::CMainFrame> frame;
};

TEST_F(AccessibilityTest, EveryShownControlOfEveryPageAndSectionIsReachableNamedAndOfItsRole) {
    // A walk that finds no controls raises no failure by itself, so the count is checked as well;
    // otherwise an empty window would pass.
    EXPECT_GT(ExpectControlsPresented(frame.get(), "start"), 20);
    for (int tab = 0; tab < 3; ++tab) {
        frame->ManageView()->SelectTab(tab);
        const QString page = QStringLiteral("tab %1").arg(tab);
        ExpectControlsPresented(frame.get(), page);
        for (ui::CSectionDlg* section : Page(tab)->Sections()) {
            // A section that this page does not show now is skipped, as its toggle is not there
            // for a user either.
            if (!section->isVisible()) {
                continue;
            }
            // Opened as a user of a screen reader opens it: the toggle's own action.
            if (!section->IsExpanded()) {
                Act(section->Toggle(), QAccessibleActionInterface::toggleAction());
                // Opening may finish only after the action has returned, hence the wait. If it
                // never opens, the test stops here instead of checking a folded section.
                ASSERT_TRUE(WaitFor([&] { return section->IsExpanded(); })) << section->Title().toStdString();
            }
            const QString where = page + " " + section->Title();
            EXPECT_GT(ExpectControlsPresented(section, where), 1) << where.toStdString();
        }
    }
}

// Each row names a control and the text expected as its name in either suite language; the remark
// above a row tells where that text stands relative to the control.
TEST_F(AccessibilityTest, ControlsWithoutCaptionGoByTheTextBesideThem) {
    pages::CCapturePage* page = frame->ManageView()->CapturePage();
    struct Case {
        platform::Panel* panel;
        int id;
        const char* english;
        const char* chinese;
    };
    const Case cases[] = {
        // left, a drop-down list
        {page->BasicPanel(), res::ids::basic::kPreviewResolution, "Preview size", "预览分辨率"},
        // right of a radio button
        {page->ExposurePanel(), res::ids::exposure::kAuto, "Automatic", "自动曝光"},
        // above, beside a check box's text
        {page->ExposurePanel(), res::ids::exposure::kTarget, "Target", "曝光目标"},
        // left, without its colon
        {page->FileSavePanel(), res::ids::filesave::kFileName, "Name", "文件名"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Accessible(c.panel->Item(c.id))->text(QAccessible::Name),
                  InSuiteLanguage(c.english, c.chinese))
            << c.id;
    }
}

TEST_F(AccessibilityTest, ASliderValueReadsBackAndMovesTheCameraAsTheUserWould) {
    panels::CColorControlDlg* color = frame->ManageView()->CapturePage()->ColorPanel();
    auto* gamma = color->ItemAs<ui::CSkinSlider>(res::ids::color::kGamma);
    ASSERT_NE(gamma, nullptr);
    ASSERT_TRUE(gamma->isEnabled());
    QAccessibleValueInterface* value = Accessible(gamma)->valueInterface();
    ASSERT_NE(value, nullptr);
    CameraCurParameter current;
    ZORIzidedGetCurParameter(&current);
    // Compared with the library's own parameter, not with the slider's position, so a panel out of
    // step with the camera fails here.
    EXPECT_EQ(value->currentValue(), current.gammaValue);
    EXPECT_EQ(value->minimumValue(), gamma->GetRangeMin());
    EXPECT_EQ(value->maximumValue(), gamma->GetRangeMax());

    std::vector<QVariant> announced;
    // Keeps only this slider's value changes; events of other controls, such as the text beside
    // it, are ignored. Installed before the change below, so that the change is recorded.
    ui::SetAnnouncementObserver([&](QAccessibleEvent& event) {
        if (event.object() == gamma && event.type() == QAccessible::ValueChanged) {
            announced.push_back(static_cast<QAccessibleValueChangeEvent&>(event).value());
        }
    });
    // The value has to differ from the present one, or the wait below would succeed at once
    // without any change. With a minimum of 1, a gamma of 1 gives 2, and a gamma of 40 gives 1.
    const int wanted =
        current.gammaValue == gamma->GetRangeMin() ? gamma->GetRangeMin() + 1 : gamma->GetRangeMin();
    value->setCurrentValue(wanted);
    ASSERT_TRUE(WaitFor([&] {
        // Read again on each poll, since `current` is a copy that does not follow the camera.
        ZORIzidedGetCurParameter(&current);
        return current.gammaValue == wanted;
    }));
    EXPECT_EQ(value->currentValue(), wanted);
    EXPECT_EQ(Accessible(color->Item(res::ids::color::kGammaText))->text(QAccessible::Value),
              QString::number(wanted))
        << "the panel shows the new value as after a drag";
    // Compares the whole list, so a repeated announcement or one of a value in between fails as
    // well as a missing one.
    EXPECT_EQ(announced, std::vector<QVariant>{wanted});
}

TEST_F(AccessibilityTest, ANumberEditValueFollowsTheStepButtonItsEditorOffers) {
    saving::CFileSaveDlg* fileSave = frame->ManageView()->CapturePage()->FileSavePanel();
    // The interval is edited in a continuous capture, after 输入.
    for (int id : {res::ids::filesave::kContinuous, res::ids::filesave::kInput}) {
        // The button is checked before its command is sent, so the handler finds the new state.
        fileSave->SetChecked(id, true);
        fileSave->Command(id);
    }
    auto* editor = fileSave->findChild<ui::CTimeEditor*>();
    // The editor is looked up by type, which gives null when there is none; the test then stops
    // before using it.
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Accessible(editor)->text(QAccessible::Name), InSuiteLanguage("Interval", "间隔时间"));
    ui::CSkinNumberEdit* seconds = editor->FieldEdit(ui::TimeRange::kSeconds);
    QAccessibleValueInterface* value = Accessible(seconds)->valueInterface();
    ASSERT_NE(value, nullptr);
    // The step is judged relative to this value, so the test needs no fixed default, only room for
    // one more second.
    const int before = value->currentValue().toInt();
    EXPECT_EQ(before, editor->Range().Value(ui::TimeRange::kSeconds));

    QAccessibleInterface* up = Accessible(editor->UpButton(ui::TimeRange::kSeconds));
    EXPECT_EQ(up->text(QAccessible::Name), InSuiteLanguage("Increase seconds", "增大秒"));
    up->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(WaitFor([&] { return value->currentValue().toInt() == before + 1; }));
    // The displayed text is checked too, as the value interface alone would not show that the user
    // sees the new number.
    EXPECT_EQ(seconds->text(), QString::number(before + 1));
}

TEST_F(AccessibilityTest, WindowButtonsGoByWhatAClickDoes) {
    app::CTopBar* bar = frame->TopBar();
    using namespace res::ids::toptitle;
    // Asks for the name on each call and keeps none, so the same id can give another name once the
    // window's state has changed.
    const auto name = [&](int id) { return Accessible(bar->Item(id))->text(QAccessible::Name); };
    EXPECT_EQ(name(kMinimize), InSuiteLanguage("Minimize", "最小化"));
    EXPECT_EQ(name(kClose), InSuiteLanguage("Close", "关闭"));
    // The names expected below depend on the window starting maximized, so the test stops if it
    // does not.
    ASSERT_TRUE(bar->IsMaximized());
    EXPECT_EQ(name(kMaximize), InSuiteLanguage("Restore", "还原"));
    Act(bar->Item(kMaximize), QAccessibleActionInterface::pressAction());
    // Read without a wait: the window state and the button's name must have changed by the time
    // the action returns.
    EXPECT_FALSE(bar->IsMaximized());
    EXPECT_EQ(name(kMaximize), InSuiteLanguage("Maximize", "最大化"));
}

}  // namespace
