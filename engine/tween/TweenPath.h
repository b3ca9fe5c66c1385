#pragma once
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

// The geometry of a path tween: straight segments or a Catmull-Rom spline through the points,
// walked by distance so the mover keeps an even speed. Curved segments are measured with
// `resolution` samples each.
class TweenPath {
public:
    TweenPath() = default;
    TweenPath(std::vector<Vector3> points, PathType type, int resolution);

    float Length() const { return length_; }
    const std::vector<Vector3>& Points() const { return points_; }
    // The point at a distance along the path, clamped to the ends.
    Vector3 PointAtDistance(float distance) const;
    // The distance along the path at which point `index` lies.
    float DistanceOfPoint(int index) const;

private:
    struct Sample {
        int segment;
        float t;         // parameter inside the segment
        float distance;  // from the path's start
    };
    Vector3 PointOnSegment(int segment, float t) const;
    Vector3 ControlPoint(int index) const;

    std::vector<Vector3> points_;
    PathType type_ = PathType::Linear;
    std::vector<Sample> samples_;
    std::vector<float> pointDistances_;
    float length_ = 0;
};

}  // namespace engine
