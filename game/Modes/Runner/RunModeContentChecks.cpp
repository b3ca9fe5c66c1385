/*
 * Registers two content checks, one for the numbered level templates and one for the chaser table.
 * Both pass a sink to the loader, so problems found while reading land in the same report as the
 * rules checked here. A failed item is reported and the checks go on with the next, so one run
 * shows as many problems as it can.
 */
#include "Modes/Runner/RunModeContentChecks.h"

#include <algorithm>

#include "Modes/Runner/BossRunModeBase.h"
#include "Modes/Runner/RunModeChaserTable.h"
#include "Modes/Runner/RunModeLevelData.h"
#include "Modes/Runner/RunnerRules.h"
#include "engine/rig/SkeletonDataLoader.h"

namespace Modes {

namespace {
// Checks one row against its skeleton. Without a skeleton or an attack clip the later questions
// have nothing to look at, so it reports that and stops; a missing idle or run does not stop it.
void CheckChaser(const RunModeChaserRow& row, size_t index, GameTool::ContentReport& report) {
    std::string field = "chasers[" + std::to_string(index) + "] (" + row.name + ")";
    auto data = engine::SkeletonDataLoader::Load(row.skeleton);
    if (data == nullptr) {
        report.Add(RunModeChaserTable::kFile, field, "its skeleton " + row.skeleton + " cannot be read");
        return;
    }
    for (const char* name : {"idle", "run"})
        if (data->FindAnimation(name) == nullptr)
            report.Add(RunModeChaserTable::kFile, field, "its skeleton has no \"" + std::string(name) + "\" animation");
    // The clip name comes from the same function of the boss class that maps a kind to its attack,
    // so the check needs no list of its own.
    const char* attack = BossRunModeBase::AttackAnimation(row.bossType);
    const auto* clip = data->FindAnimation(attack);
    if (clip == nullptr) {
        report.Add(RunModeChaserTable::kFile, field, "its skeleton has no \"" + std::string(attack) + "\" animation");
        return;
    }
    bool seizes = BossRunModeBase::Seizes(row.bossType);
    bool hasEvent = std::any_of(clip->events.begin(), clip->events.end(), [](const auto& e) { return e.name == "attack"; });
    // The flag in the table and the event in the clip are separate conditions, and a seizing
    // chaser can fail both and get two entries. Other kinds need neither.
    if (seizes && !row.attackEvent)
        report.Add(RunModeChaserTable::kFile, field, "a seizing chaser needs \"attackEvent\": it would hold the runner for ever");
    if (seizes && !hasEvent)
        report.Add(RunModeChaserTable::kFile, field,
                   "its \"" + std::string(attack) + "\" animation has no \"attack\" event: it would hold the runner for ever");
}
}  // namespace

void RunModeContentChecks::AddChecks(GameTool::ContentCheck& check) {
    check.Add("levels/LevelRunMode", [](GameTool::ContentReport& report) {
        auto sink = [&report](const std::string& f, const std::string& field, const std::string& m) { report.Add(f, field, m); };
        // Templates are numbered from 1 up to and including levelTemplates, so raising that rule
        // makes the check expect the new files too.
        for (int n = 1; n <= RunnerRules::Get().levelTemplates; ++n) {
            auto level = RunModeLevelData::Load(n, sink);
            if (!level) {
                report.Add(RunModeLevelData::FileName(n), "", "the runner level cannot be read");
                continue;
            }
            // The number written inside the file has to agree with the one it was loaded by; a
            // copied file with its old number shows up here.
            if (level->number != n) report.Add(level->file, "number", "is " + std::to_string(level->number));
            for (const std::string& fault : level->Faults()) report.Add(level->file, "", fault);
        }
    });
    check.Add(RunModeChaserTable::kFile, [](GameTool::ContentReport& report) {
        auto table = RunModeChaserTable::Load([&report](const std::string& f, const std::string& field, const std::string& m) {
            report.Add(f, field, m);
        });
        // The reader has the sink for its own problems, so nothing is added here when the table
        // does not load.
        if (!table) return;
        if (table->rows.empty()) report.Add(RunModeChaserTable::kFile, "chasers", "the runner has no chaser");
        for (size_t i = 0; i < table->rows.size(); ++i) CheckChaser(table->rows[i], i, report);
    });
}

}  // namespace Modes
