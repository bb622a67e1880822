// The measurement object of a picture view: takes the program's menu codes and the mouse in display
// pixels, keeps the units, calibrations, precision, scale bar and lock, and draws them over the picture on
// the screen, on paper and into saved pictures.
#pragma once

#include <QCursor>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <filesystem>
#include <optional>
#include <string>

#include "measurelib/Calibration.h"
#include "measurelib/Editor.h"

class QPainter;
class QWidget;

namespace measurelib {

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
    void OnLButtonDown(const QPoint& point);
    void OnMouseMove(const QPoint& point);
    void OnLButtonUp(const QPoint& point);
    void OnLButtonDblClk(const QPoint& point);
    // Drops the unit being drawn (Escape, right click).
    void CancelUnit();
    // Removes the selected unit (the Delete key) unless the units are locked.
    void DeleteSelectedUnit();

    // Display pixels per picture pixel for the next drawing.
    void SetScale(float scale);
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
    CalibrationTable& Calibrations() { return calibrations; }
    // The calibration lengths are measured in: the open picture's own scale when it carries one, else the
    // table's current calibration.
    const Calibration& CurrentCalibration() const {
        return pictureCalibration ? *pictureCalibration : calibrations.Current();
    }
    // The scale the open picture carries (nothing when it carries none). It is not added to the table: a
    // calibration the user makes or chooses replaces it until the next picture.
    void SetPictureCalibration(std::optional<Calibration> calibration);
    const std::optional<Calibration>& PictureCalibration() const { return pictureCalibration; }
    int Precision() const { return precision; }
    void SetPrecision(int digits);
    // Writes calibrations and precision; false with the file and the reason in *error.
    bool SaveSettings(std::string* error) const;
    // Why the settings file could not be used whole when this object read it, for the user; empty when it
    // could. A damaged file is first copied to "<file>.damaged", since the next save rewrites it.
    const QString& SettingsProblem() const { return settingsProblem; }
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

    QPointer<QWidget> view;
    std::filesystem::path settingsFile;
    Editor editor;
    CalibrationTable calibrations;
    std::optional<Calibration> pictureCalibration;
    int precision = 2;
    QString settingsProblem;
    bool scaleLine = false;
    float scale = 1.0f;
    float viewScale = 1.0f;   // the scale of the last drawing on screen, which the mouse follows
    float paperScale = 0.0f;  // 0 on screen

    // The finished units drawn once for the screen and reused until they, the view or the scale change:
    // repainting the view then costs one blend, however many units there are.
    struct LayerKey {
        unsigned long revision = 0;
        QRect picture;
        float scale = 0;
        QSize device;
        qreal pixelRatio = 1;
        Calibration calibration;
        int precision = 0;
        bool operator==(const LayerKey&) const = default;
    };
    LayerKey layerKey;
    QImage layer;
};

}  // namespace measurelib
