/*
 * Binds a measuring editor to a widget: mouse points and menu codes go in, and painted units,
 * dialogs and saved settings come out. Mouse points are turned into picture coordinates with the
 * scale and size noted at the last screen drawing, so DrawAllUnit must have run before clicks land
 * where the user sees them. Edits go to the editor, and Changed asks for a repaint when it reports
 * one. Calibrations and precision sit in a Settings object that several CQVMeasure objects may
 * share, so a change made through one counts for the others. Finished units are painted through a
 * cached layer on screens.
 */
#include "measurelib/QVMeasure.h"
#include <QCoreApplication>

#include <QPainter>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>

#include "UnitPainter.h"
#include "measurelib/Dialogs.h"
#include "measurelib/Table.h"
#include "platform/IniFile.h"
#include "platform/Prompts.h"
#include "platform/ReasonText.h"

namespace measurelib {

namespace {

// The object GetCurSelItem reports on: the newest one.
CQVMeasure* newest = nullptr;
// One flag for all objects: CreateCursor sets it, and until then Cursor answers with the plain
// arrow whatever the tool.
bool cursorsReady = false;
// How near the mouse must come to a handle or a line, in display pixels.
constexpr double kGrabPixels = 6.0;
// Upper bound for the decimals, applied by SetPrecision to values from the settings file and from
// the dialog alike.
constexpr int kMaxPrecision = 6;
constexpr const char* kSection = "Measure";
// Screens up to 4K keep a layer of the units.
constexpr qint64 kLayerLimit = 3840 * 2160;

// The line to calibrate with: the selected unit when it is a line, else the newest line.
const Unit* CalibrationLine(const Editor& editor) {
    // The result points into the editor's own list, so it must be used before units are added or
    // deleted.
    const auto& units = editor.Units();
    if (editor.Selected() && units[*editor.Selected()].kind == Kind::Line) {
        return &units[*editor.Selected()];
    }
    // Searched from the back, because the newest unit stands last in the list.
    const auto line =
        std::find_if(units.rbegin(), units.rend(), [](const Unit& u) { return u.kind == Kind::Line; });
    return line == units.rend() ? nullptr : &*line;
}

}  // namespace

// Paints finished units for a caller that has no CQVMeasure. The unit still being drawn and the
// scale bar are left out, and no layer is kept.
void PaintUnitsOnPicture(QPainter& painter, const Editor& units, const QRect& picture, double scale,
                         const UnitsView& view, double decoration, const Calibration& calibration,
                         int precision) {
    const PaintFrame frame{
        picture, scale, decoration, view.origin, view.mirrorHorizontal, view.mirrorVertical};
    PaintUnits(painter, frame, units, calibration, precision);
}

CQVMeasure::CQVMeasure(QWidget* view, std::filesystem::path settingsFile)
    : view(view), settings(std::make_shared<Settings>()) {
    // An empty path selects the default file. The path has to be set before LoadSettings, which
    // reads it from the shared settings.
    settings->file = settingsFile.empty() ? DefaultSettingsFile() : std::move(settingsFile);
    newest = this;
    LoadSettings();
}

// Takes the other object's settings by shared pointer, so the file is not read again and either
// object may be destroyed first.
CQVMeasure::CQVMeasure(QWidget* view, const CQVMeasure& sharesSettingsOf)
    : view(view), settings(sharesSettingsOf.settings) {}

// Fills the shared settings from the file. Trouble is not shown here but left as text in
// settings->problem. An unreadable file ends the loading before the precision is read, so the
// precision keeps the value it had; a damaged one still yields what could be read.
void CQVMeasure::LoadSettings() {
    const std::filesystem::path& settingsFile = settings->file;
    const QString shown = QString::fromStdString(settingsFile.string());
    std::string error;
    std::string damage;
    if (!settings->calibrations.Load(settingsFile, &error, &damage)) {
        settings->problem =
            QCoreApplication::translate("measure",
                                        "The calibrations cannot be read: %1. Measuring goes on in pixels.")
                .arg(platform::ReasonText(error));
        return;
    }
    platform::IniFile file;
    if (file.Load(settingsFile)) {
        // Goes through SetPrecision so that a number edited by hand is brought into range: 9
        // becomes 6, -1 becomes 0. A missing entry keeps the present value.
        SetPrecision(file.GetInt(kSection, "Precision", settings->precision));
    }
    if (damage.empty()) {
        return;
    }
    // The next save writes the calibrations that could be read over the file: the whole file is kept first.
    std::filesystem::path copy = settingsFile;
    // Appends to the file name without a path separator: measure.ini becomes measure.ini.damaged
    // beside it.
    copy += ".damaged";
    std::error_code copyError;
    // The error_code overload does not throw on a file system error; a failed copy only changes
    // the second sentence of the message. An earlier .damaged file is overwritten.
    std::filesystem::copy_file(settingsFile, copy, std::filesystem::copy_options::overwrite_existing,
                               copyError);
    QString& settingsProblem = settings->problem;
    settingsProblem =
        QCoreApplication::translate(
            "measure", "\"%1\" is damaged: %2. Measuring goes on with the calibrations that could be read. ")
            .arg(shown, platform::ReasonText(damage));
    settingsProblem +=
        copyError
            ? QCoreApplication::translate("measure", "The file cannot be kept as \"%1\": %2.")
                  .arg(QString::fromStdString(copy.string()), QString::fromStdString(copyError.message()))
            : QCoreApplication::translate("measure", "The file as it was is kept as \"%1\".")
                  .arg(QString::fromStdString(copy.string()));
}

CQVMeasure::~CQVMeasure() {
    // An object that is not the newest leaves the pointer alone. When the newest goes, no older
    // one takes its place, and GetCurSelItem returns 0.
    if (newest == this) {
        newest = nullptr;
    }
}

std::filesystem::path CQVMeasure::DefaultSettingsFile() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return std::filesystem::path(folder.toStdString()) / "halvicap" / "measure.ini";
}

