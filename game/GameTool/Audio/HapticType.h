#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace GameTool {

// The haptic patterns; the value is the pattern number the haptics service plays.
#define NC_HAPTIC_TYPE_LIST(ENTRY)                                                                         \
    ENTRY(Selection, 0) ENTRY(Success, 1) ENTRY(Warning, 2) ENTRY(Failure, 3) ENTRY(LightImpact, 4)        \
    ENTRY(MediumImpact, 5) ENTRY(HeavyImpact, 6) ENTRY(RigidImpact, 7) ENTRY(SoftImpact, 8) ENTRY(None, 9)
NC_ENUM_CLASS(HapticType, NC_HAPTIC_TYPE_LIST);

}  // namespace GameTool

NC_ENUM_NAMES(GameTool::HapticType, NC_HAPTIC_TYPE_LIST);
