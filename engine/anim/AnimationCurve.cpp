/*
 * Finds the two keys around a time and blends their values.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Key> keys, CurveInterpolation interpolation)
    : keys_(std::move(keys)), interpolation_(interpolation) {}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The returns above leave a time strictly between the first and last key, so the key found
    // always has one before it.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    if (interpolation_ == CurveInterpolation::Step || b.time <= a.time) return a.value;
    // Keys (1, 10) and (3, 20) at time 1.5 give s = 0.25 and the value 12.5; Smooth bends s to
    // about 0.156, giving about 11.56.
    float s = (time - a.time) / (b.time - a.time);
    if (interpolation_ == CurveInterpolation::Smooth) s = s * s * (3 - 2 * s);
    return a.value + (b.value - a.value) * s;
}

}  // namespace engine