void CQVMeasure::CreateCursor() {
    cursorsReady = true;
}

QCursor CQVMeasure::Cursor() const {
    if (!cursorsReady) {
        return Qt::ArrowCursor;
    }
    switch (editor.CurrentTool()) {
        case Tool::Select:
            return Qt::ArrowCursor;
        case Tool::Delete:
            return Qt::PointingHandCursor;
        default:
            return Qt::CrossCursor;
    }
}

// Despite the name, the number returned is the current tool, not a selected unit.
int CQVMeasure::GetCurSelItem() {
    return newest ? static_cast<int>(newest->editor.CurrentTool()) : 0;
}

// Returns 1 when the code was handled and 0 when it was not, also for a null object. Tool codes
// are tried first; the rest are commands. A command counts as handled even if the user cancels its
// dialog.
int CQVMeasure::MenuItemEvent(int code, CQVMeasure* measure) {
    if (!measure) {
        return 0;
    }
    if (const std::optional<Tool> tool = ToolForCode(code)) {
        measure->editor.SetTool(*tool);
        if (measure->view) {
            // The cursor depends on the tool, so it is set after SetTool.
            measure->view->setCursor(measure->Cursor());
        }
        measure->Changed(true);
        return 1;
    }
    switch (code) {
        case kCalibrate:
            measure->RunCalibrate();
            return 1;
        case kCalibrationTable:
            measure->RunCalibrationTable();
            return 1;
        case kMeasureTable:
            measure->RunMeasureTable();
            return 1;
        case kLock:
            measure->editor.SetLocked(!measure->editor.Locked());
            return 1;
        case kPrecision:
            measure->RunPrecision();
            return 1;
        default:
            return 0;
    }
}

// The inverse of Canvas::Map for a point counted from the picture's corner: undo the mirroring,
// divide by the scale, add the origin. With a mirrored picture 800 wide at scale 2, x = 100
// becomes 700, then 350 picture pixels from the origin.
Point CQVMeasure::ToPicture(const QPoint& point) const {
    const double x = unitsView.mirrorHorizontal ? viewPicture.width() - point.x() : point.x();
    const double y = unitsView.mirrorVertical ? viewPicture.height() - point.y() : point.y();
    return unitsView.origin + Point{x, y} * (1.0 / static_cast<double>(viewScale));
}

