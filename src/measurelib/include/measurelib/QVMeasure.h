// The measurement object of a picture view: takes the program's menu codes and the mouse in display
// pixels, keeps the units, calibrations, precision, scale bar and lock, and draws them over the picture on
// the screen, on paper and into saved pictures.
#pragma once

#include <QCursor>
#include <QPointer>
#include <QRect>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "measurelib/Calibration.h"
#include "measurelib/Editor.h"
#include "measurelib/SparseLayer.h"

class QPainter;
class QWidget;

namespace measurelib {

// Which part of the units' plane a drawing shows and how: the units' point at the picture's top-left corner
// (a cropped live image shows a part of the sensor) and whether the picture is shown mirrored.
struct UnitsView {
    Point origin{};
    bool mirrorHorizontal = false;
    bool mirrorVertical = false;
    bool operator==(const UnitsView&) const = default;
};

// The finished units of `units` drawn into a saved picture lying at `picture`, `scale` device pixels per
// units' pixel, lines and labels `decoration` times as thick as on screen.
void PaintUnitsOnPicture(QPainter& painter, const Editor& units, const QRect& picture, double scale,
                         const UnitsView& view, double decoration, const Calibration& calibration,
                         int precision);

// What the mouse did over the units' plane.
enum class MouseEvent { Down, Move, Up, DoubleClick };

class CQVMeasure {
public:
    // Menu codes besides the tools' (ToolForCode).
    static constexpr int kCalibrate = 0;
    static constexpr int kCalibrationTable = 1;
    static constexpr int kSelect = 10;
    static constexpr int kMeasureTable = 13;
    static constexpr int kLock = 14;
    static constexpr int kPrecision = 19;

    // `view` is the window the units are drawn in: it is repainted when they change and shows the tool's
    // cursor. Calibrations and precision are read from `settingsFile` (DefaultSettingsFile when empty).
    explicit CQVMeasure(QWidget* view, std::filesystem::path settingsFile = {});
    // Another window's measurement with the calibrations and precision of `sharesSettingsOf`: a calibration
    // made or chosen in either is the other's current one too. It does not become the object GetCurSelItem
    // reports on.
    CQVMeasure(QWidget* view, const CQVMeasure& sharesSettingsOf);
    virtual ~CQVMeasure();
    CQVMeasure(const CQVMeasure&) = delete;
    CQVMeasure& operator=(const CQVMeasure&) = delete;

    // $XDG_CONFIG_HOME/halvicap/measure.ini.
    static std::filesystem::path DefaultSettingsFile();

    static void CreateCursor();
    // Non-zero when the code was taken. The dialogs (calibrate, tables, precision) run modally here.
    static int MenuItemEvent(int code, CQVMeasure* measure);
    // The active tool's index (Tool) of the newest object, 0 without one.
    static int GetCurSelItem();

    // Points relative to the picture's top-left corner, in display pixels.
    // One of the mouse events below, for a view that tells them apart by kind.
    void OnMouse(MouseEvent event, const QPoint& point);
    void OnLButtonDown(const QPoint& point);
    void OnMouseMove(const QPoint& point);
    void OnLButtonUp(const QPoint& point);
    void OnLButtonDblClk(const QPoint& point);
    // Drops the unit being drawn (Escape, right click).
    void CancelUnit();
    // Removes the selected unit (the Delete key) unless the units are locked.
    void DeleteSelectedUnit();

    // The window the units are drawn in, when it is made after this object.
    void SetView(QWidget* window);
    // Display pixels per picture pixel for the next drawing.
    void SetScale(float scale);
    // The part of the units' plane the next drawings and the mouse show (the whole picture, unmirrored, by
    // default).
    void SetUnitsView(const UnitsView& shown);
    float Scale() const { return scale; }
    // On (1, s) for paper: lines and labels grow with the print scale s; (0, 1.0) back to the screen's.
    void SetInfoFrmZoom(int on, float scale);
    // Draws every unit, the one being drawn and the scale bar over the picture that lies at `picture` on the
    // painter's device.
    void DrawAllUnit(QPainter& painter, const QRect& picture);
    void ScaleLine(int show);
    bool ScaleLineShown() const { return scaleLine; }
    void DeleteAllUnit();

    Editor& Units() { return editor; }
    const Editor& Units() const { return editor; }
    CalibrationTable& Calibrations() { return settings->calibrations; }
    const CalibrationTable& Calibrations() const { return settings->calibrations; }
    // The calibration lengths are measured in: the open picture's own scale when it carries one, else the
    // table's current calibration.
    const Calibration& CurrentCalibration() const {
        return pictureCalibration ? *pictureCalibration : settings->calibrations.Current();
    }
    // The scale the open picture carries (nothing when it carries none). It is not added to the table: a
    // calibration the user makes or chooses replaces it until the next picture.
    void SetPictureCalibration(std::optional<Calibration> calibration);
    const std::optional<Calibration>& PictureCalibration() const { return pictureCalibration; }
    int Precision() const { return settings->precision; }
    void SetPrecision(int digits);
    // Writes calibrations and precision; false with the file and the reason in *error.
    bool SaveSettings(std::string* error) const;
    // Why the settings file could not be used whole when this object read it, for the user; empty when it
    // could. A damaged file is first copied to "<file>.damaged", since the next save rewrites it.
    const QString& SettingsProblem() const { return settings->problem; }
    QCursor Cursor() const;

private:
    void RunCalibrate();
    void RunCalibrationTable();
    void RunPrecision();
    void RunMeasureTable();
    void LoadSettings();
    void SaveOrWarn();
    void Changed(bool changed);
    Point ToPicture(const QPoint& point) const;

    // Calibrations and precision, kept in one file and shared by the measurements that measure alike.
    struct Settings {
        std::filesystem::path file;
        CalibrationTable calibrations;
        int precision = 2;
        QString problem;
    };

    QPointer<QWidget> view;
    std::shared_ptr<Settings> settings;
    Editor editor;
    std::optional<Calibration> pictureCalibration;
    UnitsView unitsView;
    bool scaleLine = false;
    float scale = 1.0f;
    float viewScale = 1.0f;   // the scale of the last drawing on screen, which the mouse follows
    QSize viewPicture;        // the size of the picture in that drawing (the mouse's mirror)
    float paperScale = 0.0f;  // 0 on screen

    // The finished units drawn once for the screen and reused until they, the view or the scale change:
    // repainting the view then costs the blending of the few tiles they cover, however many units there are.
    struct LayerKey {
        unsigned long revision = 0;
        QRect picture;
        float scale = 0;
        QSize device;
        qreal pixelRatio = 1;
        Calibration calibration;
        int precision = 0;
        UnitsView shown;
        bool operator==(const LayerKey&) const = default;
    };
    std::optional<LayerKey> layerKey;
    SparseLayer layer;
};

}  // namespace measurelib
