#pragma once
#include <vector>

#include "engine/tween/TweenPath.h"
#include "engine/tween/Vector3Tween.h"

namespace engine {

// Follows a path from the current position through the waypoints at an even speed; reports each
// waypoint reached through OnWaypointChange (0 is the start position, i the i-th waypoint after it).
class PathTween final : public Vector3Tween {
public:
    PathTween(Getter getter, Setter setter, std::vector<Vector3> waypoints, PathType type, int resolution,
              float seconds);

protected:
    bool CaptureShape() override;
    void Render(float fraction, int incrementalLoops, bool callbacks) override;
    void OnLoopRestart() override { waypoint_ = -1; }
    void RewindValues() override {
        waypoint_ = -1;
        Vector3Tween::RewindValues();
    }

private:
    std::vector<Vector3> waypoints_;
    PathType type_;
    int resolution_;
    TweenPath path_;
    int waypoint_ = -1;
};

}  // namespace engine
