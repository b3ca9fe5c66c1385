/*
 * Turns the chaser table into rows, with default values for the kind, the cause and the attack
 * flag. A file that cannot be opened gives nullopt, while one without usable rows gives an empty
 * table.
 */
#include "Modes/Runner/RunModeChaserTable.h"

#include "engine/json/ContentNode.h"

namespace Modes {

std::optional<RunModeChaserTable> RunModeChaserTable::Load(engine::ContentReader::ProblemSink sink) {
    engine::ContentReader reader(kFile, std::move(sink));
    if (!reader.Open()) return std::nullopt;
    RunModeChaserTable table;
    for (const engine::ContentNode& node : reader.Root().Items("chasers")) {
        RunModeChaserRow row;
        row.name = node.NonEmptyText("name", "a chaser's name");
        row.skeleton = node.NonEmptyText("skeleton", "its skeleton");
        row.bossType = node.Enum<GameTool::BossType>("bossType", GameTool::BossType::Wobbo);
        row.deadType = node.Enum<RunModeDeadType>("deadType", RunModeDeadType::Wobbo);
        row.attackEvent = node.BoolOr("attackEvent", false);
        // A nameless row is dropped, so later rows get a lower index here than in the file.
        if (!row.name.empty()) table.rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace Modes
