#pragma once
#include <string>
#include <vector>

#include "Data/Tables/LevelRedGreenLightInfo.h"
#include "GameTool/Content/ContentReport.h"

namespace GameTool {

// The red-light/green-light levels in play order, and the songs random levels draw from.
class LevelRedGreenLightData {
public:
    static constexpr const char* kFile = "tables/redgreenlight_levels.json";

    std::vector<LevelRedGreenLightInfo> allLevelInfo;
    std::vector<std::string> listSoundOfTurnRandom;  // audio clip names

    // A level with no seconds of play is logged and plays 30 s.
    static LevelRedGreenLightData Load(ContentReport* report = nullptr);

    // The level a player with that many wins plays: one level per win, the last one once all are
    // won (a negative count plays the first). An empty table answers an empty level.
    const LevelRedGreenLightInfo& LevelForVictoryCount(int victoryCount) const;
};

}  // namespace GameTool
