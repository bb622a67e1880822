/*
 * Makes the skin's own controls readable and operable for assistive technology through Qt's
 * accessibility framework. Once installed, CreateInterface is asked for an interface for an object
 * and picks an adapter by its type, or returns null to leave the object to Qt. The adapters read
 * their widget at each call and pass actions and new values back to it, so they cannot go stale.
 * ValueControl carries the value handling shared by sliders, range thumbs and number edits. Value
 * changes are announced separately, first to an optional observer and then to Qt.
 */
#include "ui/AccessibleControls.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QValidator>

#include "platform/ControlLabels.h"
#include "ui/SectionDlg.h"
#include "ui/SkinButton.h"
#include "ui/SkinComboBox.h"
#include "ui/SkinNumberEdit.h"
#include "ui/SkinRangeSlider.h"
#include "ui/SkinSlider.h"
#include "ui/TimeEditor.h"

namespace ui {
namespace {

// A static inside the function is built on first use, so callers do not depend on the order in
// which globals are initialised. It stays empty until an observer is set.
std::function<void(QAccessibleEvent&)>& Observer() {
    static std::function<void(QAccessibleEvent&)> observer;
    return observer;
}

// The result is handed to the base class once, at construction, whereas state and action names ask
// for the check kind each time. The kind therefore has to be settled before the interface is
// created, or the role will not match them.
QAccessible::Role ButtonRole(const CSkinButton* button) {
    switch (button->GetCheckKind()) {
        case CSkinButton::kCheckBox:
            return QAccessible::CheckBox;
        case CSkinButton::kRadioButton:
            return QAccessible::RadioButton;
        default:
            return QAccessible::Button;
    }
}

// A push button, check box or radio button, named by its label or caption, else by its tooltip (the
// buttons that show only a bitmap).
class AccessibleButton : public QAccessibleWidget {
public:
    explicit AccessibleButton(CSkinButton* button) : QAccessibleWidget(button, ButtonRole(button)) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (Button()->GetCheckKind() == CSkinButton::kPushButton) {
            state.pressed = Button()->isDown();
        } else {
            state.checkable = true;
            state.checked = Button()->isChecked();
        }
        return state;
    }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) {
            return QAccessibleWidget::text(t);
        }
        // The first name that is not empty wins, so a label set for accessibility takes precedence
        // over the caption drawn on the button.
        for (const QString& name :
             {Button()->accessibleName(), platform::NameFromLabelText(Button()->text())}) {
            if (!name.isEmpty()) {
                return name;
            }
        }
        return Button()->toolTip();
    }

    QStringList actionNames() const override {
        // The button's own action comes first, followed by those that Qt offers for every widget,
        // such as setting the focus.
        return QStringList(OwnAction()) + QAccessibleWidget::actionNames();
    }

    // The button's own action on a disabled button is dropped here and not passed on to the base
    // class.
    void doAction(const QString& action) override {
        if (action != OwnAction()) {
            QAccessibleWidget::doAction(action);
        } else if (Button()->isEnabled()) {
            Button()->Activate();
        }
    }

private:
    CSkinButton* Button() const { return static_cast<CSkinButton*>(widget()); }
    QString OwnAction() const {
        return Button()->GetCheckKind() == CSkinButton::kPushButton ? pressAction() : toggleAction();
    }
};

// A drop-down list named by its label, with its chosen item as its value; its list (and the edit field
// of a list that takes typed text) as children. Qt's own presentation on Linux names the list by its
// chosen item and leaves the label to a relation, which needs a label widget of its own per control.
class AccessibleComboBox : public QAccessibleWidget {
public:
    explicit AccessibleComboBox(CSkinComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    // The list is child 0 and the edit field, if there is one, child 1; this count, child() and
    // indexOfChild() have to agree on that.
    int childCount() const override { return Combo()->isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) {
            return QAccessible::queryAccessibleInterface(Combo()->view());
        }
        return index == 1 && Combo()->isEditable()
                   ? QAccessible::queryAccessibleInterface(Combo()->lineEdit())
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i) {
            // Comparing pointers works because Qt caches interfaces and returns the same one for
            // the same object.
            if (this->child(i) == child) {
                return i;
            }
        }
        return -1;
    }

    QString text(QAccessible::Text t) const override {
        // The edit field is read when there is one, since typed text need not match an item of the
        // list.
        const QString chosen = Combo()->isEditable() ? Combo()->lineEdit()->text() : Combo()->currentText();
        if (t == QAccessible::Value) {
            return chosen;
        }
        const QString own = QAccessibleWidget::text(t);
        // The chosen item stands in as the name only when the control has none of its own.
        return t == QAccessible::Name && own.isEmpty() ? chosen : own;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = Combo()->view()->isVisible();
        state.editable = Combo()->isEditable();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList(showMenuAction()) + QAccessibleWidget::actionNames();
    }
    // One action both opens and closes the list. An open list can be closed even if the control
    // has been disabled meanwhile, but opening needs an enabled control.
    void doAction(const QString& action) override {
        if (action != showMenuAction()) {
            QAccessibleWidget::doAction(action);
        } else if (Combo()->view()->isVisible()) {
            Combo()->hidePopup();
        } else if (Combo()->isEnabled()) {
            Combo()->showPopup();
        }
    }

