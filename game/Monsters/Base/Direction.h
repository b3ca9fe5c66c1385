#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace Monsters {

// Where a smash trap's hand points.
#define NC_MONSTER_DIRECTION_LIST(ENTRY) ENTRY(Left, 0) ENTRY(Right, 1) ENTRY(Up, 2) ENTRY(Down, 3)
NC_ENUM_CLASS(Direction, NC_MONSTER_DIRECTION_LIST);

}  // namespace Monsters

NC_ENUM_NAMES(Monsters::Direction, NC_MONSTER_DIRECTION_LIST);
