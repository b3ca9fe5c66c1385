#pragma once
#include <string>

namespace GameTool {

// One stretch of a red-light level: up to this many seconds of play, the doll's turn plays this song.
struct ConfigTimeAttackNormal {
    float endTimeOfTurnChangeSpeedAttack = 0;
    std::string soundOfTurn;  // audio clip name
};

}  // namespace GameTool
