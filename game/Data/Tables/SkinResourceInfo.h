#pragma once
#include <string>

namespace GameTool {

// A skin row: its id (its position in its list), the shop and avatar icon, and its shop name.
struct SkinResourceInfo {
    int id = 0;
    std::string icon;  // sprite name
    std::string name;
};

}  // namespace GameTool
