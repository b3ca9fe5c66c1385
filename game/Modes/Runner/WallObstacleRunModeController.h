#pragma once
#include "Modes/Runner/ObstacleRunModeBase.h"

namespace Modes {

// A plain wall: the runner vaults it or stands facing it.
class WallObstacleRunModeController : public ObstacleRunModeBase {};

}  // namespace Modes
