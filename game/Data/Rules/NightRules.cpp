/*
 * Keeps one fixed row of rules per night and finds rows by kind, by mode or by saved number. The
 * table is built on first use and then shared by reference, so callers see the same unchanging
 * rows. Lookups that must yield a night fall back to the key night and log an error, while the
 * optional ones report an unknown value as empty.
 */
#include "Data/Rules/NightRules.h"

#include <algorithm>
#include <array>
#include <string>

#include "Data/Profile/GameData.h"
#include "engine/core/Log.h"

namespace GameTool {

namespace {
// Has to match the number of rows filled in below; an unfilled row would keep the defaults and
// pass for a second key night.
constexpr size_t kKinds = 4;

// Each row states only what differs from the defaults in NightRules, so changing a default there
// changes every night that does not set the field.
std::array<NightRules, kKinds> BuildRules() {
    std::array<NightRules, kKinds> rules;
    NightRules& keys = rules[0];
    keys.kind = NightKind::Keys;
    keys.mode = ModeGameType::Night1;
    keys.objective = NightRules::Objective::Keys;
    keys.defaultMonsters = {"BossQuilloBirdAI"};
    keys.hudPanel = NightRules::HudPanel::ItemSlots;
    keys.objectiveArrows = NightRules::Arrows::Keys;
    keys.music = eMusicName::BgGameplayMode1;
    // The pool is a span, a view without ownership, so the list behind it must outlive the table.
    keys.levelPool = GameData::LevelNormal;

    NightRules& tasks = rules[1];
    tasks.kind = NightKind::Tasks;
    tasks.mode = ModeGameType::Night2;
    tasks.objective = NightRules::Objective::Tasks;
    tasks.carriesItem = false;
    tasks.defaultMonsters = {"BossSivvyAI"};
    tasks.hudPanel = NightRules::HudPanel::TaskSlots;
    tasks.objectiveArrows = NightRules::Arrows::Stations;
    tasks.machineArrowsOffScreen = false;
    tasks.music = eMusicName::BgGameplayMode2;
    tasks.cameraReturnsOnWin = false;
    tasks.levelPool = GameData::LevelNormal;

    NightRules& blood = rules[2];
    blood.kind = NightKind::Blood;
    blood.mode = ModeGameType::Night3;
    blood.objective = NightRules::Objective::Blood;
    blood.defaultMonsters = {"BossKrondoBrontAI"};
    blood.hudPanel = NightRules::HudPanel::Counter;
    blood.objectiveArrows = NightRules::Arrows::Captains;
    blood.music = eMusicName::BgGameplayMode3;
    blood.levelPool = GameData::LevelNormal;

    NightRules& race = rules[3];
    race.kind = NightKind::Race;
    race.mode = ModeGameType::Night4;
    race.objective = NightRules::Objective::Finish;
    race.crewCount = 14;
    // The upper bound is excluded: {2, 5} yields 2, 3 or 4.
    race.boostCap = {2, 5};
    race.strawCap = {2, 6};
    race.forcesCrewSide = true;
    race.solidCrew = true;
    race.crewRunsRooms = true;
    race.onlyPlayerWins = true;
    race.reviveAtStart = false;
    race.carriesItem = false;
    race.defaultMonsters = {"BossQuilloBirdAI", "BossKrondoBrontAI", "BossSivvyAI"};
    race.monstersAtOwnPoints = true;
    race.hudPanel = NightRules::HudPanel::Ranking;
    race.objectiveArrows = NightRules::Arrows::Machines;
    race.machineArrowsOffScreen = false;
    race.music = eMusicName::BgGameplayMode4;
    race.resultPopup = NightRules::ResultPopup::RaceRanking;
    race.cameraReturnsOnWin = false;
    race.levelPool = GameData::LevelRun;
    race.avoidsPreviousLevel = false;
    race.tutorialOnFirstPlay = false;

    // Runs last because ModeIndex reads the mode set above. It overwrites the default target in
    // every row.
    for (NightRules& r : rules) r.targetCount = GameData::NightTargetObject(r.ModeIndex());
    return rules;
}

const std::array<NightRules, kKinds>& Table() {
    // A function-local static is built once, on the first call, and lives until exit, so the
    // references For returns stay valid.
    static const std::array<NightRules, kKinds> rules = BuildRules();
    return rules;
}
}  // namespace

int NightRules::ModeIndex() const { return GameData::IndexOfModeGameType(mode); }

// Compares the stored kind, so the result does not depend on row order; only the fallback assumes
// that row 0 is the key night.
const NightRules& NightRules::For(NightKind kind) {
    for (const NightRules& r : Table())
        if (r.kind == kind) return r;
    engine::Log::Error("NightRules: no rules for night kind " + engine::EnumName(kind) + "; using the key night's");
    return Table()[0];
}

// Compares mode numbers, not the NightKind value, and leaves reporting an unknown number to the
// caller.
std::optional<NightKind> NightRules::NamedKind(int saved) {
    for (const NightRules& r : Table())
        if (r.ModeIndex() == saved) return r.kind;
    return std::nullopt;
}

NightKind NightRules::KindFromSaved(int saved) {
    if (std::optional<NightKind> kind = NamedKind(saved)) return *kind;
    engine::Log::Error("NightRules: saved CurrentNight " + std::to_string(saved) +
                       " is not a night of this scene; playing the key night");
    return NightKind::Keys;
}

const NightRules& NightRules::FromProfile() {
    if (!GameData::IsInstanceValid()) return For(NightKind::Keys);
    return For(KindFromSaved(GameData::Instance()->CurrentNight()));
}

std::optional<NightKind> NightRules::KindOfMode(ModeGameType mode) {
    for (const NightRules& r : Table())
        if (r.mode == mode) return r.kind;
    return std::nullopt;
}

// Nights can share a pool, so a level in LevelNormal yields Keys, Tasks and Blood together; a
// level in no pool yields an empty list.
std::vector<NightKind> NightRules::KindsPlaying(int levelNumber) {
    std::vector<NightKind> kinds;
    for (const NightRules& r : Table())
        if (std::find(r.levelPool.begin(), r.levelPool.end(), levelNumber) != r.levelPool.end()) kinds.push_back(r.kind);
    return kinds;
}

}  // namespace GameTool
