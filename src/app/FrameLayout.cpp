#include "app/FrameLayout.h"

#include <algorithm>

#include "ui/FixedSplitter.h"

namespace app {

namespace {

// Where the second of two panes starts and how wide each is, placed as the fixed splitter places them.
struct TwoPanes {
    int first = 0;
    int second = 0;
    int secondStart = 0;
};

TwoPanes SplitTwo(int available, int firstIdeal, int secondIdeal) {
    const auto sizes =
        ui::CFixedSplitter::TrackSizes({{firstIdeal, 0}, {secondIdeal, 0}}, available, kSplitterGap);
    return {sizes[0], sizes[1], sizes[0] + kSplitterGap};
}

}  // namespace

FrameLayout ComputeFrameLayout(const FrameLayoutInput& input) {
    FrameLayout layout;
    const int left = kSystemFrameWidth;
    const int top = kSystemFrameWidth;
    const int right = input.windowSize.width() - kSystemFrameWidth;
    const int bottom = input.windowSize.height() - kSystemFrameWidth;

    layout.mainColumn0 = kControlColumnWidth;
    layout.mainColumn1 = std::max(0, right - left - kControlColumnWidth);
    layout.viewColumn1 = kToolColumnWidth;
    layout.rightRow1 = kThumbnailRowHeight;
    layout.rightRow0 = std::max(0, bottom - top - kThumbnailRowHeight);

    // The splitters fill the client area below the top bar; each places its panes as a fixed splitter does.
    const int clientWidth = std::max(0, input.windowSize.width());
    const int splitterTop = std::min(input.topBarHeight, std::max(0, input.windowSize.height()));
    const int splitterHeight = std::max(0, input.windowSize.height() - splitterTop);
    layout.mainSplitter = QRect(0, splitterTop, clientWidth, splitterHeight);
    const TwoPanes columns = SplitTwo(clientWidth, layout.mainColumn0, layout.mainColumn1);
    layout.rightSplitter = QRect(columns.secondStart, splitterTop, columns.second, splitterHeight);
    const TwoPanes rows = SplitTwo(splitterHeight, layout.rightRow0, layout.rightRow1);
    layout.viewSplitter = QRect(layout.rightSplitter.left(), splitterTop, columns.second, rows.first);
    // The picture area takes what the tool column and its gap leave of the view splitter, so that the
    // tool column keeps its whole width.
    layout.viewColumn0 = std::max(0, columns.second - kSplitterGap - kToolColumnWidth);

    const int x0 = left + layout.rightSplitter.left();
    const int y0 = top + layout.rightSplitter.top();
    const int h0 = layout.rightRow0;

    if (input.fullScreen) {
        layout.livePreview = layout.mainSplitter;
        return layout;
    }

    const int stripHeight = std::max(0, bottom - y0);
    layout.verticalStrip = QRect(x0 - 1, y0, kVerticalStripWidth, stripHeight);
    layout.verticalStripMiddle = QRect(0, stripHeight - 128, kVerticalStripWidth, 128 - 16);
    layout.horizontalStrip = QRect(x0 - 1, y0 + h0, std::max(0, right - x0), kHorizontalStripHeight);

    if (input.compareMode) {
        const int half = std::max(0, (right - x0 - kCaptureToolBarWidth) / 2);
        layout.livePreview = QRect(x0, y0, half, h0);
        layout.compareWindow = QRect(x0 + half, y0, half, h0);
    } else {
        const QRect area(x0, y0, std::max(0, right - x0 - kCaptureToolBarWidth - 1), h0);
        layout.livePreview = area;
        layout.compareWindow = area;
        layout.splitWindow = area;
    }
    layout.captureToolBar = QRect(right - kCaptureToolBarWidth - 1, y0, kCaptureToolBarWidth, h0);
    return layout;
}

}  // namespace app
