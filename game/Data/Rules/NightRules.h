#pragma once
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "Data/Rules/NightKind.h"
#include "Data/Types/ModeGameType.h"
#include "GameTool/Audio/eMusicName.h"

namespace GameTool {

// One night kind's rules, looked up once when the night starts and handed to whoever needs them:
// the crew, the monsters, the objective, the HUD, the music, the result screen and the level pool.
struct NightRules {
    // The screen a won night ends on.
    enum class ResultPopup { Victory, RaceRanking };
    // What the night's objective counts.
    enum class Objective { Keys, Tasks, Blood, Finish };
    // The HUD's objective panel: the collected-item slots, one slot per task station, the
    // delivered-blood counter, or the race ranking (which replaces the crew's alive panel).
    enum class HudPanel { ItemSlots, TaskSlots, Counter, Ranking };
    // Whose off-screen arrows the HUD's countdown re-applies once the night is nearly out.
    enum class Arrows { Keys, Stations, Captains, Machines };
    // An integer draw in [min, maxExclusive).
    struct Draw {
        int min = 1;
        int maxExclusive = 3;
    };

    NightKind kind = NightKind::Keys;
    // The night's mode card: its row in the map table; as a number (ModeIndex) it is what the
    // profile saves as CurrentNight.
    ModeGameType mode = ModeGameType::Night1;
    Objective objective = Objective::Keys;

    // ---- Crew ----
    // Crew-mates beside the player.
    int crewCount = 5;
    // How many crew-mates may get a speed boost, and how many a straw doll.
    Draw boostCap;
    Draw strawCap;
    // The player is always a crew figure (the role is forced before anything spawns).
    bool forcesCrewSide = false;
    // Crew figures block each other with a solid collider.
    bool solidCrew = false;
    // Crew-mates head for the race rooms in order instead of roaming free cells and rushing for
    // keys; one that has finished keeps its finish through extra time.
    bool crewRunsRooms = false;
    // A won night makes only the player dance; the crew-mates race on.
    bool onlyPlayerWins = false;
    // A revived player comes back just below the start point (else where it fell).
    bool reviveAtStart = true;
    // The player carries a collected item (a key or blood) to the delivery point; the crew's
    // alive slots show what each one carries.
    bool carriesItem = true;

    // ---- Monsters ----
    // The monsters' templates when the level's spawn table has no row for the night.
    std::vector<std::string_view> defaultMonsters;
    // Monsters spawn at their own points in order (race rooms) rather than at a drawn point.
    bool monstersAtOwnPoints = false;

    // ---- Objective and HUD ----
    // What wins the night (keys delivered, tasks done, blood delivered, finishes).
    int targetCount = 6;
    // The countdown's length in seconds.
    int countdownSeconds = 50;
    HudPanel hudPanel = HudPanel::ItemSlots;
    Arrows objectiveArrows = Arrows::Keys;
    // A machine leaving the screen re-applies its arrow rule.
    bool machineArrowsOffScreen = true;

    // ---- Presentation and result ----
    eMusicName music = eMusicName::BgGameplayMode1;
    ResultPopup resultPopup = ResultPopup::Victory;
    // A won night sends the camera back to the delivery point and shakes it before the victory
    // popup.
    bool cameraReturnsOnWin = true;

    // ---- Levels and the home screen ----
    // The level templates ("Levels/Level_N") the night draws from.
    std::span<const int> levelPool;
    // The draw never repeats the template the previous such night played.
    bool avoidsPreviousLevel = true;
    // The first play of the night opens the tutorial scene (once it is built).
    bool tutorialOnFirstPlay = true;

    // The night's mode as a number: the saved CurrentNight, the statistics record's id, the
    // analytics level, the night's index in per-mode remote lists and its level spawn rows.
    int ModeIndex() const;

    // The rules of a kind.
    static const NightRules& For(NightKind kind);
    // The kind a saved CurrentNight names; a value outside the four nights is logged and plays
    // the key night (the saved value itself is left alone).
    static NightKind KindFromSaved(int saved);
    // The kind a saved CurrentNight names, if any; silent.
    static std::optional<NightKind> NamedKind(int saved);
    // The rules of the profile's CurrentNight (the key night without a profile).
    static const NightRules& FromProfile();
    // The night kind a mode card plays in the night scene; none for the other modes.
    static std::optional<NightKind> KindOfMode(ModeGameType mode);
    // The kinds whose pool holds that level template, in night order.
    static std::vector<NightKind> KindsPlaying(int levelNumber);
};

}  // namespace GameTool
