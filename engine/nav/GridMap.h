#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// The walkable flags of a grid, row by row from the bottom (index = y * width + x).
struct GridMap {
    int width = 0, depth = 0;
    std::vector<uint8_t> walkable;
    // Raised by whoever changes the flags, so searches can keep their copy until then.
    uint64_t version = 0;

    int Index(int x, int y) const { return y * width + x; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < depth; }
    bool Walkable(int x, int y) const { return Inside(x, y) && walkable[size_t(Index(x, y))] != 0; }
    int Count() const { return width * depth; }
};

}  // namespace engine
