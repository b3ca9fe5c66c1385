#pragma once
#include "Data/Types/ModeGameType.h"
#include "GameTool/Audio/eMusicName.h"

namespace Modes {

// The red-light race's rules record, looked up once when its scene starts and handed to the
// manager, the level, the walkers, the doll and the HUD.
struct RedLightRules {
    static constexpr const char* kSongTable = "audio/rgl_songs.json";  // the doll's songs

    GameTool::ModeGameType mode = GameTool::ModeGameType::Night6;
    GameTool::eMusicName music = GameTool::eMusicName::BgGameplayMode6;
    int bots = 7;                 // walkers beside the player
    float walkerSpeed = 0.36f;    // world units per second
    float boostFactor = 1.5f;     // the speed booster's multiple, also a fast bot's
    float startX = 0;             // the start line
    float finishX = 6.4f;         // the finish line: the whole field fits a portrait screen
    float laneGap = 0.7f;         // height between two walkers' lanes
    float reviveOfferAbove = 10;  // a death with more seconds left than this offers the revive
    int reviveAfterTimeUp = 15;   // the countdown a revive after time-up restarts from
    int reviveLowTime = 6;        // below this many seconds a revive adds reviveBonus
    int reviveBonus = 10;
    int warningFrom = 5;          // the countdown flashes from this many seconds left
    // Bots' draws, each in 100: a plain skin above plainSkinAbove, extra speed at speedAtMost or
    // less; a late stop with a uniform draw above stopInTime.
    int plainSkinAbove = 70;
    int speedAtMost = 10;
    float stopInTime = 0.8f;
    float lateStopMin = 0.1f, lateStopMax = 0.3f;
    int plainBotSkins = 8;        // "Char/A1" .. "Char/A8"

    // The mode as its saved night number.
    int ModeIndex() const { return static_cast<int>(mode); }
    static const RedLightRules& Get() {
        static const RedLightRules rules;
        return rules;
    }
};

}  // namespace Modes
