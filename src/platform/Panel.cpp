/*
 * Builds the controls of a dialog template as Qt widgets and lets callers address them by number.
 * The constructor creates and places them in template order, groups the radio buttons, and assigns
 * accessible names once all widgets exist. User actions on the built-in controls become
 * NotifyParent calls with a notification code. The item methods look a widget up by id and, when
 * there is none, do nothing or return an empty, zero or false value. Label links recorded during
 * construction let SetItemText keep accessible names in step with label text.
 */
#include "platform/Panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>

#include "platform/ControlLabels.h"

namespace platform {
namespace {

// Where each kind keeps its text, in the order they are tried.
constexpr const char* kTextProperties[] = {"plainText", "title", "text", "currentText"};

// Asks the meta-object rather than the control kind, so custom widgets with one of these
// properties work too. A list widget has none of them and gives null, so its item text reads as
// empty and cannot be set.
const char* TextProperty(const QWidget* widget) {
    for (const char* name : kTextProperties) {
        if (widget->metaObject()->indexOfProperty(name) >= 0) {
            return name;
        }
    }
    return nullptr;
}

// Tells the label search what part a control plays. A static with text can be a label, an empty
// one cannot; group boxes and pictures stay out of it.
LabelPlace PlaceOf(const ControlTemplate& control, const QWidget* widget) {
    switch (control.kind) {
        case ControlKind::Static:
            return control.text.isEmpty() ? LabelPlace::kNone : LabelPlace::kLabel;
        case ControlKind::Picture:
        case ControlKind::GroupBox:
            return LabelPlace::kNone;
        default:
            break;
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        // A button with its own caption needs no label. Only a checkable one without text, such as
        // a bare check box, looks for one.
        return button->isCheckable() && button->text().isEmpty() ? LabelPlace::kBox : LabelPlace::kNone;
    }
    return LabelPlace::kField;
}

Qt::Alignment AlignmentOf(unsigned style) {
    // Right is tested first, so it wins if both alignment bits are set.
    if (style & kStyleAlignRight) {
        return Qt::AlignRight | Qt::AlignVCenter;
    }
    if (style & kStyleAlignCenter) {
        return Qt::AlignHCenter | Qt::AlignVCenter;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

QWidget* CreateEdit(const ControlTemplate& control, QWidget* parent) {
    if (control.style & kStyleMultiLine) {
        auto* edit = new QPlainTextEdit(control.text, parent);
        edit->setReadOnly(control.style & kStyleReadOnly);
        return edit;
    }
    auto* edit = new QLineEdit(control.text, parent);
    edit->setReadOnly(control.style & kStyleReadOnly);
    edit->setAlignment(AlignmentOf(control.style));
    if (control.style & kStyleNumber) {
        // The pattern accepts an empty field but no minus sign. It limits typing only: SetItemInt
        // can still show -5.
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    }
    return edit;
}

QWidget* CreateBuiltIn(const ControlTemplate& control, QWidget* parent) {
    const Qt::Orientation orientation = (control.style & kStyleVertical) ? Qt::Vertical : Qt::Horizontal;
    switch (control.kind) {
        case ControlKind::Static: {
            auto* label = new QLabel(control.text, parent);
            // Static text keeps its horizontal alignment but starts at the top of its rectangle,
            // unlike the vertically centred edits.
            label->setAlignment((AlignmentOf(control.style) & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
            return label;
        }
        case ControlKind::Picture:
            return new QWidget(parent);
        case ControlKind::GroupBox:
            return new QGroupBox(control.text, parent);
        case ControlKind::PushButton:
            return new QPushButton(control.text, parent);
        case ControlKind::CheckBox:
            return new QCheckBox(control.text, parent);
        case ControlKind::RadioButton:
            return new QRadioButton(control.text, parent);
        case ControlKind::Edit:
            return CreateEdit(control, parent);
        case ControlKind::ComboBox: {
            auto* combo = new QComboBox(parent);
            combo->setCurrentIndex(-1);
            return combo;
        }
        case ControlKind::ListBox:
            return new QListWidget(parent);
        case ControlKind::Slider:
            return new QSlider(orientation, parent);
        case ControlKind::ScrollBar:
            return new QScrollBar(orientation, parent);
        case ControlKind::Progress: {
            auto* progress = new QProgressBar(parent);
            progress->setTextVisible(false);
            return progress;
        }
        case ControlKind::Custom:
            // CreateControl handles Custom before calling here. Any new kind needs its own case,
            // because the constructor uses the returned widget without a null check.
            break;
    }
    return nullptr;
}

}  // namespace

Panel::Panel(const DialogTemplate& dialog, QWidget* parent) : Window(parent), templateId(dialog.id) {
    QFont font(dialog.fontFamily);
    font.setPointSize(dialog.fontPointSize);
    // Child widgets inherit this font, and DialogUnitsToPixels measures the same family and size,
    // so the text matches the converted rectangles.
    setFont(font);
    // Only the size is used; the template's position is dropped.
    resize(DialogUnitsToPixels(dialog.rect, dialog).size());

    // Radio buttons form a group from one marked with kStyleGroup (or the first) up to the next mark.
    QButtonGroup* radioGroup = nullptr;
    std::vector<QWidget*> widgets;
    for (const ControlTemplate& control : dialog.controls) {
        QWidget* widget = CreateControl(control);
        widgets.push_back(widget);
        widget->setGeometry(DialogUnitsToPixels(control.rect, dialog));
        SetControlId(widget, control.id);
        widget->setEnabled(!(control.style & kStyleDisabled));
        widget->setVisible(!(control.style & kStyleHidden));
        // When an id occurs more than once, the first control keeps it. Later ones are still shown
        // and placed, but Item cannot reach them.
        if (!items.contains(control.id)) {
            items.insert(control.id, widget);
        }
        // Tested before the radio check, so a marked radio button opens a new group and any other
        // marked control just ends the old one. Radios A (marked), B, C (marked), D form {A, B}
        // and {C, D}.
        if (control.style & kStyleGroup) {
            radioGroup = nullptr;
        }
        if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            if (radioGroup == nullptr) {
                radioGroup = new QButtonGroup(this);
            }
            radioGroup->addButton(radio);
        }
    }
    // Has to follow the loop, since a control may name a label that comes later in the template.
    NameControls(dialog, widgets);
}

// Relies on `widgets`, the template's controls, the layout items and the labels found all sharing
// one index. A negative entry in `labels` means that no label was found.
void Panel::NameControls(const DialogTemplate& dialog, const std::vector<QWidget*>& widgets) {
    std::vector<LabelLayoutItem> layout;
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const ControlTemplate& control = dialog.controls[i];
        layout.push_back({control.rect, PlaceOf(control, widgets[i]), !(control.style & kStyleHidden)});
    }
    const std::vector<int> labels = FindLabels(layout);
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const ControlTemplate& control = dialog.controls[i];
        // An explicit name wins over a label id, and that over the label found by position. If a
        // label id matches no control, the position is not tried as a substitute.
        if (!control.name.isEmpty()) {
            widgets[i]->setAccessibleName(control.name);
        } else if (control.labelId != 0) {
            NameAfterLabel(widgets[i], Item(control.labelId));
        } else if (labels[i] >= 0) {
            NameAfterLabel(widgets[i], widgets[labels[i]]);
        }
    }
}

void Panel::NameAfterLabel(QWidget* control, QWidget* label) {
    if (label == nullptr) {
        return;
    }
    // Remembered so that SetItemText on the label can rename this control as well.
    labelled[label].append(control);
    control->setAccessibleName(NameFromLabelText(label->property("text").toString()));
}

// Does not return null, which the constructor depends on. Custom controls get no notification
// wiring here, so they have to report their own events.
QWidget* Panel::CreateControl(const ControlTemplate& control) {
    if (control.kind != ControlKind::Custom) {
        QWidget* widget = CreateBuiltIn(control, this);
        ConnectNotifications(widget, control.kind);
        return widget;
    }
    if (const ControlFactory factory = FindControlClass(control.className)) {
        // A factory that returns null ends up in the warning below, just like an unknown class.
        if (QWidget* widget = factory(control, this)) {
            // Covers a factory that ignored the parent it was given. Changing the parent hides a
            // widget, which the constructor's later setVisible call settles.
            widget->setParent(this);
            return widget;
        }
    }
    // A missing class is a build mistake; keep the panel usable and say which class it was.
    qWarning("Panel %d: control %d has the unregistered class \"%s\"", templateId, control.id,
             qPrintable(control.className));
    return new QWidget(this);
}

void Panel::ConnectNotifications(QWidget* widget, ControlKind kind) {
    switch (kind) {
        case ControlKind::PushButton:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            // clicked, unlike toggled, is not emitted by setChecked, so SetChecked raises no
            // notification.
            connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, this,
                    [widget] { NotifyParent(widget, kClicked); });
            break;
        case ControlKind::Edit:
            widget->installEventFilter(this);
            if (auto* line = qobject_cast<QLineEdit*>(widget)) {
                // textEdited leaves out setText, so text set by the program is not reported as an
                // edit.
                connect(line, &QLineEdit::textEdited, this, [widget] { NotifyParent(widget, kEditChange); });
            } else {
                auto* text = static_cast<QPlainTextEdit*>(widget);
                // Only typing counts: SetItemText blocks the edit's signals.
                connect(text, &QPlainTextEdit::textChanged, this,
                        [widget] { NotifyParent(widget, kEditChange); });
            }
            break;
        case ControlKind::ComboBox:
            // activated comes from the user's choice only, even when the same entry is picked
            // again.
            connect(static_cast<QComboBox*>(widget), &QComboBox::activated, this,
                    [widget] { NotifyParent(widget, kSelChange); });
            break;
        case ControlKind::ListBox: {
            auto* list = static_cast<QListWidget*>(widget);
            // currentRowChanged also fires when the program moves the row, which is why the list
            // adapter blocks signals. Clicking the row that is already current sends nothing.
            connect(list, &QListWidget::currentRowChanged, this,
                    [widget] { NotifyParent(widget, kSelChange); });
            connect(list, &QListWidget::itemDoubleClicked, this,
                    [widget] { NotifyParent(widget, kDoubleClick); });
            break;
        }
        default:
            // Sliders and scroll bars report through their own signals, as they did through scroll
            // messages rather than commands.
            break;
    }
}

bool Panel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // The cast requires every watched object to be a widget; ConnectNotifications installs
        // this filter on edits only.
        NotifyParent(static_cast<QWidget*>(watched), kKillFocus);
    }
    // The notification does not consume the event; the base class decides whether it goes on to
    // the edit.
    return Window::eventFilter(watched, event);
}

