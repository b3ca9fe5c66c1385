#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace GameTool {

// What a reward row gives, and what a price is paid in.
#define NC_REWARD_TYPE_LIST(ENTRY)               \
    ENTRY(None, 0) ENTRY(Skin, 1) ENTRY(Item, 2)
NC_ENUM_CLASS(RewardType, NC_REWARD_TYPE_LIST);
#define NC_CURRENCY_TYPE_LIST(ENTRY)                \
    ENTRY(None, 0) ENTRY(Coin, 1) ENTRY(Diamond, 2)
NC_ENUM_CLASS(CurrencyType, NC_CURRENCY_TYPE_LIST);

}  // namespace GameTool

NC_ENUM_NAMES(GameTool::RewardType, NC_REWARD_TYPE_LIST);

NC_ENUM_NAMES(GameTool::CurrencyType, NC_CURRENCY_TYPE_LIST);
