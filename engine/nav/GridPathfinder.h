#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/nav/GridMap.h"

namespace engine {

// A* over a grid: eight neighbours at costs 10 and 14 (the square root of 2 to a tenth),
// diagonals only between two free sides (no corner cutting), octile distance as the estimate,
// ties toward the newest node. The open list (a ring of buckets by estimated total cost) and the
// per-node records are kept between searches and reset by a search stamp, so a search allocates
// nothing once the buffers have grown to the grid.
class GridPathfinder {
public:
    // The map's version must rise whenever its flags change (a copy is kept between searches).
    // Fills `path` with the node indices from start to goal (both included) and returns true, or
    // returns false (path empty) when either is blocked or outside, or the goal cannot be reached.
    bool FindPath(const GridMap& map, int start, int goal, std::vector<int>& path);
    // Nodes taken off the open list by the last search.
    int LastExpanded() const { return expanded_; }

private:
    static constexpr int kBuckets = 32;  // more than the largest rise of f in one expansion
    struct Entry {
        int node, g;
    };
    struct Node {
        int g = 0;
        int parent = -1;
        uint32_t mark = 0;  // stamp: on the open list; stamp + 1: closed
    };
    void Prepare(const GridMap& map);

    std::vector<Node> nodes_;
    std::vector<uint8_t> padded_;  // the last map searched, with a blocked border
    std::vector<uint8_t> moves_;   // per padded node: the allowed steps as bits
    const GridMap* copiedFrom_ = nullptr;
    uint64_t copiedVersion_ = 0;
    std::array<std::vector<Entry>, kBuckets> buckets_;
    uint32_t stamp_ = 0;
    int expanded_ = 0;
};

}  // namespace engine
