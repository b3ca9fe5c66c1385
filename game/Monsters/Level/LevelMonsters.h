#pragma once
#include "Night/Level/LevelData.h"
#include "engine/core/Transform.h"

namespace Monsters {

// The monsters that stand beside the night's hunters: the captains, the summoned dummy and the
// stand-alone wanderer, striker and smash traps that a level template holds.
//
// Level markers read here (see LevelData): "dorvo" (the wanderer; it walks between the level's
// "dorvopoint" markers), "krondo" (the stationary striker), "handtrap" (a smash trap; "item" is
// where the hand points: "left", "right", "up" or "down").
class LevelMonsters {
public:
    // Every template of these monsters and their effects (once).
    static void RegisterTemplates();
    // Places the level's stand-alone monsters and traps under `root`.
    static void PlaceInLevel(const Night::LevelData& level, engine::Transform* root);
};

}  // namespace Monsters
