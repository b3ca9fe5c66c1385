#pragma once
#include <string>

#include "Data/Types/ItemResourceType.h"

namespace GameTool {

// A currency or reward kind: its name, the kind, its icon and a short description.
struct ItemResourceInfo {
    std::string nameItem;
    ItemResourceType type = ItemResourceType::None;
    std::string icon;  // sprite name
    std::string detail;
};

}  // namespace GameTool
