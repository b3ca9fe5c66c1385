#pragma once
#include <string>
#include <vector>

#include "Data/Types/ConfigTimeAttackNormal.h"
#include "Data/Types/LevelTypeRedGreenLight.h"

namespace GameTool {

// A red-light/green-light level: its name, how its songs are chosen, the seconds of play and,
// for a Normal level, the song of each stretch of play.
struct LevelRedGreenLightInfo {
    std::string levelName;
    LevelTypeRedGreenLight levelType = LevelTypeRedGreenLight::Normal;
    int timeMaxPlay = 30;
    std::vector<ConfigTimeAttackNormal> listConfigTimeAttackNormal;
};

}  // namespace GameTool