QWidget* Panel::Item(int id) const {
    // An unknown id gives null, so every caller has to test the result.
    return items.value(id);
}

QString Panel::ItemText(int id) const {
    const QWidget* item = Item(id);
    const char* property = item == nullptr ? nullptr : TextProperty(item);
    return property == nullptr ? QString() : item->property(property).toString();
}

void Panel::SetItemText(int id, const QString& text) {
    QWidget* item = Item(id);
    const char* property = item == nullptr ? nullptr : TextProperty(item);
    if (property == nullptr) {
        return;
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(item)) {
        const QSignalBlocker block(edit);
        edit->setPlainText(text);
        edit->viewport()->update();
        return;
    }
    // A combo box that is not editable changes only if one of its entries has this text.
    item->setProperty(property, text);
    if (auto* line = qobject_cast<QLineEdit*>(item)) {
        // Text set by the program shows from its start, as a system edit does, not scrolled to its end.
        line->setCursorPosition(0);
    }
    for (QWidget* control : labelled.value(item)) {
        if (control != nullptr) {
            control->setAccessibleName(NameFromLabelText(text));
        }
    }
}

void Panel::EnableItem(int id, bool enable) {
    if (QWidget* item = Item(id)) {
        item->setEnabled(enable);
    }
}

void Panel::ShowItem(int id, bool show) {
    if (QWidget* item = Item(id)) {
        item->setVisible(show);
    }
}