void CQVMeasure::Changed(bool changed) {
    if (changed && view) {
        view->update();
    }
}

void CQVMeasure::OnMouse(MouseEvent event, const QPoint& point) {
    switch (event) {
        case MouseEvent::Down:
            OnLButtonDown(point);
            break;
        case MouseEvent::Move:
            OnMouseMove(point);
            break;
        case MouseEvent::Up:
            OnLButtonUp(point);
            break;
        case MouseEvent::DoubleClick:
            OnLButtonDblClk(point);
            break;
    }
}

void CQVMeasure::OnLButtonDown(const QPoint& point) {
    // The tolerance is in picture pixels, so the grab distance looks the same at each zoom: 6
    // display pixels are 3 picture pixels at scale 2 and 12 at scale 0.5. It must be set before
    // Press uses it.
    editor.SetTolerance(kGrabPixels / viewScale);
    Changed(editor.Press(ToPicture(point)));
}

void CQVMeasure::OnMouseMove(const QPoint& point) {
    Changed(editor.Move(ToPicture(point)));
}

void CQVMeasure::OnLButtonUp(const QPoint& point) {
    Changed(editor.Release(ToPicture(point)));
}

void CQVMeasure::OnLButtonDblClk(const QPoint& point) {
    editor.SetTolerance(kGrabPixels / viewScale);
    Changed(editor.DoubleClick(ToPicture(point)));
}

void CQVMeasure::CancelUnit() {
    Changed(editor.Cancel());
}

void CQVMeasure::DeleteSelectedUnit() {
    Changed(editor.DeleteSelected());
}

void CQVMeasure::SetView(QWidget* window) {
    view = window;
}

void CQVMeasure::SetUnitsView(const UnitsView& shown) {
    unitsView = shown;
}

void CQVMeasure::SetScale(float value) {
    // Zero, negative and NaN scales become 1, since the scale is later a divisor. Mouse handling
    // takes the new value over at the next screen drawing.
    scale = value > 0 ? value : 1.0f;
}

void CQVMeasure::SetInfoFrmZoom(int on, float value) {
    // Zero stands for "drawing on the screen"; DrawAllUnit tests for it, so this has to be called
    // before the drawing it is meant for.
    paperScale = on ? value : 0.0f;
}

// Paints units, then the pending unit, then the scale bar, so that later ones lie on top. On
// screens the finished units come from the layer, which is rendered anew only when something in
// its key differs.
void CQVMeasure::DrawAllUnit(QPainter& painter, const QRect& picture) {
    // Paper is drawn at its own scale; the mouse keeps following the screen's.
    if (paperScale == 0) {
        viewScale = scale;
        viewPicture = picture.size();
    }
    const PaintFrame frame{picture,
                           scale,
                           paperScale > 0 ? std::max(1.0, static_cast<double>(paperScale)) : 1.0,
                           unitsView.origin,
                           unitsView.mirrorHorizontal,
                           unitsView.mirrorVertical};
    const QPaintDevice* device = painter.device();
    // Screens only: paper and full-size saved pictures are drawn once.
    const bool cached = paperScale == 0 && device && painter.transform().isIdentity() &&
                        static_cast<qint64>(device->width()) * device->height() <= kLayerLimit;
    if (cached) {
        // Everything that alters the look or place of the finished units belongs in this key. A
        // new setting that affects them must be added, or the old layer stays on show.
        const LayerKey key{editor.Revision(),
                           picture,
                           scale,
                           QSize(device->width(), device->height()),
                           device->devicePixelRatioF(),
                           CurrentCalibration(),
                           Precision(),
                           unitsView};
        // Only where the picture shows: units are not drawn beyond it.
        const QRect shown = picture.intersected(QRect(QPoint(0, 0), key.device));
        if (!shown.isEmpty() && !(layerKey == key)) {
            layer.Render(shown.size(), key.pixelRatio, [&](QPainter& onLayer) {
                // The layer's corner is the corner of the shown part, so painting is shifted by it
                // and Paint puts it back.
                onLayer.translate(-shown.topLeft());
                PaintUnits(onLayer, frame, editor, CurrentCalibration(), Precision());
            });
            // Stored only after rendering, so the key describes what the layer holds.
            layerKey = key;
        }
        if (!shown.isEmpty()) {
            layer.Paint(painter, shown.topLeft());
        }
    } else {
        PaintUnits(painter, frame, editor, CurrentCalibration(), Precision());
    }
    // The pending unit and the scale bar bypass the layer, so the key need not cover them and
    // drawing a new unit leaves the layer usable.
    PaintPending(painter, frame, editor, CurrentCalibration(), Precision());
    if (scaleLine) {
        PaintScaleBar(painter, frame, CurrentCalibration());
    }
}

