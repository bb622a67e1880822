// Dialog templates: a panel's controls as data (id, kind, text, rectangle in dialog units).
#pragma once

#include <QRect>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace platform {

enum class ControlKind {
    Static,   // text label
    Picture,  // plain child window the owner paints into (image controls)
    GroupBox,
    PushButton,
    CheckBox,
    RadioButton,
    Edit,
    ComboBox,  // drop-down list
    ListBox,
    Slider,
    ScrollBar,
    Progress,
    Custom,  // created by the factory registered under `className`
};

struct ControlTemplate {
    int id = 0;
    ControlKind kind = ControlKind::Static;
    QString text;
    QRect rect;          // dialog units, relative to the panel
    QString className;   // for Custom: a class registered with RegisterControlClass
    unsigned style = 0;  // kind-specific flags (see the style constants below)
    // Assistive technology names a control by its caption, else by the static text beside it (see
    // ControlLabels.h). Where the layout does not tell, `labelId` names that text; where there is none,
    // `name` is read instead.
    int labelId = 0;
    QString name;
};

// Style flags understood by the built-in kinds, all in the lower 16 bits; the upper 16 bits are left
// to the registered control classes.
inline constexpr unsigned kStyleHidden = 1u << 0;
inline constexpr unsigned kStyleDisabled = 1u << 1;
inline constexpr unsigned kStyleGroup = 1u << 2;  // first radio button of a group
inline constexpr unsigned kStyleReadOnly = 1u << 3;
inline constexpr unsigned kStyleNumber = 1u << 4;  // edit accepts digits only
inline constexpr unsigned kStyleAlignRight = 1u << 5;
inline constexpr unsigned kStyleAlignCenter = 1u << 6;
inline constexpr unsigned kStyleVertical = 1u << 7;   // slider, scroll bar
inline constexpr unsigned kStyleMultiLine = 1u << 8;  // edit of several lines

struct DialogTemplate {
    int id = 0;  // the dialog's resource number
    QRect rect;  // dialog units; only the size is used for child panels
    QString fontFamily = QStringLiteral("WenQuanYi Micro Hei");
    int fontPointSize = 9;
    std::vector<ControlTemplate> controls;
    QString caption;  // title of a modal dialog
};

// Creates a control widget of a registered class. The platform knows the built-in kinds; the skinned
// UI kit registers its classes ("CSkinButton", "CSkinSlider", ...) at start-up.
using ControlFactory = std::function<QWidget*(const ControlTemplate&, QWidget* parent)>;
void RegisterControlClass(const QString& className, ControlFactory factory);
bool IsControlClassRegistered(const QString& className);
// The factory registered under the name, or an empty function.
ControlFactory FindControlClass(const QString& className);

// A template rectangle in pixels: x * average character width / 4, y * character height / 8 of the
// template's font, as the Windows dialog manager converts dialog units.
QRect DialogUnitsToPixels(const QRect& dialogUnits, const DialogTemplate& dialog);

}  // namespace platform
