#pragma once
#include <cstdint>
#include <vector>

#include "engine/nav/GridMap.h"

namespace engine {

// A* over a grid: eight neighbours at costs 1 and the square root of 2, diagonals only between
// two free sides (no corner cutting), octile distance as the estimate, ties toward the goal.
// The open list and the per-node records are kept between searches and reset by a search
// stamp, so a search allocates nothing once the buffers have grown to the grid.
class GridPathfinder {
public:
    // Fills `path` with the node indices from start to goal (both included) and returns true, or
    // returns false (path empty) when either is blocked or outside, or the goal cannot be reached.
    bool FindPath(const GridMap& map, int start, int goal, std::vector<int>& path);
    // Nodes taken off the open list by the last search.
    int LastExpanded() const { return expanded_; }

private:
    struct Open {
        float f, g;
        int node;
    };
    void Prepare(int count);

    std::vector<float> g_;
    std::vector<int> parent_;
    std::vector<uint32_t> seen_, closed_;
    std::vector<Open> heap_;
    uint32_t stamp_ = 0;
    int expanded_ = 0;
};

}  // namespace engine