void CQVMeasure::ScaleLine(int show) {
    scaleLine = show != 0;
    Changed(true);
}

void CQVMeasure::DeleteAllUnit() {
    editor.DeleteAll();
    Changed(true);
}

void CQVMeasure::SetPrecision(int digits) {
    settings->precision = std::clamp(digits, 0, kMaxPrecision);
}

bool CQVMeasure::SaveSettings(std::string* error) const {
    // The calibrations are written first, then the file is loaded again and the precision added,
    // so that the second save keeps what the first one wrote. The first failing step ends the work
    // and returns false.
    if (!settings->calibrations.Save(settings->file, error)) {
        return false;
    }
    platform::IniFile file;
    return file.Load(settings->file, error) && file.SetInt(kSection, "Precision", settings->precision) &&
           file.Save(settings->file, error);
}

// A failed save only warns: the new values stay in force in memory.
void CQVMeasure::SaveOrWarn() {
    std::string error;
    if (!SaveSettings(&error)) {
        platform::Prompts().MessageBox(
            QCoreApplication::translate("measure", "The calibration was not saved: ") +
                platform::ReasonText(error),
            platform::MB_OK | platform::MB_ICONWARNING, view);
    }
}

void CQVMeasure::SetPictureCalibration(std::optional<Calibration> calibration) {
    pictureCalibration = std::move(calibration);
    Changed(true);
}

void CQVMeasure::RunCalibrate() {
    const Unit* line = CalibrationLine(editor);
    if (!line) {
        platform::Prompts().MessageBox(
            QCoreApplication::translate(
                "measure",
                "First draw a line along a known length with the line tool, then press Calibrate."),
            platform::MB_OK | platform::MB_ICONINFORMATION, view);
        return;
    }
    // The length is passed in picture pixels, so the zoom does not influence the calibration. The
    // line is not used after this call.
    if (RunCalibrateDialog(view, Distance(line->points[0], line->points[1]), settings->calibrations)) {
        // An accepted dialog drops the calibration set for this picture alone, before the save and
        // the repaint.
        pictureCalibration.reset();
        SaveOrWarn();
        Changed(true);
    }
}

void CQVMeasure::RunCalibrationTable() {
    if (RunCalibrationTableDialog(view, settings->calibrations)) {
        pictureCalibration.reset();
        SaveOrWarn();
        Changed(true);
    }
}

void CQVMeasure::RunPrecision() {
    // The dialog works on a copy, so cancelling leaves the shared precision as it was.
    int digits = Precision();
    if (RunPrecisionDialog(view, digits)) {
        SetPrecision(digits);
        SaveOrWarn();
        Changed(true);
    }
}

void CQVMeasure::RunMeasureTable() {
    // The rows are a calibrated snapshot of the units, taken before the dialog opens.
    const std::vector<TableRow> rows = TableRows(editor.Units(), CurrentCalibration());
    RunMeasureTableDialog(view, rows, CurrentCalibration(), Precision());
}

}  // namespace measurelib