bool Panel::IsChecked(int id) const {
    const QWidget* item = Item(id);
    // A widget without this property yields an invalid value, which reads as false.
    return item != nullptr && item->property("checked").toBool();
}

void Panel::SetChecked(int id, bool checked) {
    QWidget* item = Item(id);
    if (item == nullptr) {
        return;
    }
    auto* button = qobject_cast<QAbstractButton*>(item);
    QButtonGroup* group = button == nullptr ? nullptr : button->group();
    // An exclusive group refuses to clear its checked button; Windows allows it.
    const bool exclusive = group != nullptr && group->exclusive();
    // Only clearing needs the detour; when a button is checked, the group itself clears the
    // previous one.
    if (exclusive && !checked) {
        group->setExclusive(false);
    }
    item->setProperty("checked", checked);
    if (exclusive && !checked) {
        // Left off, later clicks could check several buttons of the group at once.
        group->setExclusive(true);
    }
}

int Panel::GetItemInt(int id, bool* ok) const {
    // " 42 " gives 42. Empty, non-numeric or out-of-range text gives 0, so only `ok` tells it from
    // a real 0.
    return ItemText(id).trimmed().toInt(ok);
}

void Panel::SetItemInt(int id, int value) {
    SetItemText(id, QString::number(value));
}

}  // namespace platform
