#pragma once
#include "GameTool/Content/ContentCheck.h"
#include "Night/Level/LevelData.h"

namespace Night {

// The `--check-content` checks of the night levels, each linear in the level's size: the level
// within LevelData's limits, every marker off the walls, everything the night walks to reachable
// from the start point, enough key cells under the draw's distance rules, the race rooms
// complete, the spawn table complete and coin pickups only where a race night plays, the rooms
// and their furniture (FurnitureChecks).
class LevelContentChecks {
public:
    static constexpr int kLevels[] = {1, 2, 4, 5, 8, 9};

    static void AddChecks(GameTool::ContentCheck& check);
    // The problems of one level.
    static void Check(const LevelData& level, GameTool::ContentReport& report);
};

}  // namespace Night