private:
    CSkinComboBox* Combo() const { return static_cast<CSkinComboBox*>(widget()); }
};

// The whole numbers of a control from `minimum` to `maximum`, read and set through `Current` and `Set`.
class ValueControl : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    using QAccessibleWidget::QAccessibleWidget;

    // Qt discovers the value interface only through this call; inheriting from it is not enough.
    // The cast matters because the result is a void pointer: with several base classes, a plain
    // `this` could carry the address of the wrong one.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        const QVariant value = currentValue();
        // An invalid value, such as that of a number edit with no number in it, falls back to the
        // base class's text.
        return t == QAccessible::Value && value.isValid() ? value.toString() : QAccessibleWidget::text(t);
    }

    void setCurrentValue(const QVariant& value) override {
        // Requests for a disabled control, or with something that cannot become an integer, are
        // ignored without an error.
        if (widget()->isEnabled() && value.canConvert<int>()) {
            Set(value.toInt());
        }
    }
    QVariant minimumStepSize() const override { return 1; }

protected:
    // Called by setCurrentValue for an enabled widget only. The number has not been checked
    // against the minimum and maximum by then.
    virtual void Set(int value) = 0;
};

// A slider, or a progress bar when it has no thumb to move.
class AccessibleSlider : public ValueControl {
public:
    explicit AccessibleSlider(CSkinSlider* slider) : ValueControl(slider) {}

    // Worked out at each call, so the role follows the slider if its thumb is added or removed
    // later.
    QAccessible::Role role() const override {
        return Slider()->HasThumb() ? QAccessible::Slider : QAccessible::ProgressBar;
    }
    QVariant currentValue() const override { return Slider()->GetPos(); }
    QVariant minimumValue() const override { return Slider()->GetRangeMin(); }
    QVariant maximumValue() const override { return Slider()->GetRangeMax(); }

protected:
    void Set(int value) override {
        // A progress bar only reports its value, so attempts to set it have no effect.
        if (Slider()->HasThumb()) {
            Slider()->StepTo(value);
        }
    }

private:
    CSkinSlider* Slider() const { return static_cast<CSkinSlider*>(widget()); }
};

// One thumb of a range slider, presented as a slider of its own.
class AccessibleRangeThumb : public ValueControl {
public:
    // The wrapped widget is the thumb's image, not the slider, so each thumb can have its own
    // position, name and value.
    AccessibleRangeThumb(QWidget* image, RangeThumb thumb)
        : ValueControl(image, QAccessible::Slider), thumb(thumb) {}

    QVariant currentValue() const override {
        return thumb == RangeThumb::kLower ? Range()->GetLower() : Range()->GetUpper();
    }
    QVariant minimumValue() const override { return 0; }
    QVariant maximumValue() const override { return Range()->GetMaximum(); }

protected:
    void Set(int value) override { Range()->MoveThumb(thumb, value); }

private:
    // The cast relies on the image being a direct child of the range slider, which CreateInterface
    // checks before it makes this object.
    CSkinRangeSlider* Range() const { return static_cast<CSkinRangeSlider*>(widget()->parentWidget()); }

    const RangeThumb thumb;
};

