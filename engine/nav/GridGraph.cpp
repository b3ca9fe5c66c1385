/*
 * Keeps a walkable flag per node, set from physics overlap tests or by hand, and answers
 * nearest-node and path queries on those flags. Each change of flags raises the map's version,
 * which tells the pathfinder to refresh its copy. Partial changes also go through Record under
 * rising serials, and ChangesSince hands them out; Apply and Scan instead empty that list and move
 * scanSerial_ forward, so a caller holding an older serial must start afresh. Node positions
 * follow the transform at the moment of the call, while the flags stay as last set.
 */
#include "engine/nav/GridGraph.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavDebugDraw.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace engine {
GridGraph::GridGraph() {
    NavDebugDraw::Install();
    Apply(def_);
}

void GridGraph::Apply(const GridGraphDef& def) {
    def_ = def;
    // The negated comparison also rejects a NaN node size, which a test for <= 0 would let through
    // to the divisions in NodeAt and ScanArea.
    if (def_.width < 1 || def_.depth < 1 || !(def_.nodeSize > 0)) {
        Log::Warning("GridGraph: width, depth and node size must be positive; using 1 x 1 nodes of size 1");
        def_.width = std::max(def_.width, 1);
        def_.depth = std::max(def_.depth, 1);
        if (!(def_.nodeSize > 0)) def_.nodeSize = 1;
    }
    map_.width = def_.width;
    map_.depth = def_.depth;
    map_.walkable.assign(size_t(map_.Count()), 1);
    ++map_.version;
    changes_.clear();
    // Taking a new serial, although no change is recorded, makes ChangesSince fail for everyone
    // who saw the old grid, whose node indices may no longer fit.
    scanSerial_ = ++changeSerial_;
}

Vector2 GridGraph::Origin() const {
    const Transform* t = GetTransform();
    Vector2 centre = (t ? Vector2(t->Position()) : Vector2{}) + def_.center;
    // The lower left corner of the grid, not a node centre: 4 x 2 nodes of size 1 centred on (0,
    // 0) give (-2, -1), and node (0, 0) then has its centre at (-1.5, -0.5).
    return centre - Vector2{float(def_.width), float(def_.depth)} * (def_.nodeSize / 2);
}

Vector2 GridGraph::NodePosition(int x, int y) const {
    return Origin() + Vector2{(float(x) + 0.5f) * def_.nodeSize, (float(y) + 0.5f) * def_.nodeSize};
}

int GridGraph::NodeAt(Vector2 world) const {
    Vector2 local = (world - Origin()) / def_.nodeSize;
    int x = std::clamp(int(std::floor(local.x)), 0, def_.width - 1);
    int y = std::clamp(int(std::floor(local.y)), 0, def_.depth - 1);
    return map_.Index(x, y);
}

int GridGraph::NearestWalkable(Vector2 world) const {
    int start = NodeAt(world);
    int sx = start % def_.width, sy = start / def_.width;
    if (map_.walkable[size_t(start)]) return start;
    int best = -1;
    float bestDist = 0;
    // No node is further than max(width, depth) - 1 rings from the start, so the loop can reach
    // the whole grid, and -1 means that no node is walkable.
    int maxRing = std::max(def_.width, def_.depth);
    int foundRing = -1;
    for (int r = 1; r <= maxRing; ++r) {
        for (int y = sy - r; y <= sy + r; ++y)
            for (int x = sx - r; x <= sx + r; ++x) {
                // Skips the inside of the square, which earlier rings covered. Rings may run past
                // the grid's edge because Walkable is false out there.
                if (std::max(std::abs(x - sx), std::abs(y - sy)) != r || !map_.Walkable(x, y)) continue;
                float d = (NodePosition(x, y) - world).SqrMagnitude();
                if (best < 0 || d < bestDist) best = map_.Index(x, y), bestDist = d;
            }
        // A node of the next ring can still be a little nearer; after that none can.
        if (best >= 0 && foundRing < 0) foundRing = r;
        else if (foundRing >= 0) break;
    }
    return best;
}

void GridGraph::SetWalkable(int x, int y, bool walkable) {
    if (!map_.Inside(x, y)) return;
    uint8_t& flag = map_.walkable[size_t(map_.Index(x, y))];
    // Setting a flag to what it already is must not raise the version or use up a kept change, or
    // the pathfinder would copy the map again for nothing.
    if ((flag != 0) == walkable) return;
    flag = walkable ? 1 : 0;
    ++map_.version;
    GridChange change;
    (walkable ? change.opened : change.blocked).push_back(map_.Index(x, y));
    Record(std::move(change));
}

// The floor of 0.01 keeps the circle from vanishing at a zero or negative diameter. A diameter of
// 0.8 on nodes of size 2 gives a radius of 0.8.
float GridGraph::TestRadius() const { return std::max(def_.collisionDiameter, 0.01f) * def_.nodeSize / 2; }

// Triggers never block: the caller turns them off for the queries.
bool GridGraph::TestNode(int x, int y, float radius) const {
    return Physics2D::OverlapCircle(NodePosition(x, y), radius, def_.obstacleMask) == nullptr;
}

