#pragma once
#include <vector>

#include "Data/Tables/ItemResourceInfo.h"
#include "GameTool/Content/ContentReport.h"

namespace GameTool {

// The reward kinds in ItemResourceType order: row i describes kind i.
class ItemResourceData {
public:
    static constexpr const char* kFile = "tables/items.json";

    std::vector<ItemResourceInfo> listItemResource;

    static ItemResourceData Load(ContentReport* report = nullptr);

    // The first row of that kind, or null (logged).
    const ItemResourceInfo* GetItemResourceInfo(ItemResourceType type) const;
    // Row `index` as the race victory indexes it by a remote reward type; a value from outside the
    // table is logged and answers row 0.
    const ItemResourceInfo& ItemAt(int index) const;
};

}  // namespace GameTool
