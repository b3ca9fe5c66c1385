#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "Data/Rules/NightKind.h"
#include "GameTool/Audio/eMusicName.h"

namespace GameTool {

// One night kind's rules, looked up once when the night starts and handed to whoever needs them:
// the crew, the monsters, the objective, the music, the result screen and the level pool.
struct NightRules {
    // The screen a won night ends on.
    enum class ResultPopup { Victory, RaceRanking };
    // What the night's objective counts.
    enum class Objective { Keys, Tasks, Blood, Finish };

    NightKind kind = NightKind::Keys;
    Objective objective = Objective::Keys;
    // Crew-mates beside the player.
    int crewCount = 5;
    // The monsters' templates when the level's spawn table has no row for the night.
    std::vector<std::string_view> defaultMonsters;
    // Monsters spawn at their own points in order (race rooms) rather than at a drawn point.
    bool monstersAtOwnPoints = false;
    // What wins the night (keys delivered, tasks done, blood delivered, finishes).
    int targetCount = 6;
    eMusicName music = eMusicName::BgGameplayMode1;
    ResultPopup resultPopup = ResultPopup::Victory;
    // A won night sends the camera back to the delivery point before the victory popup.
    bool cameraReturnsOnWin = true;
    // The player carries a collected item (a key or blood) to the delivery point.
    bool carriesItem = true;
    // The level templates ("Levels/Level_N") the night draws from.
    std::span<const int> levelPool;

    // The rules of a kind.
    static const NightRules& For(NightKind kind);
    // The kind a saved CurrentNight names; a value outside the four nights is logged and plays
    // the key night (the saved value itself is left alone).
    static NightKind KindFromSaved(int saved);
    // The rules of the profile's CurrentNight (the key night without a profile).
    static const NightRules& FromProfile();
};

}  // namespace GameTool
