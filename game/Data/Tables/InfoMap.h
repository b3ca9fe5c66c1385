#pragma once
#include <string>

#include "Data/Types/ModeGameType.h"

namespace GameTool {

// A night's mode card: the night, its card and challenge pictures, its name (also the analytics
// "mode" value) and the card's flags.
struct InfoMap {
    ModeGameType modeGameType = ModeGameType::Night1;
    std::string ModeIMG;           // sprite name
    std::string modeImgChallenge;  // sprite name
    std::string ModeText;
    bool isUnlockFree = false;
    bool isMostPlayer = false;
    bool isCommingSoon = false;
    bool isSkipCheckUnlockFirst = false;
};

}  // namespace GameTool
