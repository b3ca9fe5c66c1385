#pragma once
#include <optional>
#include <string>
#include <vector>

#include "Data/Types/BossType.h"
#include "Modes/Runner/RunModeTypes.h"
#include "engine/json/ContentReader.h"

namespace Modes {

// One chaser template of the runner: its skeleton, its kind, the cause it gives the runner, and
// whether its attack keyframe finishes a seized runner (the seizing kinds need it).
struct RunModeChaserRow {
    std::string name;      // the template "RunModeBoss/<name>"
    std::string skeleton;  // content/skeletons/<skeleton>.json
    GameTool::BossType bossType = GameTool::BossType::Wobbo;
    RunModeDeadType deadType = RunModeDeadType::Wobbo;
    bool attackEvent = false;  // a BossBlueRunModeController: its "attack" event kills

    std::string TemplateName() const { return "RunModeBoss/" + name; }
};

// content/tables/runner_chasers.json: {"chasers": [{"name", "skeleton", "bossType", "deadType",
// "attackEvent"}, ...]}; the level draws one of them.
struct RunModeChaserTable {
    static constexpr const char* kFile = "tables/runner_chasers.json";
    std::vector<RunModeChaserRow> rows;

    static std::optional<RunModeChaserTable> Load(engine::ContentReader::ProblemSink sink = {});
};

}  // namespace Modes
