#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/nav/GridGraph.h"

namespace engine {

// The settings of a path agent, with their defaults.
struct PathAgentDef {
    float maxSpeed = 1;
    // Units per second squared toward the desired velocity; 0 turns at once.
    float maxAcceleration = 0;
    // The end counts as reached within this distance of the destination.
    float endReachedDistance = 0.2f;
    // The path is searched again when the destination moves farther than this from where the
    // last search aimed.
    float repathDistance = 0.25f;
    // At most one search per this many seconds while the destination keeps moving (0: no limit).
    float repathInterval = 0;
    bool canMove = true;
    bool canSearch = true;
};

// A character walking the path grid toward its destination: the target transform's position when
// a target is set (the destination marker), else the point given. It searches a path when the
// destination moves (see repathDistance), after a teleport, after the whole grid is rescanned,
// when a partial scan blocks a node of the rest of its path, and when one opens nodes through
// which a shorter way could run; it moves its own transform along the path each frame at up to
// maxSpeed. Turning canMove off stops it at
// once: no movement and a zero desired and actual velocity from that moment.
class PathAgent : public Behaviour {
public:
    PathAgent();

    void Apply(const PathAgentDef& def) { def_ = def; }
    const PathAgentDef& Def() const { return def_; }
    float MaxSpeed() const { return def_.maxSpeed; }
    void SetMaxSpeed(float speed) { def_.maxSpeed = speed > 0 ? speed : 0; }
    bool CanMove() const { return def_.canMove; }
    void SetCanMove(bool canMove);
    bool CanSearch() const { return def_.canSearch; }
    void SetCanSearch(bool canSearch) { def_.canSearch = canSearch; }
    float EndReachedDistance() const { return def_.endReachedDistance; }
    void SetEndReachedDistance(float d) { def_.endReachedDistance = d > 0 ? d : 0; }

    // The grid walked (the active one when not set).
    Ref<GridGraph> graph;
    // The destination marker; while set its position is the destination.
    Ref<Transform> target;
    Vector2 Destination() const { return destination_; }
    void SetDestination(Vector2 destination) { destination_ = destination; }

    // Toward the next corner of the path at maxSpeed; zero when it may not move, has no path or
    // has reached the end.
    Vector2 DesiredVelocity() const { return desired_; }
    Vector2 Velocity() const { return velocity_; }
    bool HasPath() const { return !path_.empty(); }
    const std::vector<Vector2>& Path() const { return path_; }
    bool ReachedEndOfPath() const { return reachedEnd_; }
    // Along the rest of the path (straight to the destination without one).
    float RemainingDistance() const;
    int SearchCount() const { return searches_; }

    // Searches now toward the current destination.
    void SearchPath();
    // Puts the agent there at once and searches again.
    void Teleport(Vector2 position);
    // One frame of movement (the update calls it with the frame's delta).
    void Tick(float dt);

protected:
    void Update() override;

private:
    GridGraph* Graph();
    void FollowPath(float dt);
    // Whether the grid's changes since the last search call for a new one.
    bool GridChangedForMe(const GridGraph& g);
    bool OnRestOfPath(const GridGraph& g, const std::vector<int>& nodes) const;
    bool MightShorten(const GridGraph& g, const std::vector<int>& nodes) const;

    PathAgentDef def_;
    Vector2 destination_;
    Vector2 searchedFor_;
    bool searched_ = false;
    bool teleported_ = false;
    uint64_t graphScans_ = 0;
    uint64_t graphChanges_ = 0;  // the grid's change serial at the last search
    std::vector<const GridChange*> changes_;
    double lastSearch_ = -1e9;
    std::vector<Vector2> path_;
    size_t next_ = 0;
    Vector2 desired_, velocity_;
    bool reachedEnd_ = false;
    int searches_ = 0;
};

}  // namespace engine
