/*
 * Builds the offset keys of a shake or punch once, up front, then reads them back by time
 * fraction. Both builders take their length from the same key count and close with a zero key, and
 * the reader blends between neighbours, so no state is kept between calls.
 */
#include "engine/tween/Vibration.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"

namespace engine {

// At least two keys, one kick and the closing zero: 0.2 seconds at 6 gives 1.2, cut to 1, raised
// to 2.
int Vibration::KeyCount(float duration, int vibrato) { return std::max(2, int(float(vibrato) * duration)); }

std::vector<Vector3> Vibration::Shake(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    int count = KeyCount(duration, vibrato);
    float spread = std::clamp(randomness, 0.f, 180.f);
    std::vector<Vector3> keys;
    keys.reserve(count);
    float angle = Random::Range(0.f, 360.f);
    float zSign = 1;
    for (int i = 0; i + 1 < count; ++i) {
        if (i > 0) angle += 180.f + Random::Range(-spread, spread);
        float fade = fadeOut ? float(count - i) / float(count) : 1.f;
        float radians = angle * Mathf::Deg2Rad;
        float zSize = 1.f - 0.5f * (spread / 180.f) * Random::Value();
        keys.push_back({std::cos(radians) * strength.x * fade, std::sin(radians) * strength.y * fade,
                        zSign * zSize * strength.z * fade});
        zSign = -zSign;
    }
    keys.push_back({});
    return keys;
}

std::vector<Vector3> Vibration::Punch(Vector3 punch, float duration, int vibrato, float elasticity) {
    int count = KeyCount(duration, vibrato);
    float bounce = std::clamp(elasticity, 0.f, 1.f);
    std::vector<Vector3> keys;
    keys.reserve(count);
    for (int i = 0; i + 1 < count; ++i) {
        // Five keys with elasticity 0.5 scale the punch by 1, -0.4, 0.6, -0.2 and 0.
        float size = float(count - i) / float(count);
        keys.push_back(punch * (i % 2 == 0 ? size : -size * bounce));
    }
    keys.push_back({});
    return keys;
}

Vector3 Vibration::OffsetAt(const std::vector<Vector3>& keys, float fraction) {
    if (keys.empty()) return {};
    float slices = std::clamp(fraction, 0.f, 1.f) * float(keys.size());
    // At fraction 1 the slice number equals the key count, so it is held to the last key.
    int index = std::min(int(slices), int(keys.size()) - 1);
    Vector3 from = index == 0 ? Vector3{} : keys[index - 1];
    return Vector3::Lerp(from, keys[index], std::min(1.f, slices - float(index)));
}

}  // namespace engine
