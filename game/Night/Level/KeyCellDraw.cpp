/*
 * Draws random free cells and keeps those that pass the current stage's distance rules, moving to
 * laxer rules while the target is not met. Cells already in the caller's list count toward the
 * target and keep their spacing from new ones. The returned cell is a separate draw that is
 * neither tested nor added to the list.
 */
#include "Night/Level/KeyCellDraw.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Night {

bool KeyCellDraw::FarFromChosen(engine::Vector2 cell, const std::vector<engine::Vector2>& chosen, float spacing) {
    // A cell exactly at the spacing passes: with 2, a distance of 2 is accepted and 1.9 is not.
    for (engine::Vector2 c : chosen)
        if (engine::Vector2::Distance(c, cell) < spacing) return false;
    return true;
}

engine::Vector2 KeyCellDraw::Draw(const std::vector<engine::Vector2>& freeCells, engine::Vector2 start, int target,
                                  std::vector<engine::Vector2>& chosen) {
    if (freeCells.empty()) {
        engine::Log::Error("LevelController: the level has no free cells; no key cell is drawn");
        return start;
    }
    auto random = [&] { return freeCells[size_t(engine::Random::Range(0, int(freeCells.size())))]; };
    engine::Vector2 first = random();
    // Counts down only this call's additions, so a target of 50 from an empty list stops at 40.
    int countKey = kMaxAccepted;
    size_t stage = 0;
    for (const KeyCellRules& rules : kStages) {
        for (int attempt = 0; attempt < kAttemptsPerStage && int(chosen.size()) < target && countKey > 0; ++attempt) {
            engine::Vector2 cell = random();
            if (engine::Vector2::Distance(cell, start) > rules.minStartDistance &&
                FarFromChosen(cell, chosen, rules.minSpacing)) {
                chosen.push_back(cell);
                --countKey;
            }
        }
        if (int(chosen.size()) >= target || countKey <= 0) break;
        if (++stage < std::size(kStages))
            engine::Log::Error("LevelController: only " + std::to_string(chosen.size()) + " of " +
                               std::to_string(target) + " key cells under the distance rules; relaxing them");
    }
    if (int(chosen.size()) < target)
        engine::Log::Error("LevelController: the key draw found " + std::to_string(chosen.size()) + " of " +
                           std::to_string(target) + " cells");
    return first;
}

}  // namespace Night
