// The measurement table: one row per measured unit (per ring of concentric circles), the columns that hold a
// value, copying for spreadsheets and a CSV export.
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "measurelib/Dialogs.h"
#include "platform/AtomicFile.h"
#include "platform/Prompts.h"
#include "platform/ReasonText.h"

namespace measurelib {

namespace {

// The quantities some row has, in table order: a table of lines alone shows no area column.
std::vector<Quantity> ShownQuantities(std::span<const TableRow> rows) {
    std::vector<Quantity> shown;
    // The outer loop runs over the quantities, so the columns keep table order whatever order the
    // rows come in. Leaving at the first row that has the quantity keeps it from being listed
    // twice.
    for (Quantity quantity : AllQuantities()) {
        for (const TableRow& row : rows) {
            if (std::any_of(row.values.begin(), row.values.end(),
                            [&](const Value& v) { return v.quantity == quantity; })) {
                shown.push_back(quantity);
                break;
            }
        }
    }
    return shown;
}

// Asks for the path first, then writes. An empty path means there is nothing to write to, and it
// ends without a message; a failed write is reported with its reason.
void ExportCsv(QWidget* owner, const std::string& csv) {
    platform::FileDialogRequest request;
    request.title = QCoreApplication::translate("measure", "Export the measurements");
    request.filters = {{QCoreApplication::translate("measure", "CSV files"), "*.csv"}};
    request.defaultExtension = "csv";
    request.owner = owner;
    const QString path = platform::Prompts().GetSaveFileName(request);
    if (path.isEmpty()) {
        return;
    }
    std::string error;
    if (!platform::WriteFileAtomically(path.toStdString(), csv, &error)) {
        platform::Prompts().MessageBox(
            QCoreApplication::translate("measure", "The measurements were not exported: ") +
                platform::ReasonText(error),
            platform::MB_OK | platform::MB_ICONWARNING, owner);
    }
}

// A column's header as the table shows it: the quantity's name in the interface's language, its unit as in
// the CSV ("Length (µm)").
QString ShownHeader(Quantity quantity, const Calibration& calibration) {
    // The English header starts with the English name, so cutting that off leaves the unit part:
    // "Length (µm)" without its six letters is " (µm)". The translated name is put in front of it.
    // This only works while ColumnHeader begins with exactly QuantityName.
    const QString english = QString::fromStdString(ColumnHeader(quantity, calibration));
    // Counted in QString characters, not bytes, because mid() below counts the same way.
    const qsizetype nameLength = QString::fromUtf8(QuantityName(quantity)).size();
    return QCoreApplication::translate("measure", QuantityName(quantity)) + english.mid(nameLength);
}

}  // namespace

// Shows the rows for reading only and returns nothing. The button handlers use `rows` by
// reference, so the data behind the span must stay alive and unchanged until the dialog closes.
void RunMeasureTableDialog(QWidget* owner, std::span<const TableRow> rows, const Calibration& calibration,
                           int precision) {
    QDialog dialog(owner);
    dialog.setWindowTitle(QCoreApplication::translate("measure", "Measurements — ") + ShownName(calibration));
    auto* layout = new QVBoxLayout(&dialog);
    auto* table = new QTableWidget(&dialog);
    table->setObjectName(names::kTable);
    table->setAccessibleName(QCoreApplication::translate("measure", "Measurements"));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Decides the columns once; the headers and the cells below both take their positions from
    // this list, so the two can't drift apart.
    const std::vector<Quantity> shown = ShownQuantities(rows);
    // These two fixed columns are the reason for the + 2 when a value's column is worked out.
    QStringList headers = {QCoreApplication::translate("measure", "No."),
                           QCoreApplication::translate("measure", "Kind")};
    for (Quantity quantity : shown) {
        headers << ShownHeader(quantity, calibration);
    }
    table->setColumnCount(static_cast<int>(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    table->setRowCount(static_cast<int>(rows.size()));
    table->verticalHeader()->hide();
    for (size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r);
        table->setItem(row, 0, new QTableWidgetItem(QString::number(rows[r].number)));
        table->setItem(row, 1,
                       new QTableWidgetItem(QCoreApplication::translate("measure", KindName(rows[r].kind))));
        // Only quantities the row has get an item. The other cells stay blank, which sets "not
        // measured" apart from a value of zero.
        for (const Value& value : rows[r].values) {
            // The search always finds its quantity, since `shown` was collected from these same
            // rows. With Length and Area shown, Area is at 1 and lands in column 3.
            const auto column = std::find(shown.begin(), shown.end(), value.quantity) - shown.begin() + 2;
            auto* item = new QTableWidgetItem(QString::fromStdString(FormatAmount(value, precision)));
            // Right-aligned with one precision for the whole table, so amounts in a column can be
            // compared digit by digit.
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row, static_cast<int>(column), item);
        }
    }
    // Has to follow the filling, as the widths are taken from the cells present at this moment.
    table->resizeColumnsToContents();
    auto* copy = new QPushButton(QCoreApplication::translate("measure", "Copy"), &dialog);
    copy->setObjectName(names::kCopy);
    copy->setAccessibleName(QCoreApplication::translate("measure", "Copy"));
    auto* exportCsv = new QPushButton(QCoreApplication::translate("measure", "Export CSV"), &dialog);
    exportCsv->setObjectName(names::kExport);
    exportCsv->setAccessibleName(QCoreApplication::translate("measure", "Export CSV"));
    auto* close = new QPushButton(QCoreApplication::translate("measure", "Close"), &dialog);
    close->setAccessibleName(QCoreApplication::translate("measure", "Close"));
    // The text is built afresh from the rows, not read from the cells on screen. Tabs between the
    // values let a spreadsheet split a pasted row into columns.
    QObject::connect(copy, &QPushButton::clicked, &dialog, [&] {
        QApplication::clipboard()->setText(
            QString::fromStdString(TableText(rows, calibration, precision, '\t')));
    });
    // Same builder as for copying, but with TableText's default separator. The text is made before
    // the file dialog opens, and the table dialog is passed as owner of the file and warning
    // dialogs.
    QObject::connect(exportCsv, &QPushButton::clicked, &dialog,
                     [&] { ExportCsv(&dialog, TableText(rows, calibration, precision)); });
    // Nothing in this dialog can be changed, so closing needs no OK or Cancel and the result of
    // RunModal is not looked at.
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy);
    buttons->addWidget(exportCsv);
    // The stretch pushes Close to the right, away from the two buttons that act on the data.
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addWidget(table);
    layout->addLayout(buttons);
    dialog.resize(640, 360);
    platform::Prompts().RunModal(kMeasureTableDialog, dialog);
}

}  // namespace measurelib
