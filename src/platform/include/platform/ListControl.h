// What a library needs of a list or drop-down control it is asked to fill (camera and resolution lists),
// so that it can fill any of the program's list controls without knowing their classes.
#pragma once

#include <QString>

class QWidget;

namespace platform {

class ListControl {
public:
    virtual ~ListControl() = default;
    virtual void ResetContent() = 0;
    virtual int AddString(const QString& text) = 0;  // index of the new item
    virtual int GetCount() const = 0;
    virtual int GetCurSel() const = 0;      // -1 when nothing is selected
    virtual void SetCurSel(int index) = 0;  // does not notify the parent
    virtual QString GetItemText(int index) const = 0;
};

// The list behind a widget: the widget itself when it implements ListControl, an adapter for a plain
// QComboBox or QListWidget, or nullptr when the widget is no list.
ListControl* AsListControl(QWidget* widget);

}  // namespace platform
