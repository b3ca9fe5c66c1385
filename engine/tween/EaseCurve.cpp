/*
 * Keeps keys sorted by time and evaluates the cubic Hermite piece around a given time. Evaluate
 * relies on the order that AddKey maintains.
 */
#include "engine/tween/EaseCurve.h"

#include <algorithm>

namespace engine {

EaseCurve::EaseCurve(std::vector<Key> keys) {
    for (auto& k : keys) AddKey(k);
}

EaseCurve EaseCurve::Linear() { return EaseCurve({{0, 0, 1, 1}, {1, 1, 1, 1}}); }
EaseCurve EaseCurve::EaseInOut() { return EaseCurve({{0, 0, 0, 0}, {1, 1, 0, 0}}); }

void EaseCurve::AddKey(Key key) {
    // upper_bound puts a key after existing ones with the same time, so equal times keep their
    // insertion order and form a step.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Key& k) { return t < k.time; });
    keys_.insert(at, key);
}

float EaseCurve::Evaluate(float t) const {
    if (keys_.empty()) return t;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // The end checks above guarantee a key on both sides, with a.time <= t < b.time.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Key& k) { return v < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    float u = (t - a.time) / span;
    float u2 = u * u, u3 = u2 * u;
    float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
    // Slopes are per unit of time while u runs from 0 to 1, so each is multiplied by span.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
