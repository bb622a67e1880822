// The classic system colours the skinned controls draw with where the skin has no bitmap: button face,
// the light edge and the grey of embossed (disabled) captions, button text.
#pragma once

#include <QColor>

namespace ui {

inline QColor ButtonFaceColor() {
    return {240, 240, 240};
}
inline QColor ButtonHighlightColor() {
    return {255, 255, 255};
}
inline QColor GrayTextColor() {
    return {128, 128, 128};
}
inline QColor ButtonTextColor() {
    return {0, 0, 0};
}

}  // namespace ui
