#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace GameTool {

// The axis a 2D look is measured from: Y the up axis, X (any other value) the right axis.
#define NC_DIRECTION_LIST(ENTRY) \
    ENTRY(X, 0) ENTRY(Y, 1)
NC_ENUM_CLASS(EDirection, NC_DIRECTION_LIST);

}  // namespace GameTool

NC_ENUM_NAMES(GameTool::EDirection, NC_DIRECTION_LIST);
