#pragma once
#include "Modes/Runner/RunModeLevelData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Modes {

// The runner's hazards, built from a level's "hazards" entries onto its scrolling map, and the
// pooled things they fire (the warning sign, the rocket, the boomerang). Each hazard shows a
// wind-up, a warning mark or a colour change before it strikes, and carries the RunModeHazard
// that the automatic player and the state dump read.
class RunModeHazardTemplates {
public:
    // Where each kind reaches, from its place `x` on the map: the checks keep other things out
    // of that span so that every hazard can be answered on its own.
    struct Reach {
        float before, after;
    };
    static Reach ReachOf(const std::string& kind);
    // The answer a player gives it: "jump", "slide".
    static const char* AnswerOf(const std::string& kind);

    static engine::Ref<engine::GameObject> Build(const RunModeLevelItem& item, engine::Transform* map);
    // "Pool/WarningPrefab", "Pool/RocketModeRun", "Pool/BoomerangPrefab" (once).
    static void RegisterTemplates();
};

}  // namespace Modes
