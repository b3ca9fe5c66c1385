/*
 * Moves an object along points supplied by a GridGraph and decides when that path must be searched
 * again. Each Tick refreshes the destination from the target, if there is one, searches when the
 * destination, the grid or a teleport calls for it, and then lets FollowPath advance. next_ is the
 * first point of path_ not yet passed. SearchPath notes the grid's scan count and change serial
 * before it searches, and later ticks compare against these to notice changes.
 */
#include "engine/nav/PathAgent.h"

#include <algorithm>

#include "engine/nav/NavDebugDraw.h"
#include "engine/time/Time.h"

namespace engine {
PathAgent::PathAgent() { NavDebugDraw::Install(); }

void PathAgent::SetCanMove(bool canMove) {
    def_.canMove = canMove;
    // Clearing the velocity makes a later start accelerate from rest.
    if (!canMove) desired_ = velocity_ = {};
}

GridGraph* PathAgent::Graph() {
    if (!graph) graph = GridGraph::Active();
    return graph.Get();
}

float PathAgent::RemainingDistance() const {
    const Transform* t = GetTransform();
    Vector2 at = t ? Vector2(t->Position()) : Vector2{};
    // Without a path the straight distance to the destination stands in.
    if (path_.empty()) return Vector2::Distance(at, destination_);
    float d = 0;
    for (size_t i = next_; i < path_.size(); ++i) {
        d += Vector2::Distance(at, path_[i]);
        at = path_[i];
    }
    return d;
}

void PathAgent::SearchPath() {
    GridGraph* g = Graph();
    path_.clear();
    next_ = 0;
    searched_ = true;
    teleported_ = false;
    // Recorded even if the search finds nothing, so a failed search is not repeated each tick but
    // waits for a new reason.
    searchedFor_ = destination_;
    lastSearch_ = Time::Now();
    ++searches_;
    if (!g) return;
    graphScans_ = g->ScanCount();
    graphChanges_ = g->ChangeSerial();
    g->FindPath(GetTransform()->Position(), destination_, path_);
    reachedEnd_ = false;
}

void PathAgent::Teleport(Vector2 position) {
    Transform* t = GetTransform();
    t->SetPosition({position.x, position.y, t->Position().z});
    // SearchPath clears this mark. With canSearch off it stays set, so the first Tick after
    // searching is turned on searches at once.
    teleported_ = true;
    path_.clear();
    desired_ = velocity_ = {};
    if (def_.canSearch) SearchPath();
}

void PathAgent::Update() { Tick(Time::DeltaTime()); }

void PathAgent::Tick(float dt) {
    if (Transform* t = target.Get()) destination_ = t->Position();
    GridGraph* g = Graph();
    if (def_.canSearch) {
        bool moved = !searched_ || Vector2::Distance(destination_, searchedFor_) > def_.repathDistance;
        bool rescanned = g && (g->ScanCount() != graphScans_ || GridChangedForMe(*g));
        bool due = Time::Now() - lastSearch_ >= def_.repathInterval;
        // Teleports, relevant grid changes and the first search go ahead at once; a drifting
        // destination also waits for the interval. With a repathInterval of 0.5, a target that
        // moves too far 0.2 seconds after a search is followed up 0.3 seconds later.
        if (teleported_ || rescanned || (moved && (due || !searched_))) SearchPath();
    }
    if (!def_.canMove) {
        desired_ = velocity_ = {};
        return;
    }
    FollowPath(dt);
}

bool PathAgent::GridChangedForMe(const GridGraph& g) {
    if (g.ChangeSerial() == graphChanges_) return false;
    // When changes were dropped or a whole scan came between, there is nothing to examine, so the
    // path counts as outdated. The serial is left alone here because the search that follows in
    // Tick updates it.
    if (!searched_ || !g.ChangesSince(graphChanges_, changes_)) return true;
    bool concerns = false;
    for (const GridChange* c : changes_)
        concerns = concerns || OnRestOfPath(g, c->blocked) || MightShorten(g, c->opened);
    // Seen: later frames look only at newer changes.
    graphChanges_ = g.ChangeSerial();
    return concerns;
}

// A node now blocked that the agent stands on or still has to walk through.
bool PathAgent::OnRestOfPath(const GridGraph& g, const std::vector<int>& nodes) const {
    if (nodes.empty()) return false;
    auto blocked = [&](Vector2 p) { return std::find(nodes.begin(), nodes.end(), g.NodeAt(p)) != nodes.end(); };
    if (blocked(GetTransform()->Position())) return true;
    for (size_t i = next_; i < path_.size(); ++i)
        if (blocked(path_[i])) return true;
    return false;
}

// Nodes now open through which a way could be shorter than the rest of the path: the straight
// line through a node is the shortest any way through it can be. Without a path any opening may
// be the way.
bool PathAgent::MightShorten(const GridGraph& g, const std::vector<int>& nodes) const {
    if (nodes.empty()) return false;
    if (path_.empty()) return true;
    Vector2 at = GetTransform()->Position();
    // Half a node of slack keeps tiny gains from causing a search: with 10 units left and node
    // size 1, an opening with legs of 4 and 5 counts, one with 4 and 5.7 does not.
    float rest = RemainingDistance() - g.NodeSize() / 2;
    for (int n : nodes) {
        Vector2 p = g.NodePosition(n);
        if (Vector2::Distance(at, p) + Vector2::Distance(p, destination_) < rest) return true;
    }
    return false;
}

void PathAgent::FollowPath(float dt) {
    Transform* t = GetTransform();
    Vector2 at = t->Position();
    // Corners it already stands on (a path starting at a node centre) are passed at once.
    while (next_ < path_.size() && Vector2::Distance(at, path_[next_]) < 1e-4f) ++next_;
    if (next_ >= path_.size() || Vector2::Distance(at, destination_) <= def_.endReachedDistance) {
        // An empty path also ends here; searched_ keeps an agent that has never searched from
        // reporting arrival.
        reachedEnd_ = searched_;
        desired_ = velocity_ = {};
        return;
    }
    reachedEnd_ = false;
    Vector2 toNext = path_[next_] - at;
    float dist = toNext.Magnitude();
    desired_ = dist > 0 ? toNext / dist * def_.maxSpeed : Vector2{};
    if (def_.maxAcceleration > 0 && dt > 0) {
        Vector2 dv = desired_ - velocity_;
        float maxDv = def_.maxAcceleration * dt;
        // Limits the change of velocity, not the speed: at an acceleration of 10 and a dt of 0.02
        // it changes by at most 0.2 per tick. A maxAcceleration of zero or less means full speed
        // at once.
        if (dv.Magnitude() > maxDv) dv = dv / dv.Magnitude() * maxDv;
        velocity_ += dv;
    } else {
        velocity_ = desired_;
    }
    // Walk the step along the path, passing corners within it.
    float step = velocity_.Magnitude() * dt;
    while (step > 0 && next_ < path_.size()) {
        Vector2 d = path_[next_] - at;
        float len = d.Magnitude();
        // A step of 0.5 with the corner 0.2 away spends 0.2 reaching it and 0.3 on the next leg. A
        // point at zero distance also takes this branch, which keeps the division below from
        // dividing by zero.
        if (len <= step) {
            at = path_[next_++];
            step -= len;
        } else {
            at += d / len * step;
            step = 0;
        }
    }
    t->SetPosition({at.x, at.y, t->Position().z});
    // Tested again after the move, so arrival shows in the same tick.
    if (next_ >= path_.size() || Vector2::Distance(at, destination_) <= def_.endReachedDistance) {
        reachedEnd_ = true;
        desired_ = velocity_ = {};
    }
}

}  // namespace engine
