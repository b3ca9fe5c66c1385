#include "engine/nav/GridPathfinder.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {
constexpr int kStraight = 10, kDiagonal = 14;  // the square root of 2, to a tenth

int Octile(int ax, int ay, int bx, int by) {
    int dx = std::abs(ax - bx), dy = std::abs(ay - by);
    return kStraight * std::max(dx, dy) + (kDiagonal - kStraight) * std::min(dx, dy);
}
}  // namespace

// The search runs on a copy of the map with a blocked border one node wide, so neighbours need
// no bounds tests: padded index = (y + 1) * (width + 2) + x + 1.
void GridPathfinder::Prepare(const GridMap& map) {
    int pw = map.width + 2, count = pw * (map.depth + 2);
    if (int(nodes_.size()) < count) {
        nodes_.assign(size_t(count), Node{});
        stamp_ = 0;
    }
    if (&map != copiedFrom_ || map.version != copiedVersion_ || int(padded_.size()) != count) {
        padded_.assign(size_t(count), 0);
        for (int y = 0; y < map.depth; ++y)
            std::memcpy(&padded_[size_t((y + 1) * pw + 1)], &map.walkable[size_t(y * map.width)], size_t(map.width));
        copiedFrom_ = &map;
        copiedVersion_ = map.version;
        // Each free node's allowed moves as bits, in the order of kStep below.
        moves_.assign(size_t(count), 0);
        const int step[8] = {1, -1, pw, -pw, pw + 1, -pw + 1, pw - 1, -pw - 1};
        const int sideA[8] = {0, 0, 0, 0, 1, 1, -1, -1};
        const int sideB[8] = {0, 0, 0, 0, pw, -pw, pw, -pw};
        for (int n = pw; n < count - pw; ++n) {
            if (!padded_[size_t(n)]) continue;
            uint8_t bits = 0;
            for (int k = 0; k < 8; ++k) {
                bool ok = padded_[size_t(n + step[k])] != 0;
                if (k >= 4) ok = ok && padded_[size_t(n + sideA[k])] && padded_[size_t(n + sideB[k])];
                if (ok) bits |= uint8_t(1u << k);
            }
            moves_[size_t(n)] = bits;
        }
    }
    stamp_ += 2;
    if (stamp_ < 2) {  // wrapped: clear the marks once
        for (auto& n : nodes_) n.mark = 0;
        stamp_ = 2;
    }
    for (auto& b : buckets_) b.clear();
    expanded_ = 0;
}

bool GridPathfinder::FindPath(const GridMap& map, int start, int goal, std::vector<int>& path) {
    path.clear();
    int count = map.Count();
    if (start < 0 || goal < 0 || start >= count || goal >= count) return false;
    if (!map.walkable[size_t(start)] || !map.walkable[size_t(goal)]) return false;
    Prepare(map);
    const int w = map.width, pw = w + 2;
    auto pad = [w, pw](int n) { return (n / w + 1) * pw + n % w + 1; };
    const int ps = pad(start), pg = pad(goal);
    const int gx = pg % pw, gy = pg / pw;
    const uint32_t open = stamp_, closed = stamp_ + 1;
    // Neighbours: four straight, then four diagonal (allowed only between two free sides).
    const int step[8] = {1, -1, pw, -pw, pw + 1, -pw + 1, pw - 1, -pw - 1};
    const int stepX[8] = {1, -1, 0, 0, 1, 1, -1, -1};
    const int stepY[8] = {0, 0, 1, -1, 1, -1, 1, -1};
    const uint8_t* moves = moves_.data();
    // f never falls and rises by at most two diagonal steps per expansion, so a ring of buckets
    // indexed by f holds the open list; each bucket is a stack, which favours the newest (deepest).
    nodes_[size_t(ps)] = {0, -1, open};
    int f = Octile(ps % pw, ps / pw, gx, gy);
    buckets_[size_t(f) % kBuckets].push_back({ps, 0});
    size_t pending = 1;
    while (pending > 0) {
        auto& bucket = buckets_[size_t(f) % kBuckets];
        if (bucket.empty()) {
            ++f;
            continue;
        }
        Entry cur = bucket.back();
        bucket.pop_back();
        --pending;
        Node& cn = nodes_[size_t(cur.node)];
        if (cn.mark == closed || cn.g != cur.g) continue;  // a stale entry
        cn.mark = closed;
        ++expanded_;
        if (cur.node == pg) break;
        const int cx = cur.node % pw, cy = cur.node / pw;
        for (unsigned bits = moves[cur.node]; bits; bits &= bits - 1) {
            int k = __builtin_ctz(bits);
            int n = cur.node + step[k];
            Node& nn = nodes_[size_t(n)];
            if (nn.mark == closed) continue;
            int g = cur.g + (k >= 4 ? kDiagonal : kStraight);
            if (nn.mark == open && g >= nn.g) continue;
            nn = {g, cur.node, open};
            int nf = g + Octile(cx + stepX[k], cy + stepY[k], gx, gy);
            buckets_[size_t(nf) % kBuckets].push_back({n, g});
            ++pending;
        }
    }
    if (nodes_[size_t(pg)].mark != closed) return false;
    for (int n = pg; n != -1; n = nodes_[size_t(n)].parent) path.push_back((n / pw - 1) * w + n % pw - 1);
    std::reverse(path.begin(), path.end());
    return true;
}

}  // namespace engine
