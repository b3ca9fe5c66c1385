#pragma once
#include <vector>

#include "Night/Level/LevelData.h"

namespace Night {

// Cell-grid answers about a level that need no physics world: which cells walk to which, and
// where the free-cell grid of the level controller lies. The content check and the tests use it.
class LevelGeometry {
public:
    explicit LevelGeometry(const LevelData& level);

    // Whether the cell can be walked to from the start marker (through floor and doors).
    bool Reachable(int col, int row) const;
    bool Reachable(engine::Vector2 world) const;
    // The free-cell grid positions (cell size 2 over the level's node counts, offset by the
    // truncated half sizes) whose circle of `radius` touches no wall cell.
    std::vector<engine::Vector2> FreeCells(float radius) const;
    // Whether a circle touches a wall cell.
    bool TouchesWall(engine::Vector2 centre, float radius) const;

private:
    const LevelData& level_;
    std::vector<char> reach_;
};

}  // namespace Night
