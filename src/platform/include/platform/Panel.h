// A window built from a dialog template: its controls are created from the table and reached by id.
#pragma once

#include <QHash>
#include <QPointer>
#include <vector>

#include "platform/DialogTemplate.h"
#include "platform/Window.h"

namespace platform {

class Panel : public Window {
    Q_OBJECT
public:
    Panel(const DialogTemplate& dialog, QWidget* parent = nullptr);

    int TemplateId() const { return templateId; }

    // nullptr when no control has the id.
    QWidget* Item(int id) const;
    template <class T>
    T* ItemAs(int id) const {
        return dynamic_cast<T*>(Item(id));
    }

    // Labels, buttons, edits, group boxes and any control with a "text" property.
    QString ItemText(int id) const;
    void SetItemText(int id, const QString& text);
    void EnableItem(int id, bool enable);
    void ShowItem(int id, bool show);
    // Check boxes and radio buttons; setting raises no notification, as with the Windows call.
    bool IsChecked(int id) const;
    void SetChecked(int id, bool checked);
    // The item's text as a whole number; *ok (when given) tells whether it was one.
    int GetItemInt(int id, bool* ok = nullptr) const;
    void SetItemInt(int id, int value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* CreateControl(const ControlTemplate& control);
    void ConnectNotifications(QWidget* widget, ControlKind kind);
    // Gives every control without a caption the name of its label, or the template's name for it.
    void NameControls(const DialogTemplate& dialog, const std::vector<QWidget*>& widgets);
    void NameAfterLabel(QWidget* control, QWidget* label);

    int templateId;
    QHash<int, QPointer<QWidget>> items;
    // The controls each label names; they follow when the label's text changes.
    QHash<const QWidget*, QList<QPointer<QWidget>>> labelled;
};

}  // namespace platform
