// Short constructors for template rows, and the dialogs each data file provides.
//
// Rectangles are in dialog units of the template font; at the program's font one unit is 1.75 pixels on
// both axes, so a panel of kPanelWidth units is the 198 pixels a section of the 210-pixel column holds.
#pragma once

#include <QRect>
#include <QString>
#include <initializer_list>

#include "platform/DialogTemplate.h"
#include "res/Templates.h"

namespace res::templates {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;

inline constexpr int kPanelWidth = 113;
// Heights of a text line and of a control row.
inline constexpr int kLabelHeight = 8;
inline constexpr int kRowHeight = 12;
// Hidden controls that only keep state stand here.
inline constexpr QRect kNowhere{0, 0, 1, 1};
inline constexpr unsigned kHidden = platform::kStyleHidden;

// The text of string `id` of the string table.
QString Str(int id);

DialogTemplate Dialog(int id, int width, int height, std::initializer_list<ControlTemplate> controls);

inline ControlTemplate Label(int id, const QString& text, QRect rect, unsigned style = 0) {
    return {id, ControlKind::Static, text, rect, {}, style};
}
inline ControlTemplate Picture(int id, QRect rect, unsigned style = 0) {
    return {id, ControlKind::Picture, {}, rect, {}, style};
}
inline ControlTemplate Skinned(const char* className, int id, const QString& text, QRect rect,
                               unsigned style) {
    return {id, ControlKind::Custom, text, rect, QString::fromLatin1(className), style};
}
inline ControlTemplate Button(int id, const QString& text, QRect rect, unsigned style = 0) {
    return Skinned(kClassSkinButton, id, text, rect, style);
}
inline ControlTemplate CheckBox(int id, const QString& text, QRect rect, unsigned style = 0) {
    return Skinned(kClassSkinButton, id, text, rect, style | kStyleCheckBox);
}
inline ControlTemplate Radio(int id, const QString& text, QRect rect, unsigned style = 0) {
    return Skinned(kClassSkinButton, id, text, rect, style | kStyleRadioButton);
}
inline ControlTemplate Slider(int id, QRect rect, unsigned style = 0) {
    return Skinned(kClassSkinSlider, id, {}, rect, style);
}
inline ControlTemplate Edit(int id, QRect rect, unsigned style = 0, const QString& text = {}) {
    return Skinned(kClassSkinEdit, id, text, rect, style);
}
// A plain box of several lines (the skinned edit holds one line only).
inline ControlTemplate TextBox(int id, QRect rect, unsigned style = 0) {
    return ControlTemplate{id, platform::ControlKind::Edit, {}, rect, {}, style | platform::kStyleMultiLine};
}
inline ControlTemplate NumberEdit(int id, QRect rect, unsigned style = 0) {
    return Skinned(kClassSkinNumberEdit, id, {}, rect, style | platform::kStyleNumber);
}
inline ControlTemplate Combo(int id, QRect rect, unsigned style = 0) {
    return Skinned(kClassSkinComboBox, id, {}, rect, style);
}

// For assistive technology, where the layout shows no text for a control: its name from the string
// table, or the static text that names it.
inline ControlTemplate Named(ControlTemplate control, int nameStringId) {
    control.name = Str(nameStringId);
    return control;
}
inline ControlTemplate LabelledBy(ControlTemplate control, int labelId) {
    control.labelId = labelId;
    return control;
}

// The templates, one data file each.
DialogTemplate AboutTemplate();
DialogTemplate LivePreviewTemplate();
DialogTemplate SectionTemplate();
DialogTemplate PictureInfoTemplate();
DialogTemplate PathTemplate();
DialogTemplate AdjustTemplate();
DialogTemplate BasicControlTemplate();
DialogTemplate ExposureControlTemplate();
DialogTemplate ColorControlTemplate();
DialogTemplate ParamGroupTemplate();
DialogTemplate FileSaveTemplate();
DialogTemplate TopBarTemplate();
DialogTemplate LabelTemplate();
DialogTemplate FillerTemplate();
DialogTemplate RecordTemplate();
DialogTemplate FullScreenExitTemplate();
DialogTemplate MeasureTemplate();
DialogTemplate ProgressTemplate();
DialogTemplate FluorescenceTemplate();
DialogTemplate CaptureToolBarTemplate();
DialogTemplate CompareTemplate();
DialogTemplate SplitTemplate();
DialogTemplate ChannelTemplate();
DialogTemplate HdrTemplate();
DialogTemplate FocusStackTemplate();
DialogTemplate StitchTemplate();
DialogTemplate OverlayTemplate();
DialogTemplate LiveMeasureTemplate();
DialogTemplate ImageToolBarTemplate();
DialogTemplate ThumbStripTemplate();
DialogTemplate RegionPickerTemplate();
DialogTemplate LevelsTemplate();
DialogTemplate VideoCompressTemplate();
DialogTemplate CompressorSettingsTemplate();

}  // namespace res::templates
