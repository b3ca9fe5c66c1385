#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace GameTool {

// The boosters a player can take before a night.
#define NC_SKILL_NAME_TYPE_LIST(ENTRY)                                                                         \
    ENTRY(None, 0) ENTRY(BoostSpeed, 1) ENTRY(ShowMap, 2) ENTRY(MoreTime, 3) ENTRY(Shield, 4) ENTRY(Magnet, 5) \
    ENTRY(DropStraw, 6)
NC_ENUM_CLASS(SkillNameType, NC_SKILL_NAME_TYPE_LIST);

}  // namespace GameTool

NC_ENUM_NAMES(GameTool::SkillNameType, NC_SKILL_NAME_TYPE_LIST);
