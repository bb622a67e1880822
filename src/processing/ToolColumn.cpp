/*
 * Computes the top of each button in a centred column below the caption.
 */
#include "processing/ToolColumn.h"

#include <algorithm>

namespace processing {

std::vector<int> ToolColumnTops(int clientHeight, int buttonHeight, int count, int maxGap) {
    std::vector<int> tops;
    if (count <= 0) {
        return tops;
    }
    const int gaps = std::max(1, count - 1);
    // Height 226, four buttons of 24, limit 6: gap 6, first top 26 + 86 / 2 = 69, then 99.
    const int gap = std::min(maxGap, (clientHeight - count * buttonHeight) / gaps);
    int top = 26 + std::max(0, (clientHeight - 26 - count * buttonHeight - (count - 1) * gap) / 2);
    for (int i = 0; i < count; ++i) {
        tops.push_back(top);
        top += buttonHeight + gap;
    }
    return tops;
}

}  // namespace processing
