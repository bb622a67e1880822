// The calibrate, calibration table and precision dialogs.
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "measurelib/Dialogs.h"
#include "platform/Prompts.h"
#include "platform/ReasonText.h"

namespace measurelib {

namespace {

// The order matters: the calibrate dialog preselects entry 1, "µm", by position. The text is UTF-8
// and has to be read with QString::fromUtf8, or the "µ" is garbled.
const char* const kUnits[] = {"nm", "µm", "mm", "cm", "m", "in"};

// Hands back the same pointer in its own type, so a control can be created, named and stored in
// one expression. Ownership doesn't change: the control still belongs to the parent it was built
// with.
template <class Control>
Control* Named(Control* control, const char* objectName, const QString& accessibleName) {
    control->setObjectName(objectName);
    control->setAccessibleName(accessibleName);
    return control;
}

// Connects only the rejected signal. Each caller connects accepted itself, because the calibrate
// dialog must check its input before it may close, while the other two close at once.
QDialogButtonBox* OkCancel(QDialog& dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("measure", "OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("measure", "Cancel"));
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

void Warn(QWidget* owner, const std::string& reason) {
    platform::Prompts().MessageBox(platform::ReasonText(reason), platform::MB_OK | platform::MB_ICONWARNING,
                                   owner);
}

// Eight significant digits without trailing zeros: 0.25 units of µm per pixel reads "0.25 µm/px".
QString PerPixelText(const Calibration& calibration) {
    return QString::number(calibration.unitsPerPixel, 'g', 8) + " " +
           QString::fromStdString(calibration.unit) + "/px";
}

}  // namespace

// Only a calibration equal in full to the pixel scale gets the translated word. The stored name
// stays untouched, so the language of the interface never gets into the table.
QString ShownName(const Calibration& calibration) {
    return calibration == PixelCalibration() ? QCoreApplication::translate("measure", "Pixels")
                                             : QString::fromStdString(calibration.name);
}

// The table is changed by the OK handler while the dialog is still open, so a true result means
// the new calibration is already in it. After Cancel the table is as it was.
bool RunCalibrateDialog(QWidget* owner, double linePixels, CalibrationTable& table) {
    QDialog dialog(owner);
    dialog.setWindowTitle(QCoreApplication::translate("measure", "Calibration"));
    auto* form = new QFormLayout(&dialog);
    form->addRow(QCoreApplication::translate("measure", "Line length"),
                 new QLabel(QString::number(linePixels, 'f', 2) + " px", &dialog));
    // The suggested name counts the entries already there: a table of three suggests "Calibration
    // 3". Nothing here makes it unique; whether a name is accepted is up to CalibrationTable::Add.
    auto* name = Named(
        new QLineEdit(QCoreApplication::translate("measure", "Calibration %1").arg(table.Items().size()),
                      &dialog),
        names::kName, QCoreApplication::translate("measure", "Name"));
    auto* length = Named(new QDoubleSpinBox(&dialog), names::kLength,
                         QCoreApplication::translate("measure", "Known length"));
    // Zero can be entered, so judging it is left to FromKnownLength. With four decimals the
    // smallest length above zero is 0.0001.
    length->setRange(0, 1e9);
    length->setDecimals(4);
    length->setValue(10);
    auto* unit = Named(new QComboBox(&dialog), names::kUnit, QCoreApplication::translate("measure", "Unit"));
    for (const char* text : kUnits) {
        unit->addItem(QString::fromUtf8(text));
    }
    unit->setCurrentIndex(1);
    form->addRow(QCoreApplication::translate("measure", "Name"), name);
    form->addRow(QCoreApplication::translate("measure", "Known length"), length);
    form->addRow(QCoreApplication::translate("measure", "Unit"), unit);
    auto* buttons = OkCancel(dialog);
    form->addRow(buttons);
    // Capturing by reference works because the dialog runs inside this function, so `linePixels`,
    // `table` and the controls outlive each call of the handler.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        std::string error;
        const std::optional<Calibration> calibration =
            FromKnownLength(name->text().trimmed().toStdString(), linePixels, length->value(),
                            unit->currentText().toStdString(), &error);
        // Add is tried only once a calibration could be made, and both steps report through the
        // same `error`. On failure the dialog stays open with the input as typed, so the user can
        // correct it and press OK again.
        if (calibration && table.Add(*calibration, &error)) {
            dialog.accept();
        } else {
            Warn(&dialog, error);
        }
    });
    return platform::Prompts().RunModal(kCalibrateDialog, dialog) == platform::IDOK;
}

// Renames, deletions and the choice of the current calibration all go to the copy `edited`. The
// caller's table is replaced in one step after OK, so Cancel undoes everything, including changes
// the list has already shown.
bool RunCalibrationTableDialog(QWidget* owner, CalibrationTable& table) {
    CalibrationTable edited = table;
    QDialog dialog(owner);
    dialog.setWindowTitle(QCoreApplication::translate("measure", "Calibrations"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* list = Named(new QTableWidget(&dialog), names::kTable,
                       QCoreApplication::translate("measure", "Calibrations"));
    list->setColumnCount(3);
    list->setHorizontalHeaderLabels({QCoreApplication::translate("measure", "Name"),
                                     QCoreApplication::translate("measure", "Per pixel"),
                                     QCoreApplication::translate("measure", "Current")});
    list->horizontalHeader()->setStretchLastSection(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Set while the code itself writes cells. Setting an item raises itemChanged just as typing
    // does, so without the flag a refill would be taken for a rename and would start another
    // refill from within itself.
    bool filling = false;
    // Rebuilds all rows from `edited`, which stays the only source of truth. Row numbers equal
    // indexes into Items(), and the handlers below rely on that when they turn a row back into an
    // index.
    const auto fill = [&] {
        filling = true;
        list->setRowCount(static_cast<int>(edited.Items().size()));
        for (size_t i = 0; i < edited.Items().size(); ++i) {
            const int row = static_cast<int>(i);
            auto* nameItem = new QTableWidgetItem(ShownName(edited.Items()[i]));
            // The pixel scale keeps its name; the others are renamed in place.
            nameItem->setFlags(i == 0 ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
                                      : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
            list->setItem(row, 0, nameItem);
            auto* perPixel = new QTableWidgetItem(PerPixelText(edited.Items()[i]));
            perPixel->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            list->setItem(row, 1, perPixel);
            auto* current =
                new QTableWidgetItem(i == edited.CurrentIndex() ? QString::fromUtf8("✓") : QString());
            current->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            list->setItem(row, 2, current);
        }
        filling = false;
    };
    fill();
    QObject::connect(list, &QTableWidget::itemChanged, &dialog, [&](QTableWidgetItem* item) {
        // Only names can be edited, so a change in another column is not a rename.
        if (filling || item->column() != 0) {
            return;
        }
        std::string error;
        if (!edited.Rename(static_cast<size_t>(item->row()), item->text().trimmed().toStdString(), &error)) {
            Warn(&dialog, error);
        }
        // Refills after success and failure alike: a refused name returns to the stored one, and
        // an accepted one is shown without the blanks that were trimmed off.
        fill();
    });
    auto* use = Named(new QPushButton(QCoreApplication::translate("measure", "Make current"), &dialog),
                      names::kUse, QCoreApplication::translate("measure", "Make current"));
    auto* remove = Named(new QPushButton(QCoreApplication::translate("measure", "Delete"), &dialog),
                         names::kRemove, QCoreApplication::translate("measure", "Delete"));
    QObject::connect(use, &QPushButton::clicked, &dialog, [&] {
        // currentRow() is -1 when no row is current; cast to size_t it would become a huge index.
        if (list->currentRow() >= 0) {
            edited.SetCurrent(static_cast<size_t>(list->currentRow()));
            fill();
        }
    });
    QObject::connect(remove, &QPushButton::clicked, &dialog, [&] {
        std::string error;
        // With no current row the first test stops before Remove, so no warning appears. A refusal
        // by Remove is shown with its reason, and the refill then shows the unchanged entries.
        if (list->currentRow() >= 0 && !edited.Remove(static_cast<size_t>(list->currentRow()), &error)) {
            Warn(&dialog, error);
        }
        fill();
    });
    // Created without a parent; addLayout below hands it over to the dialog's layout, which then
    // owns it.
    auto* row = new QHBoxLayout;
    row->addWidget(use);
    row->addWidget(remove);
    row->addStretch();
    layout->addWidget(list);
    layout->addLayout(row);
    auto* buttons = OkCancel(dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    dialog.resize(420, 260);
    if (platform::Prompts().RunModal(kCalibrationTableDialog, dialog) != platform::IDOK) {
        return false;
    }
    // The only place where the caller's table is written.
    table = edited;
    return true;
}

// `precision` supplies the starting value and is written only after OK.
bool RunPrecisionDialog(QWidget* owner, int& precision) {
    QDialog dialog(owner);
    dialog.setWindowTitle(QCoreApplication::translate("measure", "Precision"));
    auto* form = new QFormLayout(&dialog);
    auto* digits = Named(new QSpinBox(&dialog), names::kDigits,
                         QCoreApplication::translate("measure", "Decimal places"));
    // The spin box clamps to this range. A caller that passes 9 sees 6, and pressing OK then
    // stores 6.
    digits->setRange(0, 6);
    digits->setValue(precision);
    form->addRow(QCoreApplication::translate("measure", "Decimal places"), digits);
    auto* buttons = OkCancel(dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    form->addRow(buttons);
    if (platform::Prompts().RunModal(kPrecisionDialog, dialog) != platform::IDOK) {
        return false;
    }
    precision = digits->value();
    return true;
}

}  // namespace measurelib