void GridGraph::Scan() {
    Physics2D::SyncTransforms();
    float radius = TestRadius();
    // This setting is shared by all physics queries, so the caller's value is saved here and put
    // back after the loop.
    bool hitTriggers = Physics2D::QueriesHitTriggers();
    Physics2D::SetQueriesHitTriggers(false);
    for (int y = 0; y < def_.depth; ++y)
        for (int x = 0; x < def_.width; ++x) map_.walkable[size_t(map_.Index(x, y))] = TestNode(x, y, radius) ? 1 : 0;
    Physics2D::SetQueriesHitTriggers(hitTriggers);
    nodesTested_ += uint64_t(map_.Count());
    ++map_.version;
    ++scans_;
    // Every earlier change is covered by the whole scan.
    changes_.clear();
    scanSerial_ = ++changeSerial_;
}

// Nodes outside the area keep their flags, so an obstacle that moved needs both its old and its
// new place covered, in one call or two.
int GridGraph::ScanArea(const Rect& area) {
    Physics2D::SyncTransforms();
    float radius = TestRadius();
    // The nodes whose centre lies within the test radius of the area.
    Vector2 lo = (area.Min() - Origin()) / def_.nodeSize - Vector2{0.5f, 0.5f};
    Vector2 hi = (area.Max() - Origin()) / def_.nodeSize - Vector2{0.5f, 0.5f};
    float reach = radius / def_.nodeSize;
    // In lo and hi, node centres lie on whole numbers. With the origin at 0, node size 1 and
    // radius 0.5, an area from x = 3 to 4 gives 2.5 and 3.5, widened to 2 and 4, so columns 2 to 4
    // are tested. An area off the grid leaves an empty range.
    int x0 = std::max(0, int(std::ceil(lo.x - reach))), y0 = std::max(0, int(std::ceil(lo.y - reach)));
    int x1 = std::min(def_.width - 1, int(std::floor(hi.x + reach)));
    int y1 = std::min(def_.depth - 1, int(std::floor(hi.y + reach)));
    GridChange change;
    bool hitTriggers = Physics2D::QueriesHitTriggers();
    Physics2D::SetQueriesHitTriggers(false);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            int n = map_.Index(x, y);
            uint8_t walkable = TestNode(x, y, radius) ? 1 : 0;
            ++nodesTested_;
            if (walkable == map_.walkable[size_t(n)]) continue;
            map_.walkable[size_t(n)] = walkable;
            (walkable ? change.opened : change.blocked).push_back(n);
        }
    Physics2D::SetQueriesHitTriggers(hitTriggers);
    int changed = int(change.opened.size() + change.blocked.size());
    if (changed == 0) return 0;
    ++map_.version;
    Record(std::move(change));
    return changed;
}

void GridGraph::Record(GridChange change) {
    change.serial = ++changeSerial_;
    // Dropping the oldest entry keeps the serials in the list consecutive, which ChangesSince
    // relies on to detect a gap.
    if (changes_.size() >= kKeptChanges) changes_.erase(changes_.begin());
    changes_.push_back(std::move(change));
}

// The pointers put in `out` point into changes_, so they hold only until the next Record, Scan or
// Apply; use them at once and don't store them.
bool GridGraph::ChangesSince(uint64_t serial, std::vector<const GridChange*>& out) const {
    out.clear();
    if (serial >= changeSerial_) return true;
    if (serial < scanSerial_) return false;
    // Kept changes have consecutive serials ending at changeSerial_.
    if (changes_.empty() || changes_.front().serial > serial + 1) return false;
    for (const GridChange& c : changes_)
        if (c.serial > serial) out.push_back(&c);
    return true;
}

bool GridGraph::FindPath(Vector2 from, Vector2 to, std::vector<Vector2>& path) {
    path.clear();
    int start = NearestWalkable(from), goal = NearestWalkable(to);
    if (start < 0 || goal < 0 || !pathfinder_.FindPath(map_, start, goal, nodes_)) return false;
    Vector2 origin = Origin();
    auto centre = [&](int n) {
        return origin + Vector2{(float(n % def_.width) + 0.5f) * def_.nodeSize, (float(n / def_.width) + 0.5f) * def_.nodeSize};
    };
    for (size_t i = 1; i < nodes_.size(); ++i) path.push_back(centre(nodes_[i]));
    // Equality means the goal was not moved to another node, so the last centre can give way to
    // the exact point. Otherwise the path ends at the centre of the substitute node. When start
    // and goal are the same node the loop above adds nothing, so a point is added here and success
    // never comes with an empty path.
    if (NodeAt(to) == goal) {
        if (!path.empty()) path.back() = to;
        else path.push_back(to);
    } else if (path.empty()) {
        path.push_back(centre(goal));
    }
    return true;
}

Ref<GridGraph> GridGraph::Active() {
    Ref<GridGraph> found;
    for (auto& g : Object::FindObjectsOfType<GridGraph>(false))
        if (g->IsActiveAndEnabled() && (!found || g->InstanceId() > found->InstanceId())) found = g;
    return found;
}

void GridGraph::Start() {
    if (def_.scanOnStart) Scan();
}

}  // namespace engine