// An edit for whole numbers: its text as editable text, its number as a value.
class AccessibleNumberEdit : public ValueControl,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit AccessibleNumberEdit(CSkinNumberEdit* edit) : ValueControl(edit, QAccessible::EditableText) {}

    // Adds the two text interfaces and leaves the value interface to ValueControl; a type not
    // handled in this chain would stay hidden from Qt.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (t == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return ValueControl::interface_cast(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = ValueControl::state();
        state.editable = !Edit()->isReadOnly();
        state.readOnly = Edit()->isReadOnly();
        return state;
    }

    // Text that does not parse, such as an empty field, yields an invalid variant and not 0, so
    // that "no number" can be told from a real zero.
    QVariant currentValue() const override {
        bool ok = false;
        const int value = Edit()->text().toInt(&ok);
        return ok ? QVariant(value) : QVariant();
    }
    QVariant minimumValue() const override { return Edit()->GetMinimum(); }
    QVariant maximumValue() const override { return Edit()->GetMaximum(); }

    // QAccessibleTextInterface
    void selection(int index, int* start, int* end) const override {
        // A line edit has at most one selection, so only index 0 can be answered; everything else
        // reports the empty range 0 to 0.
        const bool any = index == 0 && Edit()->hasSelectedText();
        *start = any ? Edit()->selectionStart() : 0;
        *end = any ? Edit()->selectionEnd() : 0;
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    // The interface passes an end position while the edit wants a length: 2 to 5 becomes start 2,
    // length 3.
    void addSelection(int start, int end) override { Edit()->setSelection(start, end - start); }
    void removeSelection(int) override { Edit()->deselect(); }
    void setSelection(int, int start, int end) override { Edit()->setSelection(start, end - start); }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    // The end is exclusive: 1 to 3 of "1234" gives "23". This overload would hide the one taking a
    // QAccessible::Text, hence the using declaration further down.
    QString text(int start, int end) const override { return Edit()->text().mid(start, end - start); }
    int characterCount() const override { return int(Edit()->text().size()); }
    QRect characterRect(int) const override { return {}; }
    // The point arrives in screen coordinates and has to be mapped to the edit before it is looked
    // up.
    int offsetAtPoint(const QPoint& point) const override {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    // The whole text is reported as a single run without attributes.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // QAccessibleEditableTextInterface: only what could be typed is taken.
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    // An insertion is a replacement of an empty range, and a deletion one with empty text, so the
    // checks are needed in replaceText only.
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        // The change is tried on a copy, so a refused edit leaves the field untouched. Replacing 1
        // to 2 of "120" with "5" submits "150" as a whole to the validator.
        QString changed = Edit()->text();
        changed.replace(start, end - start, text);
        int position = 0;
        const QValidator* validator = Edit()->validator();
        // Only an Invalid result is refused. An intermediate one passes, as it does during typing,
        // where a number may be incomplete for a moment.
        if (!Edit()->isReadOnly() &&
            (validator == nullptr || validator->validate(changed, position) != QValidator::Invalid)) {
            Edit()->setText(changed);
        }
    }

    using ValueControl::text;

protected:
    // Replaces the whole text by the same route as an edit, so a read-only field or the validator
    // can refuse the number.
    void Set(int value) override { replaceText(0, characterCount(), QString::number(value)); }

private:
    CSkinNumberEdit* Edit() const { return static_cast<CSkinNumberEdit*>(widget()); }
};

// Called for each class of an object from its own upward; answers for the object's own class only, so
// that the kinds Qt presents well (edits, lists, tab bars) keep Qt's presentation.
QAccessibleInterface* CreateInterface(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType() ||
        className != QLatin1String(object->metaObject()->className())) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    // The name test above compares the object's exact class, but these casts also accept derived
    // classes, so a subclass of a skin control gets the same adapter.
    if (auto* button = qobject_cast<CSkinButton*>(widget)) {
        return new AccessibleButton(button);
    }
    if (auto* combo = qobject_cast<CSkinComboBox*>(widget)) {
        return new AccessibleComboBox(combo);
    }
    if (auto* slider = qobject_cast<CSkinSlider*>(widget)) {
        return new AccessibleSlider(slider);
    }
    if (auto* edit = qobject_cast<CSkinNumberEdit*>(widget)) {
        return new AccessibleNumberEdit(edit);
    }
    // Composite controls become plain groupings, whose child widgets are then presented one by
    // one.
    if (qobject_cast<CTimeEditor*>(widget) != nullptr || qobject_cast<CSkinRangeSlider*>(widget) != nullptr ||
        qobject_cast<CSectionDlg*>(widget) != nullptr) {
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    }
    // A thumb image is recognised by its place in a range slider and not by its type. A widget
    // without a parent is fine: the cast of null gives null.
    if (const auto* range = qobject_cast<CSkinRangeSlider*>(widget->parentWidget())) {
        for (const RangeThumb thumb : {RangeThumb::kLower, RangeThumb::kUpper}) {
            if (range->ThumbImage(thumb) == widget) {
                return new AccessibleRangeThumb(widget, thumb);
            }
        }
    }
    // Null lets Qt go on to its other factories and, in the end, its own presentation.
    return nullptr;
}

}  // namespace

void InstallAccessibleControls() {
    // The static's initialiser runs once, so repeated calls do not register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(CreateInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void AnnounceValueChange(QObject* control, const QVariant& value) {
    // The event lives on the stack and is delivered before the function returns, so an observer
    // must not keep a reference to it.
    QAccessibleValueChangeEvent event(control, value);
    if (Observer()) {
        Observer()(event);
    }
    QAccessible::updateAccessibility(&event);
}

// Replaces any earlier observer; an empty function turns observation off.
void SetAnnouncementObserver(std::function<void(QAccessibleEvent&)> observer) {
    Observer() = std::move(observer);
}

}  // namespace ui
