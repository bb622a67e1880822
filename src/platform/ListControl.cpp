/*
 * Gives combo boxes and list widgets one interface for filling, counting and selecting by index,
 * with -1 for no selection. AsListControl returns the widget itself if it implements that
 * interface, otherwise an adapter made on the first request and found again by its object name.
 * The adapter is a child of its widget and is deleted with it, so callers must neither delete the
 * pointer nor keep it longer than the widget.
 */
#include "platform/ListControl.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

namespace platform {
namespace {

const char* const kAdapterName = "platform.listAdapter";

// Changes made through the adapter are the program's own, so they raise no notifications.
class ComboAdapter : public QObject, public ListControl {
public:
    explicit ComboAdapter(QComboBox* combo) : QObject(combo), combo(combo) { setObjectName(kAdapterName); }

    void ResetContent() override {
        // This silences the combo box's own signals only; its model still reports the change, so
        // the display stays current.
        const QSignalBlocker block(combo);
        combo->clear();
    }
    int AddString(const QString& text) override {
        const QSignalBlocker block(combo);
        const int selected = combo->currentIndex();
        combo->addItem(text);
        combo->setCurrentIndex(selected);  // adding to an empty box must not select the item
        return combo->count() - 1;
    }
    int GetCount() const override { return combo->count(); }
    int GetCurSel() const override { return combo->currentIndex(); }
    void SetCurSel(int index) override {
        const QSignalBlocker block(combo);
        // An index out of range clears the selection: with 3 items, 3 becomes -1.
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
    }
    QString GetItemText(int index) const override { return combo->itemText(index); }

private:
    QComboBox* combo;
};

class ListWidgetAdapter : public QObject, public ListControl {
public:
    explicit ListWidgetAdapter(QListWidget* list) : QObject(list), list(list) { setObjectName(kAdapterName); }

    void ResetContent() override {
        const QSignalBlocker block(list);
        list->clear();
    }
    int AddString(const QString& text) override {
        const QSignalBlocker block(list);
        list->addItem(text);
        return list->count() - 1;
    }
    int GetCount() const override { return list->count(); }
    int GetCurSel() const override {
        // Reads the selection, not the current row, because a list widget can have a current row
        // that is not selected.
        const QList<QListWidgetItem*> selected = list->selectedItems();
        return selected.isEmpty() ? -1 : list->row(selected.first());
    }
    void SetCurSel(int index) override {
        const QSignalBlocker block(list);
        if (index >= 0 && index < list->count()) {
            list->setCurrentRow(index);
        } else {
            // Selection and current row are separate states, so both are cleared.
            list->clearSelection();
            list->setCurrentRow(-1);
        }
    }
    QString GetItemText(int index) const override {
        const QListWidgetItem* item = list->item(index);
        return item == nullptr ? QString() : item->text();
    }

private:
    QListWidget* list;
};

}  // namespace

ListControl* AsListControl(QWidget* widget) {
    if (widget == nullptr) {
        return nullptr;
    }
    if (auto* list = dynamic_cast<ListControl*>(widget)) {
        return list;
    }
    // The search stops at direct children, so a container does not return the adapter of a list
    // nested inside it.
    if (auto* adapter = widget->findChild<QObject*>(kAdapterName, Qt::FindDirectChildrenOnly)) {
        // ListControl is a separate base beside QObject, so the pointer has to be converted at run
        // time.
        return dynamic_cast<ListControl*>(adapter);
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        return new ComboAdapter(combo);
    }
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        return new ListWidgetAdapter(list);
    }
    return nullptr;
}

}  // namespace platform
