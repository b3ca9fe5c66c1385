#pragma once
#include "Data/Types/ModeGameType.h"
#include "GameTool/Audio/eMusicName.h"

namespace Modes {

// The runner's rules record, looked up once when its scene starts and handed to the level, the
// runner and the HUD.
struct RunnerRules {
    GameTool::ModeGameType mode = GameTool::ModeGameType::Night5;
    GameTool::eMusicName music = GameTool::eMusicName::BgGameplayMode5;
    // Level templates "LevelRunMode/LevelRunMode_1" .. "_<levelTemplates>"; the saved counter
    // climbs to one more, so the last template repeats.
    int levelTemplates = 29;
    float scrollSpeed = 8;       // map units per second
    float boostScrollSpeed = 10; // with the speed booster
    float boostChaserLead = 5;   // the booster keeps the chaser this much further back
    float chaserEntrySpeed = 5;
    float deathToPopup = 2;      // seconds from a death to its popup
    float finishToPopup = 4;     // seconds from the landing after the finish to the victory popup
    int reviveCountdown = 3;     // "3", "2", "1", then "READY"

    // The mode as its saved night number.
    int ModeIndex() const { return static_cast<int>(mode); }
    static const RunnerRules& Get() {
        static const RunnerRules rules;
        return rules;
    }
};

}  // namespace Modes
