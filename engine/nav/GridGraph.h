#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/nav/GridMap.h"
#include "engine/nav/GridPathfinder.h"
#include "engine/physics/LayerMask.h"

namespace engine {

// The settings of a path grid, with their defaults.
struct GridGraphDef {
    int width = 32, depth = 32;  // nodes
    float nodeSize = 1;          // world units
    Vector2 center;              // offset of the grid's centre from its object
    // A node is blocked when a solid collider on these layers overlaps a circle of this diameter
    // (a fraction of the node size) at its centre; triggers never block.
    float collisionDiameter = 1;
    uint32_t obstacleMask = LayerMask::kEverything;
    bool scanOnStart = true;
};

// Nodes whose walkable flag one partial scan (or SetWalkable) changed, under one serial number.
struct GridChange {
    uint64_t serial = 0;
    std::vector<int> blocked;  // walkable before, blocked now
    std::vector<int> opened;   // blocked before, walkable now
};

// The path grid of a level: width x depth square nodes centred on its object (plus the offset),
// walkable or blocked by a physics overlap test. Scan() (also "rescan") tests every node again;
// ScanArea() tests only the nodes a changed obstacle (a door) can touch and keeps the nodes that
// changed, so walkers re-plan only when a change concerns them. Path searches find the nearest
// walkable node to each end and run A* between them.
class GridGraph : public Behaviour {
public:
    GridGraph();

    void Apply(const GridGraphDef& def);
    const GridGraphDef& Def() const { return def_; }
    int Width() const { return def_.width; }
    int Depth() const { return def_.depth; }
    float NodeSize() const { return def_.nodeSize; }

    // Tests every node against the physics world as it stands now.
    void Scan();
    void Rescan() { Scan(); }
    // Counts whole scans; agents re-plan when it changes.
    uint64_t ScanCount() const { return scans_; }
    // Tests again only the nodes whose test circle can touch `area` (world units), as an obstacle
    // inside it stands now. The nodes that changed are kept as one GridChange; returns how many.
    int ScanArea(const Rect& area);
    // Node overlap tests made by every scan so far (whole and partial).
    uint64_t NodesTested() const { return nodesTested_; }
    // The serial of the newest kept change (0 before any).
    uint64_t ChangeSerial() const { return changeSerial_; }
    // The changes newer than `serial`, oldest first, into `out`; false when some of them are no
    // longer kept (or a whole scan came since), so the caller should treat the grid as new.
    bool ChangesSince(uint64_t serial, std::vector<const GridChange*>& out) const;
    // How many changes are kept for walkers that have not looked yet.
    static constexpr size_t kKeptChanges = 32;

    const GridMap& Map() const { return map_; }
    bool IsWalkable(int x, int y) const { return map_.Walkable(x, y); }
    void SetWalkable(int x, int y, bool walkable);
    Vector2 NodePosition(int x, int y) const;
    Vector2 NodePosition(int index) const { return NodePosition(index % def_.width, index / def_.width); }
    // The node under a world point, clamped onto the grid.
    int NodeAt(Vector2 world) const;
    // The walkable node nearest to a world point (searched outward ring by ring), or -1.
    int NearestWalkable(Vector2 world) const;

    // A path of node centres from `from` to `to` (the start node left out; the exact end point
    // last when its node is walkable). False and empty when there is none.
    bool FindPath(Vector2 from, Vector2 to, std::vector<Vector2>& path);
    // Nodes the last search expanded.
    int LastExpanded() const { return pathfinder_.LastExpanded(); }

    // The newest active grid, for agents not given one.
    static Ref<GridGraph> Active();

protected:
    void Start() override;

private:
    Vector2 Origin() const;
    float TestRadius() const;
    bool TestNode(int x, int y, float radius) const;
    void Record(GridChange change);

    GridGraphDef def_;
    GridMap map_;
    GridPathfinder pathfinder_;
    std::vector<int> nodes_;
    uint64_t scans_ = 0;
    uint64_t nodesTested_ = 0;
    uint64_t changeSerial_ = 0;
    uint64_t scanSerial_ = 0;          // the change serial when the last whole scan ran
    std::vector<GridChange> changes_;  // the newest kKeptChanges, oldest first
};

}  // namespace engine
