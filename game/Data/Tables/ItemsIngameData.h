#pragma once
#include <vector>

#include "Data/Types/ItemsIngame.h"
#include "GameTool/Content/ContentReport.h"

namespace GameTool {

// The key night's picture sets; a night draws one at random, the tutorial uses set 0.
class ItemsIngameData {
public:
    static constexpr const char* kFile = "tables/item_sets.json";
    // One picture per key piece: the key night's target of six keys.
    static constexpr size_t kPiecesPerSet = 6;

    std::vector<ItemsIngame> listItemIngame;

    static ItemsIngameData Load(ContentReport* report = nullptr);

    // Set `index`; a value from outside the table is logged and answers set 0.
    const ItemsIngame& SetAt(int index) const;
};

}  // namespace GameTool
