#pragma once
#include <string>
#include <vector>

namespace GameTool {

// A picture set of the key night: one picture per key piece, their white outlines, and the
// finished picture shown at the delivery point on victory. All are sprite names.
struct ItemsIngame {
    std::vector<std::string> items;
    std::vector<std::string> itemsWhite;
    std::string iconWin;
};

}  // namespace GameTool
