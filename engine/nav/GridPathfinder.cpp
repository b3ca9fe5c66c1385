#include "engine/nav/GridPathfinder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {
constexpr float kDiagonal = 1.41421356f;

float Octile(int ax, int ay, int bx, int by) {
    int dx = std::abs(ax - bx), dy = std::abs(ay - by);
    return float(std::max(dx, dy)) + (kDiagonal - 1) * float(std::min(dx, dy));
}

// Lower f first; equal f: the larger g (nearer the goal) first.
bool Later(const auto& a, const auto& b) { return a.f != b.f ? a.f > b.f : a.g < b.g; }
}  // namespace

void GridPathfinder::Prepare(int count) {
    if (int(g_.size()) < count) {
        g_.resize(size_t(count));
        parent_.resize(size_t(count));
        seen_.assign(size_t(count), 0);
        closed_.assign(size_t(count), 0);
        stamp_ = 0;
    }
    if (++stamp_ == 0) {  // wrapped: clear the marks once
        std::fill(seen_.begin(), seen_.end(), 0);
        std::fill(closed_.begin(), closed_.end(), 0);
        stamp_ = 1;
    }
    heap_.clear();
    expanded_ = 0;
}

bool GridPathfinder::FindPath(const GridMap& map, int start, int goal, std::vector<int>& path) {
    path.clear();
    int count = map.Count();
    if (start < 0 || goal < 0 || start >= count || goal >= count) return false;
    if (!map.walkable[size_t(start)] || !map.walkable[size_t(goal)]) return false;
    Prepare(count);
    const int w = map.width;
    const int gx = goal % w, gy = goal / w;
    g_[size_t(start)] = 0;
    parent_[size_t(start)] = -1;
    seen_[size_t(start)] = stamp_;
    heap_.push_back({Octile(start % w, start / w, gx, gy), 0, start});
    static constexpr int dx[8] = {1, -1, 0, 0, 1, 1, -1, -1};
    static constexpr int dy[8] = {0, 0, 1, -1, 1, -1, 1, -1};
    while (!heap_.empty()) {
        std::pop_heap(heap_.begin(), heap_.end(), Later<Open, Open>);
        Open cur = heap_.back();
        heap_.pop_back();
        if (closed_[size_t(cur.node)] == stamp_) continue;
        closed_[size_t(cur.node)] = stamp_;
        ++expanded_;
        if (cur.node == goal) break;
        int x = cur.node % w, y = cur.node / w;
        for (int k = 0; k < 8; ++k) {
            int nx = x + dx[k], ny = y + dy[k];
            if (!map.Walkable(nx, ny)) continue;
            if (k >= 4 && (!map.Walkable(x + dx[k], y) || !map.Walkable(x, y + dy[k]))) continue;
            int n = ny * w + nx;
            if (closed_[size_t(n)] == stamp_) continue;
            float g = cur.g + (k >= 4 ? kDiagonal : 1.f);
            if (seen_[size_t(n)] == stamp_ && g >= g_[size_t(n)]) continue;
            seen_[size_t(n)] = stamp_;
            g_[size_t(n)] = g;
            parent_[size_t(n)] = cur.node;
            heap_.push_back({g + Octile(nx, ny, gx, gy), g, n});
            std::push_heap(heap_.begin(), heap_.end(), Later<Open, Open>);
        }
    }
    if (closed_[size_t(goal)] != stamp_) return false;
    for (int n = goal; n != -1; n = parent_[size_t(n)]) path.push_back(n);
    std::reverse(path.begin(), path.end());
    return true;
}

}  // namespace engine
