#include "Data/Rules/NightRules.h"

#include <array>
#include <string>

#include "Data/Profile/GameData.h"
#include "engine/core/Log.h"

namespace GameTool {

namespace {
std::array<NightRules, 4> BuildRules() {
    std::array<NightRules, 4> rules;
    NightRules& keys = rules[0];
    keys.kind = NightKind::Keys;
    keys.objective = NightRules::Objective::Keys;
    keys.defaultMonsters = {"BossQuilloBirdAI"};
    keys.music = eMusicName::BgGameplayMode1;
    keys.levelPool = GameData::LevelNormal;

    NightRules& tasks = rules[1];
    tasks.kind = NightKind::Tasks;
    tasks.objective = NightRules::Objective::Tasks;
    tasks.defaultMonsters = {"BossSivvyAI"};
    tasks.music = eMusicName::BgGameplayMode2;
    tasks.carriesItem = false;
    tasks.levelPool = GameData::LevelNormal;

    NightRules& blood = rules[2];
    blood.kind = NightKind::Blood;
    blood.objective = NightRules::Objective::Blood;
    blood.defaultMonsters = {"BossKrondoBrontAI"};
    blood.music = eMusicName::BgGameplayMode3;
    blood.levelPool = GameData::LevelNormal;

    NightRules& race = rules[3];
    race.kind = NightKind::Race;
    race.objective = NightRules::Objective::Finish;
    race.crewCount = 14;
    race.defaultMonsters = {"BossQuilloBirdAI", "BossKrondoBrontAI", "BossSivvyAI"};
    race.monstersAtOwnPoints = true;
    race.music = eMusicName::BgGameplayMode4;
    race.resultPopup = NightRules::ResultPopup::RaceRanking;
    race.cameraReturnsOnWin = false;
    race.carriesItem = false;
    race.levelPool = GameData::LevelRun;

    for (NightRules& r : rules) r.targetCount = GameData::NightTargetObject(int(r.kind));
    return rules;
}
}  // namespace

const NightRules& NightRules::For(NightKind kind) {
    static const std::array<NightRules, 4> rules = BuildRules();
    int index = int(kind);
    return rules[index >= 0 && index < int(rules.size()) ? size_t(index) : 0];
}

NightKind NightRules::KindFromSaved(int saved) {
    if (saved >= int(NightKind::Keys) && saved <= int(NightKind::Race)) return NightKind(saved);
    engine::Log::Error("NightRules: saved CurrentNight " + std::to_string(saved) +
                       " is not a night of this scene; playing the key night");
    return NightKind::Keys;
}

const NightRules& NightRules::FromProfile() {
    if (!GameData::IsInstanceValid()) return For(NightKind::Keys);
    return For(KindFromSaved(GameData::Instance()->CurrentNight()));
}

}  // namespace GameTool
