// Where a tool bar stacks its buttons: one column below a 26-pixel caption, the gap between buttons at most
// `maxGap`, the column centred in what is left.
#pragma once

#include <vector>

namespace processing {

std::vector<int> ToolColumnTops(int clientHeight, int buttonHeight, int count, int maxGap);

}  // namespace processing
