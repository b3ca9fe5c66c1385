#pragma once
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"

namespace Monsters {

// The monsters that stand beside the night's hunters: the captains, the summoned dummy and the
// stand-alone wanderer, striker and smash traps that a level template holds.
//
// A marker of the level template as these monsters read it.
struct MonsterMarker {
    std::string kind;
    int col = 0, row = 0;  // the cell it stands on
    engine::Vector2 at;    // its world position
    std::string item;      // "handtrap": where the hand points
};

// Level markers read here (the level hands over its markers in template order): "dorvo" (the wanderer; it walks between the level's
// "dorvopoint" markers), "krondo" (the stationary striker), "handtrap" (a smash trap; "item" is
// where the hand points: "left", "right", "up" or "down").
class LevelMonsters {
public:
    // Every template of these monsters and their effects (once).
    static void RegisterTemplates();
    // Places the level's stand-alone monsters and traps under `root`.
    static void PlaceInLevel(const std::vector<MonsterMarker>& markers, engine::Transform* root);
};

}  // namespace Monsters
