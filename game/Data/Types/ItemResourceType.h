#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace GameTool {

// Kinds of reward and currency; the value is the kind's row in the item table.
#define NC_ITEM_RESOURCE_TYPE_LIST(ENTRY)                          \
    ENTRY(None, 0) ENTRY(Coin, 1) ENTRY(Diamond, 2) ENTRY(Skin, 3)
NC_ENUM_CLASS(ItemResourceType, NC_ITEM_RESOURCE_TYPE_LIST);

}  // namespace GameTool

NC_ENUM_NAMES(GameTool::ItemResourceType, NC_ITEM_RESOURCE_TYPE_LIST);
