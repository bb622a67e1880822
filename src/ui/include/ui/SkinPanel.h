// A panel built from its dialog template that paints a skin file stretched over its client area and gives
// its skinned controls their bitmaps by number.
#pragma once

#include <QPixmap>
#include <initializer_list>

#include "platform/Panel.h"
#include "res/BitmapIds.h"

namespace ui {

class CTimeEditor;

inline constexpr const char* kPanelSkin = "panel_small_bg.bmp";
inline constexpr const char* kToolSkin = "tool_bg.bmp";

// Edits and drop-down lists of the template get the common images (294/295, 303/300/302/301) at once;
// a panel whose controls look different re-skins them.
class CSkinPanel : public platform::Panel {
    Q_OBJECT
public:
    CSkinPanel(int dialogId, QWidget* parent, const char* skinFile = kPanelSkin);

protected:
    // Four state images of a skinned button, check box or radio button; other kinds are left alone.
    void SkinButton(int id, const res::ButtonSkin& skin, int margin = 4);
    void SkinButtons(std::initializer_list<int> ids, const res::ButtonSkin& skin, int margin = 4);
    // Tool-bar buttons: each gets its images without a margin and its tooltip from the string table.
    struct ToolButton {
        int id;
        res::ButtonSkin skin;
        int tipStringId;
    };
    void SkinToolButtons(std::initializer_list<ToolButton> tools);
    // Channel 168 with its active part 169 and thumb 165, as every panel slider has.
    void SkinSliders(std::initializer_list<int> ids);
    void SkinEdit(int id, int enabled, int disabled);
    void SkinList(int id, const res::ButtonSkin& skin);

    // The skinned sliders keep their own range and position; a position is clamped into the range.
    void SetSliderRange(int id, int minimum, int maximum);
    void SetSliderPos(int id, int position);
    int SliderPos(int id) const;
    // A time editor created over the placeholder label `placeId`, which it takes the id and accessible name
    // of, with the skin's field, step and confirm images and the given range; the label is hidden.
    ui::CTimeEditor* CreateTimeEditor(int placeId, int minimumMs, int maximumMs);
    // Every control enabled or disabled.
    void EnableItems(std::initializer_list<int> ids, bool enable);

    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap background;
};

}  // namespace ui
