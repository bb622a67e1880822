// Where the main frame puts its splitter panes and the windows it lays over the picture area, as a pure
// function of the window size, so that the arithmetic can be checked without windows.
#pragma once

#include <QRect>
#include <QSize>
#include <optional>

namespace app {

// The frame has no caption or borders of its own.
inline constexpr int kSystemFrameWidth = 0;

inline constexpr int kControlColumnWidth = 210;   // mainSplitter column 0: the page column
inline constexpr int kToolColumnWidth = 40;       // viewSplitter column 1: the picture tool bar
inline constexpr int kThumbnailRowHeight = 158;   // rightSplitter row 1: the thumbnail row
inline constexpr int kSplitterGap = 1;            // gap between the panes of every fixed splitter
inline constexpr int kCaptureToolBarWidth = 40;   // column right of the live image
inline constexpr int kHorizontalStripHeight = 6;  // filler strip under the live area
inline constexpr int kVerticalStripWidth = 3;     // filler strip left of the live area

struct FrameLayoutInput {
    QSize windowSize;      // the frame window's size
    int topBarHeight = 0;  // height of the bar above the splitters
    bool fullScreen = false;
    bool compareMode = false;
};

struct FrameLayout {
    // Pane sizes handed to the splitters.
    int mainColumn0 = 0;
    int mainColumn1 = 0;
    int viewColumn0 = 0;
    int viewColumn1 = 0;
    int rightRow0 = 0;
    int rightRow1 = 0;
    // Splitter windows in frame coordinates.
    QRect mainSplitter;
    QRect rightSplitter;
    QRect viewSplitter;
    // Windows over the picture area; an empty optional leaves the window where it is (hidden in full
    // screen, the split window in compare mode).
    QRect livePreview;
    std::optional<QRect> compareWindow;
    std::optional<QRect> splitWindow;
    std::optional<QRect> captureToolBar;
    std::optional<QRect> verticalStrip;
    QRect verticalStripMiddle;  // in the strip's own coordinates
    std::optional<QRect> horizontalStrip;
};

FrameLayout ComputeFrameLayout(const FrameLayoutInput& input);

}  // namespace app
