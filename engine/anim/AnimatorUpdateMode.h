#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace engine {

// Which clock drives an animator: scaled game time (stops at time scale 0) or real time.
#define NC_ANIMATOR_UPDATE_MODE_LIST(X) X(Normal) X(UnscaledTime)
NC_ENUM_CLASS(AnimatorUpdateMode, NC_ANIMATOR_UPDATE_MODE_LIST);

}  // namespace engine

NC_ENUM_NAMES(engine::AnimatorUpdateMode, NC_ANIMATOR_UPDATE_MODE_LIST);
