/*
 * Works out from the rows alone which cells can be walked to and where a circle fits. The
 * constructor floods the grid once from the start marker and Reachable reads that result, while
 * TouchesWall and FreeCells ask the level anew. The level is held by reference, so it must outlive
 * this object and keep its rows and size.
 */
#include "Night/Level/LevelGeometry.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace Night {

// Without a start marker, or with one in a wall, the flags stay 0 and no cell is reachable.
LevelGeometry::LevelGeometry(const LevelData& level) : level_(level), reach_(size_t(level.width * level.height), 0) {
    const LevelMarker* start = level.First("start");
    if (start == nullptr || level.IsWall(start->col, start->row)) return;
    std::deque<std::pair<int, int>> open{{start->col, start->row}};
    reach_[size_t(start->row * level.width + start->col)] = 1;
    const int dirs[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    while (!open.empty()) {
        auto [c, r] = open.front();
        open.pop_front();
        for (auto& d : dirs) {
            int nc = c + d[0], nr = r + d[1];
            // This test must come before the index below: cells outside the level count as wall,
            // so it also keeps the index in range.
            if (level.IsWall(nc, nr)) continue;
            char& seen = reach_[size_t(nr * level.width + nc)];
            if (seen) continue;
            // Marking a cell when it is queued, not when it is taken out, lets it enter the queue
            // only once.
            seen = 1;
            open.push_back({nc, nr});
        }
    }
}

bool LevelGeometry::Reachable(int col, int row) const {
    if (col < 0 || row < 0 || col >= level_.width || row >= level_.height) return false;
    return reach_[size_t(row * level_.width + col)] != 0;
}

bool LevelGeometry::Reachable(engine::Vector2 world) const {
    int c, r;
    level_.CellAt(world, c, r);
    return Reachable(c, r);
}

bool LevelGeometry::TouchesWall(engine::Vector2 p, float radius) const {
    int c0, r0, c1, r1;
    // World y points up and rows count down, so adding the radius to y gives the lower row number.
    level_.CellAt({p.x - radius, p.y + radius}, c0, r0);
    level_.CellAt({p.x + radius, p.y - radius}, c1, r1);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            if (!level_.IsWall(c, r)) continue;
            engine::Vector2 centre = level_.CellCenter(c, r);
            // The distance from the point to the cell's square along x, 0 within its span. A point
            // 0.8 beside the centre is 0.3 away, so a radius of 0.4 touches (0.09 < 0.16).
            float dx = std::max(std::abs(p.x - centre.x) - 0.5f, 0.f);
            float dy = std::max(std::abs(p.y - centre.y) - 0.5f, 0.f);
            if (dx * dx + dy * dy < radius * radius) return true;
        }
    return false;
}

std::vector<engine::Vector2> LevelGeometry::FreeCells(float radius) const {
    constexpr int cellSize = 2;
    std::vector<engine::Vector2> cells;
    for (int i = 0; i < level_.width / cellSize; ++i)
        for (int j = 0; j < level_.height / cellSize; ++j) {
            // The halves are whole-number divisions: width 7 gives x = -3, -1 and 1, which are
            // column centres, while an even width puts the points on the borders between columns.
            engine::Vector2 p{float(i * cellSize - level_.width / 2), float(j * cellSize - level_.height / 2)};
            if (!TouchesWall(p, radius)) cells.push_back(p);
        }
    return cells;
}

}  // namespace Night
