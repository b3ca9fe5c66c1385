/*
 * Moves a vector along a path by distance travelled and reports the points it passes. CaptureShape
 * builds the path from the start value and the waypoints; Render places the value, then compares
 * the last point reached with waypoint_, which carries progress between renders.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>

namespace engine {

PathTween::PathTween(Getter getter, Setter setter, std::vector<Vector3> waypoints, PathType type, int resolution,
                     float seconds)
    : Vector3Tween(std::move(getter), std::move(setter), seconds), waypoints_(std::move(waypoints)), type_(type),
      resolution_(resolution) {}

bool PathTween::CaptureShape() {
    std::vector<Vector3> points{Start()};
    for (Vector3 w : waypoints_) points.push_back(relative ? Start() + w : w);
    path_ = TweenPath(std::move(points), type_, resolution_);
    SetSpeedDistance(path_.Length());
    return true;
}

void PathTween::Render(float fraction, int incrementalLoops, bool callbacks) {
    float distance = std::clamp(fraction, 0.f, 1.f) * path_.Length();
    const auto& points = path_.Points();
    // Each incremental loop shifts the whole path by its end-to-end displacement.
    Vector3 offset = (points.back() - points.front()) * float(incrementalLoops);
    Set(path_.PointAtDistance(distance) + offset);
    if (!callbacks) return;
    // The last point whose distance has been reached (a tiny tolerance absorbs float error).
    int reached = 0;
    while (reached + 1 < int(points.size()) && path_.DistanceOfPoint(reached + 1) <= distance + 1e-5f) ++reached;
    if (reached == waypoint_) return;
    uint64_t serial = Serial();
    int step = reached > waypoint_ ? 1 : -1;
    // Reports skipped points one by one in the direction of travel: from 1 to 3 it reports 2, then
    // 3; from 3 to 1 it reports 2, then 1.
    for (int i = waypoint_ + step; waypoint_ != reached; i += step) {
        waypoint_ = i;
        if (i >= 0) InvokeWaypoint(i);
        // The callback may have killed the tween or changed its serial, so the remaining points
        // are dropped.
        if (SerialChanged(serial) || IsKilled()) return;
    }
}

}  // namespace engine
