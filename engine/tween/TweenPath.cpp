/*
 * Measures a path once, at construction, and answers distance queries from the stored table. The
 * constructor samples the segments in order and records the running length. A query finds the two
 * samples around a distance, interpolates the segment parameter between them and evaluates the
 * curve there, which keeps the speed nearly even.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine {

TweenPath::TweenPath(std::vector<Vector3> points, PathType type, int resolution)
    : points_(std::move(points)), type_(type) {
    if (points_.empty()) points_.push_back({});
    // A straight segment needs one sample, while three spline points at resolution 10 give 1 + 2 *
    // 10 = 21 samples.
    int steps = type_ == PathType::Linear ? 1 : std::max(1, resolution);
    samples_.push_back({0, 0, 0});
    pointDistances_.push_back(0);
    Vector3 previous = points_[0];
    for (int s = 0; s + 1 < int(points_.size()); ++s) {
        for (int k = 1; k <= steps; ++k) {
            float t = float(k) / steps;
            Vector3 p = PointOnSegment(s, t);
            length_ += Vector3::Distance(previous, p);
            samples_.push_back({s, t, length_});
            previous = p;
        }
        pointDistances_.push_back(length_);
    }
}

Vector3 TweenPath::ControlPoint(int index) const {
    int last = int(points_.size()) - 1;
    // Mirrors the neighbour through the end point, so points at x 0 and 4 get a virtual one at -4.
    // A lone point yields itself.
    if (index < 0) return points_[0] * 2.f - points_[std::min(1, last)];
    if (index > last) return points_[last] * 2.f - points_[std::max(0, last - 1)];
    return points_[index];
}

Vector3 TweenPath::PointOnSegment(int segment, float t) const {
    Vector3 p1 = ControlPoint(segment), p2 = ControlPoint(segment + 1);
    if (type_ == PathType::Linear) return Vector3::Lerp(p1, p2, t);
    Vector3 p0 = ControlPoint(segment - 1), p3 = ControlPoint(segment + 2);
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.f + (p2 - p0) * t + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * t2 +
            (p1 * 3.f - p0 - p2 * 3.f + p3) * t3) *
           0.5f;
}

Vector3 TweenPath::PointAtDistance(float distance) const {
    if (samples_.size() < 2 || distance <= 0) return points_.front();
    if (distance >= length_) return points_.back();
    // The early returns leave 0 < distance < length_, so next is neither begin nor end and next -
    // 1 exists.
    auto next = std::upper_bound(samples_.begin(), samples_.end(), distance,
                                 [](float d, const Sample& s) { return d < s.distance; });
    const Sample& b = *next;
    const Sample& a = *(next - 1);
    float span = b.distance - a.distance;
    float u = span > 0 ? (distance - a.distance) / span : 1.f;
    // When a closes the previous segment its t is 1, which is the same place as t = 0 of b's
    // segment.
    float startT = a.segment == b.segment ? a.t : 0.f;
    return PointOnSegment(b.segment, startT + (b.t - startT) * u);
}

float TweenPath::DistanceOfPoint(int index) const {
    if (index <= 0) return 0;
    if (index >= int(pointDistances_.size())) return length_;
    return pointDistances_[index];
}

}  // namespace engine
