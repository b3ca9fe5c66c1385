#pragma once
#include <string>
#include <vector>

#include "Modes/Runner/RunModeChaserTable.h"
#include "Modes/Runner/RunModeLevelData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Modes {

// The runner's templates, built from content: the levels "LevelRunMode/LevelRunMode_N" (with the
// runner in each), the chasers "RunModeBoss/<name>" and the pooled effects.
class RunModeTemplates {
public:
    static constexpr int kGroundLayer = 11;  // the floor and the walls: what the runner's tests see
    static constexpr int kRunnerLayer = 12;  // the runner alone: what the beams strike besides the walls

    static void RegisterTemplates();
    // The chaser templates the level manager draws from.
    static std::vector<std::string> ChaserTemplateNames();
    // Builds a level from its data (also what tests use for levels of their own).
    static engine::Ref<engine::GameObject> BuildLevel(const RunModeLevelData& data, engine::Transform* parent);
    static engine::Ref<engine::GameObject> BuildChaser(const RunModeChaserRow& row, engine::Transform* parent);
    // Names the ground and runner layers (once).
    static void NameLayers();
};

}  // namespace Modes
