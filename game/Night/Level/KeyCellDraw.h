#pragma once
#include <vector>

#include "engine/core/Vector2.h"

namespace Night {

// The distance rules of one stage of the key-cell draw.
struct KeyCellRules {
    float minStartDistance = 8;  // strictly farther than this from the start point
    float minSpacing = 2;        // no chosen cell closer than this
};

// Chooses the cells where keys and captains stand: random free cells far from the start point
// and apart from each other. The draw is bounded: each stage tries a fixed number of cells, and
// when the target is not met the rules are relaxed one stage (logged as an error) until the last
// stage, which accepts any free cell. Cells already chosen stay.
class KeyCellDraw {
public:
    static constexpr int kAttemptsPerStage = 400;
    static constexpr int kMaxAccepted = 40;  // most cells one call adds (countKey)
    static constexpr KeyCellRules kStages[] = {{8, 2}, {5, 2}, {2, 1}, {-1, 0.5f}};  // the last: any distinct cell

    // Appends to `chosen` until it holds `target` cells; returns the first cell it drew at
    // random (the caller's return value), or the start point when there are no free cells.
    static engine::Vector2 Draw(const std::vector<engine::Vector2>& freeCells, engine::Vector2 start, int target,
                                std::vector<engine::Vector2>& chosen);
    // No chosen cell closer than `spacing`.
    static bool FarFromChosen(engine::Vector2 cell, const std::vector<engine::Vector2>& chosen, float spacing);
};

}  // namespace Night
