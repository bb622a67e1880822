// The colours of the skin: one flat look, light panels and dark tool bars.
#pragma once

#include <QColor>

namespace res::palette {

// Surfaces.
inline const QColor kPanel{216, 220, 227};   // panels and sections (also the popup menu's background)
inline const QColor kPage{199, 204, 211};    // pages and the tab control
inline const QColor kTitle{178, 183, 190};   // top bar
inline const QColor kTool{64, 68, 75};       // tool bars (their caption is white)
inline const QColor kStrip{149, 149, 149};   // thumbnail strip
inline const QColor kStatus{189, 189, 189};  // status band, grey picture background

// Lines and fills.
inline const QColor kBorder{149, 155, 165};
inline const QColor kBorderSoft{189, 193, 199};
inline const QColor kField{255, 255, 255};
inline const QColor kFieldDisabled{236, 238, 241};
inline const QColor kButton{240, 242, 245};
inline const QColor kButtonHover{250, 251, 252};
inline const QColor kButtonPressed{199, 204, 211};
inline const QColor kButtonDisabled{226, 229, 233};
inline const QColor kAccent{38, 110, 190};
inline const QColor kAccentDark{28, 86, 152};
inline const QColor kDanger{210, 48, 48};

// Glyphs.
inline const QColor kInk{45, 48, 54};
inline const QColor kInkDisabled{160, 165, 172};
inline const QColor kInkLight{236, 238, 241};

// Transparent colour of the slider thumb (the control keys out its top-left pixel).
inline const QColor kKey{255, 0, 255};

}  // namespace res::palette
