/*
 * Finds walks over the path grid with Dijkstra's algorithm on weighted nodes. Prepare has to run
 * first for the current frame: it folds walls, closed doors, threats and stuck spots into one cost
 * per node, which the searches and the straight-line test then read. Route and Escape each spread
 * out from the player over the reachable floor, pick the cheapest fitting end node and trace it
 * back into a list of points. The grid is held by plain pointer, so it must outlive the calls that
 * follow Prepare.
 */
#include "app/autoplay/RoutePlanner.h"

#include <cmath>
#include <limits>
#include <queue>

#include "engine/nav/GridGraph.h"

namespace app::autoplay {
namespace {
constexpr float kInf = std::numeric_limits<float>::infinity();
// Monsters weigh on the nodes around them: strongly inside their reach, fading out to kWide.
constexpr float kWide = 8.f;
constexpr float kReach = 1.8f;
constexpr float kWeight = 40.f;
// A straight step into such a node costs 1 + 25 = 26, so a detour of up to about 25 extra plain
// steps is preferred, yet the node stays passable if there is no other way.
constexpr float kAvoidCost = 25.f;
// A figure is about a unit wide: a closed door blocks the nodes its leaf touches, with a margin.
constexpr float kDoorMargin = 0.45f;

bool InBlock(engine::Vector2 p, const FloorBlock& b) {
    return p.x >= b.min.x - kDoorMargin && p.x <= b.max.x + kDoorMargin && p.y >= b.min.y - kDoorMargin &&
           p.y <= b.max.y + kDoorMargin;
}

// The cost falls with the square of the closeness f, which runs from 1 at the monster to 0 at
// kWide. At distance 4, f is 0.5 and the cost 10; at distance 1 it is 30.6 plus the flat 400 for
// being inside kReach. Several monsters add up.
float ThreatCost(engine::Vector2 p, const std::vector<engine::Vector2>& threats) {
    float extra = 0;
    for (engine::Vector2 t : threats) {
        float d = engine::Vector2::Distance(p, t);
        if (d >= kWide) continue;
        float f = 1 - d / kWide;
        extra += kWeight * f * f + (d < kReach ? 10 * kWeight : 0);
    }
    return extra;
}
}  // namespace

void RoutePlanner::Prepare(const engine::GridGraph& grid, const std::vector<FloorBlock>& closedDoors,
                           const std::vector<engine::Vector2>& threats, const std::vector<engine::Vector2>& avoid) {
    grid_ = &grid;
    width_ = grid.Width();
    depth_ = grid.Depth();
    cost_.assign(size_t(width_ * depth_), 0.f);
    for (int y = 0; y < depth_; ++y)
        for (int x = 0; x < width_; ++x) {
            float& c = cost_[size_t(y * width_ + x)];
            // A negative cost means blocked; the searches test only the sign, so extra costs must
            // never go below zero.
            if (!grid.IsWalkable(x, y)) { c = -1; continue; }
            engine::Vector2 p = grid.NodePosition(x, y);
            for (const FloorBlock& b : closedDoors)
                if (InBlock(p, b)) c = -1;
            // Leave before the threat cost is written, or it would overwrite the -1 and open the
            // door's nodes again.
            if (c < 0) continue;
            c = ThreatCost(p, threats);
            for (engine::Vector2 a : avoid)
                if (engine::Vector2::Distance(p, a) < 0.75f) c += kAvoidCost;
        }
}

int RoutePlanner::Node(engine::Vector2 at) const { return grid_ != nullptr ? grid_->NodeAt(at) : -1; }

// Gives the node under the point, or the closest open one in the 5 by 5 nodes around it; -1 when
// the point has no node or that whole window is blocked. Route uses it for goals too, so a goal on
// a blocked node can still be approached.
int RoutePlanner::NearestOpen(engine::Vector2 at) const {
    int n = Node(at);
    if (n < 0) return -1;
    if (cost_[size_t(n)] >= 0) return n;
    // The figure stands on a node the grid or a door blocks: start from the nearest open one.
    int best = -1;
    float bestD = kInf;
    // Undoes y * width_ + x: with a width of 20, node 47 is column 7 of row 2.
    int cx = n % width_, cy = n / width_;
    for (int y = cy - 2; y <= cy + 2; ++y)
        for (int x = cx - 2; x <= cx + 2; ++x) {
            if (x < 0 || y < 0 || x >= width_ || y >= depth_ || cost_[size_t(y * width_ + x)] < 0) continue;
            float d = engine::Vector2::Distance(grid_->NodePosition(x, y), at);
            if (d < bestD) { bestD = d; best = y * width_ + x; }
        }
    return best;
}

// Fills dist_ with the cheapest cost from `start` to each node and from_ with the node before it
// on that way. Unreached nodes keep kInf and -1.
void RoutePlanner::Spread(int start) {
    dist_.assign(cost_.size(), kInf);
    from_.assign(cost_.size(), -1);
    using Item = std::pair<float, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    dist_[size_t(start)] = 0;
    open.push({0.f, start});
    static constexpr int kDx[8] = {1, -1, 0, 0, 1, 1, -1, -1};
    static constexpr int kDy[8] = {0, 0, 1, -1, 1, -1, 1, -1};
    while (!open.empty()) {
        auto [d, n] = open.top();
        open.pop();
        // The queue cannot lower an entry in place, so a node is pushed again when a cheaper way
        // turns up; its older, dearer entries are dropped here.
        if (d > dist_[size_t(n)]) continue;
        int x = n % width_, y = n / width_;
        for (int k = 0; k < 8; ++k) {
            int nx = x + kDx[k], ny = y + kDy[k];
            if (nx < 0 || ny < 0 || nx >= width_ || ny >= depth_) continue;
            int m = ny * width_ + nx;
            if (cost_[size_t(m)] < 0) continue;
            // No cutting corners: a diagonal step needs both straight neighbours open.
            if (k >= 4 && (cost_[size_t(y * width_ + nx)] < 0 || cost_[size_t(ny * width_ + x)] < 0)) continue;
            // Length times one plus the cost of the node entered: a diagonal step into a node of
            // cost 10 is 1.4142 * 11, about 15.6.
            float step = (k >= 4 ? 1.4142f : 1.f) * (1 + cost_[size_t(m)]);
            if (d + step < dist_[size_t(m)]) {
                dist_[size_t(m)] = d + step;
                from_[size_t(m)] = n;
                open.push({d + step, m});
            }
        }
    }
}

// Follows from_ backwards and reverses the result. The start has no predecessor and is left out,
// so a way 5, 6, 7 gives the centres of 6 and 7, and a way ending at its start gives an empty
// path.
void RoutePlanner::Trace(int end, std::vector<engine::Vector2>& path) const {
    std::vector<engine::Vector2> back;
    for (int n = end; n >= 0 && from_[size_t(n)] >= 0; n = from_[size_t(n)]) back.push_back(grid_->NodePosition(n));
    path.assign(back.rbegin(), back.rend());
}

bool RoutePlanner::Route(engine::Vector2 from, const std::vector<engine::Vector2>& goals,
                         std::vector<engine::Vector2>& path) {
    path.clear();
    int start = NearestOpen(from);
    if (start < 0 || goals.empty()) return false;
    Spread(start);
    int best = -1;
    engine::Vector2 bestGoal;
    for (engine::Vector2 g : goals) {
        int n = NearestOpen(g);
        if (n >= 0 && (best < 0 || dist_[size_t(n)] < dist_[size_t(best)])) { best = n; bestGoal = g; }
    }
    // The first goal with a node is taken even if it was not reached, so the cost must still be
    // checked here.
    if (best < 0 || dist_[size_t(best)] == kInf) return false;
    Trace(best, path);
    // The goal may lie off its node's centre, or beside it when its own node is blocked, so the
    // exact point ends the path.
    path.push_back(bestGoal);
    return true;
}

bool RoutePlanner::Escape(engine::Vector2 from, const std::vector<engine::Vector2>& threats, float distance,
                          std::vector<engine::Vector2>& path) {
    path.clear();
    int start = NearestOpen(from);
    if (start < 0) return false;
    Spread(start);
    int best = -1;
    for (int n = 0; n < int(dist_.size()); ++n) {
        // Unreached nodes and those no cheaper than the best so far are passed over before the
        // distance to each threat is measured.
        if (dist_[size_t(n)] == kInf || (best >= 0 && dist_[size_t(n)] >= dist_[size_t(best)])) continue;
        engine::Vector2 p = grid_->NodePosition(n);
        bool safe = true;
        for (engine::Vector2 t : threats) safe = safe && engine::Vector2::Distance(p, t) >= distance;
        if (safe) best = n;
    }
    if (best < 0) return false;
    Trace(best, path);
    // Empty when the player's own node is already far enough away; AutoPlayer::WhenThreatened then
    // carries on toward the objective.
    return !path.empty();
}

bool RoutePlanner::Clear(engine::Vector2 a, engine::Vector2 b) const {
    if (grid_ == nullptr) return false;
    float length = engine::Vector2::Distance(a, b);
    // Samples lie at most 0.25 apart: a length of 1 gives 4 steps and 5 samples. At least one step
    // is needed, as the loop divides by the count.
    int steps = std::max(1, int(std::ceil(length / 0.25f)));
    // A sideways offset of 0.35, so that the figure's width is tested and not just its centre
    // line; two equal points have no direction to divide by.
    engine::Vector2 side = length > 0 ? engine::Vector2{-(b.y - a.y), b.x - a.x} / length * 0.35f : engine::Vector2{};
    for (int i = 0; i <= steps; ++i) {
        engine::Vector2 p = engine::Vector2::Lerp(a, b, float(i) / float(steps));
        for (engine::Vector2 q : {p, p + side, p - side}) {
            int n = Node(q);
            // Dear nodes fail as well as blocked ones, or a shortcut would undo the detour the
            // search paid for. A single threat pushes the cost above 1 within about 6.7 units.
            if (n < 0 || cost_[size_t(n)] < 0 || cost_[size_t(n)] > 1) return false;
        }
    }
    return true;
}

}  // namespace app::autoplay
