#pragma once
#include "Modes/Runner/ObstacleRunModeBase.h"

namespace Modes {

// A bar across the way at head height: the runner slides under it; its damage zone stuns.
class WoodBarObstacleRunModeController : public ObstacleRunModeBase {};

}  // namespace Modes
